#pragma once

#include "wire/timetext.h"

namespace core {
struct Profile;
}

namespace menu {

/// A level is passed with more than this much XP for each level reached.
inline constexpr int xpPerLevel = 25;

/// The XP that a level must pass, which stops at the largest int at the highest levels.
int xpForLevel(int level);

/// Whether that made a new level. What exceeds the level's XP is dropped.
bool addExperience(core::Profile &profile, int amount);

/// The length of the plan that `Profile::TypeVip` names; 0 for none.
int vipMonths(int typeVip);

/// Whole days from `now` to the plan's end, and never below 0.
int GetRemainingVipDays(wire::Time start, int months, wire::Time now);

} // namespace menu
