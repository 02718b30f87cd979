#include "menu/progression/progressionrules.h"

#include "core/state/profile.h"
#include "wire/capped.h"
#include "wire/vipplan.h"

namespace menu {

bool addExperience(core::Profile &profile, int amount)
{
    profile.XP = wire::cappedSum(profile.XP, amount);
    if (profile.XP <= profile.Level * xpPerLevel)
        return false;
    ++profile.Level;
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
    return std::max(0, int(std::chrono::floor<std::chrono::days>(end - now).count()));
}

} // namespace menu
