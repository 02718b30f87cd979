#pragma once

#include "core/state/datakeeper.h"

#include <QColor>
#include <QObject>

namespace core {

/// The entry holds the JSON array of a player's ListTags.
inline constexpr char tagDataTitle[] = "TagDataUsers";

/// A tag as a TagChip shows it.
struct TagRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QColor tint MEMBER tint)

public:
    QString name;
    QColor tint;
};

const QList<ListTags> &presetTags();

QList<TagRow> tagRows(const QList<ListTags> &tags);

/// Empty unless the text is a JSON array.
QList<ListTags> parseTags(const QString &json);

} // namespace core
