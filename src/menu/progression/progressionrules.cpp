/*
 * Does the arithmetic of levels and VIP plans, capping sums where an int would overflow.
 */
#include "menu/progression/progressionrules.h"

#include "core/state/profile.h"
#include "wire/capped.h"
#include "wire/vipplan.h"

namespace menu {

int xpForLevel(int level)
{
    return wire::capped(static_cast<long long>(level) * xpPerLevel);
}

bool addExperience(core::Profile &profile, int amount)
{
    profile.XP = wire::cappedSum(profile.XP, amount);
    // At level 2 the limit is 50: 50 XP stays there, while 51 gives level 3 with 0 XP.
    if (profile.XP <= xpForLevel(profile.Level))
        return false;
    profile.Level = wire::cappedSum(profile.Level, 1);
    profile.XP = 0;
    return true;
}

int vipMonths(int typeVip)
{
    return wire::vipPlanMonths(typeVip);
}

int GetRemainingVipDays(wire::Time start, int months, wire::Time now)
{
    if (months == 0)
        return 0;
    const wire::Time end = wire::vipPlanEnd(start, months);
    // With 36 hours left this gives 1, and on the last day already 0.
    return std::max(0, int(std::chrono::floor<std::chrono::days>(end - now).count()));
}

} // namespace menu
