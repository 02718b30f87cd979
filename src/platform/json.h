/*
 * Lets Qt strings and lists be members of wire records, and turns whole records into JSON text and
 * back by way of wire's JSON value.
 */
#pragma once

#include "wire/record.h"

#include <QList>
#include <QString>

namespace wire {

template <>
struct Codec<QString> {
    static Json write(const QString &text) { return Json(text.toStdString()); }
    static QString read(const Json &json) { return QString::fromStdString(toText(json)); }
};

template <typename T>
struct Codec<QList<T>> : ListCodec<QList<T>> {
};

} // namespace wire

namespace platform {

template <typename Record>
QString toJsonText(const Record &record)
{
    return QString::fromStdString(wire::dump(wire::toJson(record)));
}

/// Nothing unless the text is a JSON object.
template <typename Record>
std::optional<Record> fromJsonText(const QString &text)
{
    const auto json = wire::parse(text.toStdString());
    // Valid JSON of another kind, such as [1,2] or 5, is refused here before a codec sees it.
    if (!json || !json->is_object())
        return std::nullopt;
    return wire::fromJson<Record>(*json);
}

} // namespace platform
