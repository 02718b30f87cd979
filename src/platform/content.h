#pragma once

#include "platform/json.h"

namespace platform {

/// The path of a file that ships with the game, such as "sounds/click.wav".
QString resourcePath(const QString &name);

wire::Json loadJson(const QString &name);

/// Reads a table such as "tables/missions.json" into records.
template <typename T>
T loadContent(const QString &name)
{
    return wire::fromJson<T>(loadJson(name));
}

/// Looks a stored or received number up in a table: out of range means entry 0.
template <typename Table>
const auto &entryAt(const Table &table, int index)
{
    return table[index >= 0 && index < int(std::size(table)) ? index : 0];
}

} // namespace platform
