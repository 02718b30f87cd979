#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

std::optional<QByteArray> readFile(const QString &path);

/// Replaces the file in one step: a kill leaves the old content or the new.
bool writeFile(const QString &path, const QByteArray &content);

/// Text from outside, made safe as one file name. Different texts give different names.
QString safeFileName(const QString &text);

} // namespace platform
