/*
 * Maps VIP plan numbers to months, and adds calendar months to a start while keeping its time of
 * day.
 */
#include "wire/vipplan.h"

#include <array>

namespace wire {

int vipPlanMonths(int plan)
{
    static constexpr std::array months{0, 1, 3, 6};
    return plan > 0 && plan < int(months.size()) ? months[std::size_t(plan)] : 0;
}

Time vipPlanEnd(Time start, int months)
{
    namespace chrono = std::chrono;
    const auto startDay = chrono::floor<chrono::days>(start);
    auto endDay = chrono::year_month_day(startDay) + chrono::months(months);
    // Adding months keeps the day number, so January 31 plus one month is first an invalid
    // February 31, then February 28 or 29.
    if (!endDay.ok())
        endDay = endDay.year() / endDay.month() / chrono::last;
    return chrono::local_days(endDay) + (start - startDay);
}

} // namespace wire
