/*
 * Tests the rules of the daily calendar, the daily missions and the store as plain functions on
 * shop and mission records, with elapsed time passed in as a value, so no clock is needed. The
 * calendar tests build a shop by claiming day after day, then compare its layout as short strings.
 * The mission tests start from a record that is filled in everywhere, so a reset or a cap shows.
 */
#include "economy/calendar/calendarrules.h"
#include "economy/dailymissions/missionday.h"
#include "economy/store/storerules.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace test {

namespace {

namespace calendar = economy::calendar;
namespace missions = economy::missions;
using calendar::Slot;

core::Shop freshShop()
{
    core::Shop shop;
    calendar::restart(shop);
    shop.Daily_video = 1;
    return shop;
}

/// One letter a slot, first slot first: d done, o open, l locked.
QString letters(const decltype(calendar::Layout::days) &row)
{
    QString word;
    // Uses the state's number as an index, so the order of these letters has to follow the order
    // of the slot states.
    for (const calendar::SlotView &slot : row)
        word += "dol"[int(slot.state)];
    return word;
}

QString days(const decltype(calendar::Layout::days) &row)
{
    QStringList numbers;
    for (const calendar::SlotView &slot : row)
        numbers << QString::number(slot.day);
    return numbers.join(' ');
}

/// Claims the days before `today`, and takes the bundles of `taken`. Day 15 is day 1 of the next cycle.
core::Shop shopOn(int today, std::initializer_list<int> taken = {})
{
    // Claims through the real rule instead of setting fields, so shopOn(4) makes three claims and
    // stands at day 4, and shopOn(15) makes fourteen and has wrapped to day 1.
    core::Shop shop = freshShop();
    for (int day = 1; day < today; ++day)
        calendar::claimToday(shop);
    for (const int day : taken)
        shop.PurchareDaily[day - 1] = true;
    return shop;
}

TEST(CalendarRules, LaysOutBothRows)
{
    struct Case {
        const char *what;
        core::Shop shop;
        // True while the next day cannot be claimed yet, so no slot in the row of days is open.
        bool waiting;
        const char *days, *bundles, *bundleDays;
        int offered;
    };
    // While waiting, the bundle on offer belongs to the day just claimed; otherwise it belongs to
    // the open day. In "day 8 waiting", day 7 has been claimed and the row of days has moved to
    // the second week, but the last bundle slot still shows day 7. After day 14 it shows 14 in the
    // same way, next to days 1 to 6. A taken bundle shows as done, and offeredDay still names its
    // day.
    const Case cases[] = {
        {"a newcomer's first day", shopOn(1), false, "ollllll", "ollllll", "1 2 3 4 5 6 14", 1},
        {"waiting after day 3", shopOn(4), true, "dddllll", "llollll", "1 2 3 4 5 6 7", 3},
        {"day 3's bundle taken", shopOn(4, {3}), true, "dddllll", "lldllll", "1 2 3 4 5 6 7", 3},
        {"day 9 open", shopOn(9), false, "dolllll", "lolllll", "8 9 10 11 12 13 14", 9},
        {"day 9 open, day 8 taken", shopOn(9, {8}), false, "dolllll", "dolllll", "8 9 10 11 12 13 14", 9},
        {"day 8 waiting", shopOn(8), true, "lllllll", "llllllo", "8 9 10 11 12 13 7", 7},
        {"after day 14", shopOn(15), true, "lllllll", "llllllo", "1 2 3 4 5 6 14", 14},
    };
    for (const Case &c : cases) {
        const calendar::Layout layout = calendar::layout(c.shop, c.waiting);
        EXPECT_EQ(letters(layout.days), c.days) << c.what;
        EXPECT_EQ(letters(layout.bundles), c.bundles) << c.what;
        EXPECT_EQ(days(layout.bundles), c.bundleDays) << c.what;
        EXPECT_EQ(layout.offeredDay, c.offered) << c.what;
    }
    // Day 7's bundle is the open one here, so asking with 7 gives that day, while asking with 1
    // meets a locked slot and gives 0.
    EXPECT_EQ(calendar::offeredBy(calendar::layout(shopOn(8), true), 7), 7);
    EXPECT_EQ(calendar::offeredBy(calendar::layout(shopOn(8), true), 1), 0);
}

TEST(CalendarRules, TheLastDaysBundleIsTakenOnceAndLeavesTheFirstDaysAlone)
{
    // Thirteen days are claimed and day 14 is open, so the claim below is the one that wraps the
    // cycle.
    core::Shop shop = shopOn(14);
    shop.PurchareDaily[13] = true; // taken on day 14 itself
    ASSERT_TRUE(calendar::claimToday(shop));
    EXPECT_EQ(shop.Daily, 1);
    // The wrap clears the fourteen claim marks, but the mark of day 14's bundle has to outlive it,
    // or the same bundle could be bought again during the wait.
    EXPECT_EQ(shop.ReciveDaily, QList<bool>(14, false));
    EXPECT_EQ(calendar::offeredBy(calendar::layout(shop, true), 7), 0);
    EXPECT_FALSE(calendar::isBundleTaken(shop, 1));

    // Claiming day 1 ends the last cycle's offer.
    ASSERT_TRUE(calendar::claimToday(shop));
    EXPECT_FALSE(calendar::isBundleTaken(shop, 14));
    EXPECT_EQ(calendar::offeredBy(calendar::layout(shop, true), 1), 1);
}

TEST(CalendarRules, TheWaitRunsFromTheLastClaim)
{
    // The limits are half open: below 24 hours the player waits, from 24 up to 48 the day can be
    // claimed, and from 48 on the calendar restarts.
    EXPECT_EQ(calendar::dueAfter(0s), calendar::Due::Waiting);
    EXPECT_EQ(calendar::dueAfter(24h - 1s), calendar::Due::Waiting);
    EXPECT_EQ(calendar::dueAfter(24h), calendar::Due::Claimable);
    EXPECT_EQ(calendar::dueAfter(48h - 1s), calendar::Due::Claimable);
    EXPECT_EQ(calendar::dueAfter(48h), calendar::Due::Restart);
    // What is left is 24 hours less the time passed: 24:00 - 23:59 is 60 seconds.
    EXPECT_EQ(calendar::waitLeft(23h + 59min), 60s);
    EXPECT_EQ(calendar::rewardsOf(15).coins, 3);
}

core::MissionTable tableOf(int days)
{
    core::MissionTable table;
    for (int day = 1; day <= days; ++day) {
        // Each day has the same two missions, with goals of 5 and 3, and one claim is enough for
        // the day's reward of 10.
        table.DailyList.append(
            {.Day = day,
             .MissionList = {{.id = 2, .task = 5, .coin = 20}, {.id = 6, .task = 3, .coin = 4}},
             .SumTask = 1,
             .Reward = 10});
    }
    return table;
}

core::DailyMission recordOn(int day)
{
    // Each field holds something a new day must clear: two claims, a taken reward, and tasks with
    // progress 7 that are already claimed.
    core::DailyMission record{.Timer = "start", .Dontask = 2, .Day = day, .RewradSubmit = true};
    for (int id = 1; id <= core::DailyMission::taskCount; ++id)
        record.task.append({id, 7, true});
    return record;
}

TEST(DailyMissionRules, ANewDayBeginsAfterAWholeDayAndWraps)
{
    const core::MissionTable table = tableOf(3);
    // Day, time since the start, whether a new day begins, and the day after. Day 0 is a record
    // that never began and goes to 1; day 3 is the last of the three-day table and wraps to 1; one
    // second short of 24 hours changes nothing.
    const std::tuple<int, std::chrono::seconds, bool, int> cases[] = {
        {0, 100h, true, 1}, {1, 24h, true, 2}, {3, 30h, true, 1}, {2, 24h - 1s, false, 2}};
    for (const auto &[day, since, rolls, next] : cases) {
        core::DailyMission record = recordOn(day);
        EXPECT_EQ(missions::rollOver(record, table, since, "now"), rolls) << day;
        EXPECT_EQ(record.Day, next) << day;
        if (!rolls)
            continue;
        EXPECT_EQ(record.Timer, "now");
        EXPECT_EQ(record.Dontask, 0);
        EXPECT_FALSE(record.RewradSubmit);
        EXPECT_TRUE(std::ranges::all_of(record.task,
                                        [](const core::TaskM &t) { return t.task == 0 && !t.RewradSubmit; }));
        // Tasks are set back in place, not removed, since they are looked up by position.
        EXPECT_EQ(record.task.size(), core::DailyMission::taskCount);
    }
}

TEST(DailyMissionRules, RowsCapProgressAndTheDayRewardNeedsItsClaims)
{
    const core::MissionTable table = tableOf(1);
    core::DailyMission record = recordOn(1);
    // A task's position is its id less one, so entries 1 and 5 belong to the table's missions 2
    // and 6.
    record.task[1] = {2, 7, false};
    record.task[5] = {6, 1, false};
    const QList<missions::Row> rows = missions::rowsOf(record, table.DailyList[0]);
    ASSERT_EQ(rows.size(), 2);
    // Progress 7 against a goal of 5 shows as 5 and can be claimed; progress 1 of 3 stays open.
    EXPECT_EQ(rows[0].progress, 5);
    EXPECT_EQ(rows[0].state, missions::Row::Claimable);
    EXPECT_EQ(rows[1].state, missions::Row::Open);

    // More claims than needed, through the notice, count as the need.
    record.RewradSubmit = false;
    // The record has two claims and the day needs one, so the result is 1.
    EXPECT_EQ(missions::claimedOf(record, table.DailyList[0]), 1);
    EXPECT_EQ(missions::dayRewardOf(record, table.DailyList[0]), missions::DayReward::Claimable);
    record.RewradSubmit = true;
    EXPECT_EQ(missions::dayRewardOf(record, table.DailyList[0]), missions::DayReward::Taken);
    record = recordOn(1);
    record.Dontask = 0;
    record.RewradSubmit = false;
    EXPECT_EQ(missions::dayRewardOf(record, table.DailyList[0]), missions::DayReward::Pending);

    // One flag triples the reward and the other doubles it, and together they multiply: 10 * 3 * 2
    // = 60.
    EXPECT_EQ(missions::dayRewardPlus(10, false, false), 10);
    EXPECT_EQ(missions::dayRewardPlus(10, true, false), 30);
    EXPECT_EQ(missions::dayRewardPlus(10, false, true), 20);
    EXPECT_EQ(missions::dayRewardPlus(10, true, true), 60);
}

TEST(StoreRules, BottlePricesAndDiscounts)
{
    namespace store = economy::store;
    const int prices[store::bottleCount] = {0, 0, 0, 25, 25, 25, 35, 35, 45, 45, 45, 45, 45, 45, 45, 45, 45};
    for (int bottle = 0; bottle < store::bottleCount; ++bottle)
        EXPECT_EQ(store::bottlePrice(bottle), prices[bottle]) << bottle;
    // An index outside 0 to 16 has no price at all, which differs from the price 0 of the first
    // three bottles.
    EXPECT_EQ(store::bottlePrice(-1), std::nullopt);
    EXPECT_EQ(store::bottlePrice(17), std::nullopt);
    EXPECT_FALSE(store::needsLevel(9));
    EXPECT_TRUE(store::needsLevel(10));

    EXPECT_EQ(store::discountOf(2)->discounted, 29);
    EXPECT_FALSE(store::discountOf(4));
}

} // namespace

} // namespace test
