#pragma once

#include "platform/content.h"

#include <QJsonDocument>
#include <QVariant>

namespace platform {

/// A content file that only a view reads, as lists and maps.
inline QVariant loadVariant(const QString &name)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(wire::dump(loadJson(name)))).toVariant();
}

} // namespace platform
