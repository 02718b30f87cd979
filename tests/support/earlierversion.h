#pragma once

#include "core/state/datakeeper.h"

namespace test {

/// The key under which earlier versions saved what is now the member `name`.
inline std::string formerKey(std::string_view name)
{
    const auto &names = core::DataKeeper::formerNames;
    const auto found = std::ranges::find(names, name, [](const auto &pair) { return pair.first; });
    return core::DataKeeper::jsonKey(std::string(found->second));
}

/// A state as an earlier version wrote it.
inline wire::Json asEarlierVersion(wire::Json state)
{
    for (const auto &[name, former] : core::DataKeeper::formerNames) {
        const std::string key = core::DataKeeper::jsonKey(std::string(name));
        state[formerKey(name)] = state[key];
        state.erase(key);
    }
    return state;
}

/// Whether a state holds the present keys of the members that earlier versions named otherwise, and none
/// of their former keys.
inline bool underPresentKeys(const wire::Json &state)
{
    return std::ranges::all_of(core::DataKeeper::formerNames, [&](const auto &pair) {
        return state.contains(core::DataKeeper::jsonKey(std::string(pair.first))) &&
               !state.contains(formerKey(pair.first));
    });
}

} // namespace test
