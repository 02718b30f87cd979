#pragma once

#include "core/state/profile.h"

namespace core {

/// The amount, doubled while a booster runs.
inline int boosted(const Profile &profile, int amount)
{
    return profile.TypeBooster > 0 ? 2 * amount : amount;
}

} // namespace core
