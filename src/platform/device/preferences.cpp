/*
 * Keeps a JSON object in memory and in a file. The file is read once, at construction; getters
 * then use the memory alone, and setters pass through store(), which rewrites the whole file when
 * a value changes.
 */
#include "platform/device/preferences.h"

#include "platform/device/files.h"
#include "platform/json.h"

namespace platform {

Preferences::Preferences(const QString &dataDirectory) : m_path(dataDirectory + "/preferences.json")
{
    const auto stored = wire::parse(readFile(m_path).value_or(QByteArray()).toStdString());
    // A file that is missing, does not parse or holds, say, an array counts as an empty object, so
    // lookups by key work.
    m_values = stored && stored->is_object() ? *stored : wire::Json::object();
}

bool Preferences::contains(const QString &key) const
{
    return m_values.contains(key.toStdString());
}

QString Preferences::text(const QString &key) const
{
    return wire::fromJson<QString>(wire::member(m_values, key.toStdString()));
}

int Preferences::number(const QString &key, int fallback) const
{
    // The fallback is for an absent key only; a stored value of another type goes through toInt.
    return contains(key) ? wire::toInt(wire::member(m_values, key.toStdString())) : fallback;
}

void Preferences::setText(const QString &key, const QString &value)
{
    store(key, wire::toJson(value));
}

void Preferences::setNumber(const QString &key, int value)
{
    store(key, value);
}

void Preferences::remove(const QString &key)
{
    // store() takes null as the order to erase the key.
    store(key, nullptr);
}

void Preferences::store(const QString &key, wire::Json value)
{
    const std::string name = key.toStdString();
    if (wire::member(m_values, name) == value)
        return;
    if (value.is_null())
        m_values.erase(name);
    else
        m_values[name] = std::move(value);
    writeFile(m_path, QByteArray::fromStdString(wire::dump(m_values)));
}

} // namespace platform
