/*
 * Holds the calendar's rules as functions over the saved shop data, with elapsed time passed in by
 * the caller. dueAfter() turns that time into a verdict, layout() turns shop and verdict into two
 * rows of seven slots, and claimToday() and restart() move the cycle on. Days count from 1 and sit
 * at index day - 1; Daily is the next day to claim.
 */
#include "economy/calendar/calendarrules.h"

using namespace std::chrono_literals;

namespace economy::calendar {

namespace {

constexpr int lastDay = core::Shop::days;

constexpr DayRewards table[lastDay] = {
    {3, 100, 50},   {5, 150, 100},  {5, 200, 150},  {10, 300, 250},   {10, 350, 350},
    {15, 400, 450}, {15, 500, 600}, {5, 150, 155},  {10, 350, 300},   {10, 500, 500},
    {15, 600, 550}, {15, 750, 650}, {20, 900, 750}, {20, 1000, 1000},
};

bool flag(const QList<bool> &flags, int day)
{
    // A list too short for the day reads as false, and so does day 0, whose index is -1.
    return flags.value(day - 1, false);
}

int slotOf(int day)
{
    return day > slotCount ? day - slotCount : day;
}

} // namespace

const DayRewards &rewardsOf(int day)
{
    return day >= 1 && day <= lastDay ? table[day - 1] : table[0];
}

Due dueAfter(std::chrono::seconds sinceLastClaim)
{
    // The longer limit is tested first: 30 hours is claimable, exactly 48 restarts.
    if (sinceLastClaim >= 48h)
        return Due::Restart;
    return sinceLastClaim >= 24h ? Due::Claimable : Due::Waiting;
}

std::chrono::seconds waitLeft(std::chrono::seconds sinceLastClaim)
{
    return std::max(0s, std::chrono::seconds(24h) - sinceLastClaim);
}

bool isBundleTaken(const core::Shop &shop, int day)
{
    return flag(shop.PurchareDaily, day);
}

Layout layout(const core::Shop &shop, bool waiting)
{
    Layout result;
    const int today = shop.Daily;
    // On day 10 this is 7, so the slots carry days 8 to 14 and today is slot 3.
    const int week = today > slotCount ? slotCount : 0;
    for (int slot = 1; slot <= slotCount; ++slot) {
        result.days[slot - 1].day = result.bundles[slot - 1].day = slot + week;
    }
    // A saved day out of range leaves every slot locked and day 1 as the offered day.
    if (today < 1 || today > lastDay)
        return result;

    const int current = slotOf(today);
    // Daily moves past a day when claimToday() marks it, so earlier slots count as done without
    // reading their flags.
    for (int slot = 1; slot < current; ++slot)
        result.days[slot - 1].state = Slot::Done;
    SlotView &day = result.days[current - 1];
    if (flag(shop.ReciveDaily, today))
        day.state = Slot::Done;
    else
        day.state = waiting ? Slot::Locked : Slot::Open;

    SlotView &bundle = result.bundles[current - 1];
    if (isBundleTaken(shop, today))
        bundle.state = Slot::Done;
    else
        bundle.state = waiting ? Slot::Locked : Slot::Open;

    // Yesterday's bundle stays on offer until today's claim opens. Before day 1 came day 14.
    const int previousSlot = current == 1 ? slotCount : current - 1;
    const int yesterday = today == 1 ? lastDay : today - 1;
    SlotView &previous = result.bundles[previousSlot - 1];
    // Replaces the day set by the first loop: on day 8, slot 7 shows day 7 instead of 14.
    previous.day = yesterday;
    if (isBundleTaken(shop, yesterday))
        previous.state = Slot::Done;
    else
        previous.state = waiting ? Slot::Open : Slot::Locked;

    // On day 5 this covers slots 1 to 3, as slot 4 was settled above. When today is in slot 1, the
    // second test keeps the loop from running, since the slots after it are still to come.
    for (int slot = 1; slot < previousSlot && slot < current; ++slot) {
        SlotView &earlier = result.bundles[slot - 1];
        earlier.state = isBundleTaken(shop, earlier.day) ? Slot::Done : Slot::Locked;
    }

    result.offeredDay = waiting ? yesterday : today;
    return result;
}

void restart(core::Shop &shop)
{
    // Read before the lists are wiped, because a waiting day 1 still shows day 14's bundle.
    const bool lastBundleTaken = isBundleTaken(shop, lastDay);
    shop.Daily = shop.Daily_purchase = 1;
    shop.ReciveDaily = QList<bool>(lastDay, false);
    shop.PurchareDaily = QList<bool>(lastDay, false);
    shop.PurchareDaily[lastDay - 1] = lastBundleTaken;
}

bool claimToday(core::Shop &shop)
{
    const int today = shop.Daily;
    if (today < 1 || today > lastDay || flag(shop.ReciveDaily, today))
        return false;
    // The writes by index below need full-length lists; added entries start as false.
    shop.ReciveDaily.resize(lastDay);
    shop.PurchareDaily.resize(lastDay);
    shop.ReciveDaily[today - 1] = true;
    // restart() sets Daily to 1 itself, so a day 15 is never stored.
    if (today == lastDay)
        return restart(shop), true;
    // The last cycle's day 14 bundle was on offer until now.
    if (today == 1)
        shop.PurchareDaily[lastDay - 1] = false;
    shop.Daily = today + 1;
    return true;
}

int offeredBy(const Layout &layout, int slot)
{
    if (slot < 1 || slot > slotCount)
        return 0;
    const SlotView &bundle = layout.bundles[slot - 1];
    return bundle.state == Slot::Open ? bundle.day : 0;
}

} // namespace economy::calendar
