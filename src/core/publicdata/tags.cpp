/*
 * Turns tags into coloured rows and reads them from JSON, with presets and colours from one table
 * loaded on first use.
 */
#include "core/publicdata/tags.h"

#include "platform/content.h"

namespace core {

namespace {

struct TagTable {
    QStringList colortag;
    QList<ListTags> tags;
    WIRE_RECORD(colortag, tags)
};

const TagTable &tagTable()
{
    static const auto table = platform::loadContent<TagTable>("tables/tags.json");
    return table;
}

} // namespace

const QList<ListTags> &presetTags()
{
    return tagTable().tags;
}

QList<TagRow> tagRows(const QList<ListTags> &tags)
{
    QList<TagRow> rows;
    // A tag stores only a position in colortag, so reordering that list would recolour existing
    // tags.
    for (const ListTags &tag : tags)
        rows.append({tag.name, QColor(platform::entryAt(tagTable().colortag, tag.index))});
    return rows;
}

QList<ListTags> parseTags(const QString &json)
{
    return wire::fromJson<QList<ListTags>>(wire::parse(json.toStdString()).value_or(wire::Json()));
}

} // namespace core
