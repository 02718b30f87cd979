#include "menu/progression/progressionrules.h"

#include "core/state/profile.h"
#include "platform/content.h"

namespace menu {

bool addExperience(core::Profile &profile, int amount)
{
    profile.XP += amount;
    if (profile.XP <= profile.Level * xpPerLevel)
        return false;
    ++profile.Level;
    profile.XP = 0;
    return true;
}

int vipMonths(int typeVip)
{
    static constexpr int months[] = {0, 1, 3, 6};
    return platform::entryAt(months, typeVip);
}

int GetRemainingVipDays(wire::Time start, int months, wire::Time now)
{
    if (months == 0)
        return 0;
    namespace chrono = std::chrono;
    const auto startDay = chrono::floor<chrono::days>(start);
    auto endDay = chrono::year_month_day(startDay) + chrono::months(months);
    if (!endDay.ok())
        endDay = endDay.year() / endDay.month() / chrono::last;
    const wire::Time end = chrono::local_days(endDay) + (start - startDay);
    return std::max(0, int(chrono::floor<chrono::days>(end - now).count()));
}

} // namespace menu
