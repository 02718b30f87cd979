/*
 * Works out the state of the daily missions from the saved record and the day's table entry, and
 * keeps nothing itself. `rollOver` is the one function here that writes to the record. The others
 * derive the rows, the claim count and the reward state from it on each call, so results taken
 * before a roll-over no longer hold after it.
 */
#include "economy/dailymissions/missionday.h"

using namespace std::chrono_literals;

namespace economy::missions {

namespace {

constexpr int vipFactor = 3;

} // namespace

bool rollOver(core::DailyMission &record, const core::MissionTable &table, std::chrono::seconds sinceStart,
              const QString &now)
{
    if (sinceStart < 24h)
        return false;
    // The new day begins now, not at midnight.
    record.Timer = now;
    // Days count from 1 and wrap: in a table of 7, day 6 becomes 7 and day 7 becomes 1, as does a
    // day past the table's end.
    record.Day = record.Day < table.DailyList.size() ? record.Day + 1 : 1;
    record.Dontask = 0;
    record.RewradSubmit = false;
    // Keeps the id alone; the count and the claim mark go back to their defaults.
    for (core::TaskM &task : record.task)
        task = {task.id};
    return true;
}

QList<Row> rowsOf(const core::DailyMission &record, const core::Entry &today)
{
    QList<Row> rows;
    for (const core::Mission &mission : today.MissionList) {
        Row row{mission};
        const auto saved = std::ranges::find(record.task, mission.id, &core::TaskM::id);
        // A mission that the record does not hold stays `Unknown`, with progress 0.
        if (saved != record.task.end()) {
            // A saved 7 towards a goal of 5 shows as 5, so the test below takes it as met.
            row.progress = std::clamp(saved->task, 0, mission.task);
            if (row.progress < mission.task)
                row.state = Row::Open;
            else
                row.state = saved->RewradSubmit ? Row::Done : Row::Claimable;
        }
        rows.append(row);
    }
    return rows;
}

int claimedOf(const core::DailyMission &record, const core::Entry &today)
{
    return std::min(record.Dontask, today.SumTask);
}

DayReward dayRewardOf(const core::DailyMission &record, const core::Entry &today)
{
    if (record.RewradSubmit)
        return DayReward::Taken;
    return claimedOf(record, today) >= today.SumTask ? DayReward::Claimable : DayReward::Pending;
}

// A reward of 10 gives 30 for VIP, 20 under a booster and 60 with both.
int dayRewardPlus(int reward, bool vip, bool booster)
{
    const int plus = vip ? reward * vipFactor : reward;
    return booster ? 2 * plus : plus;
}

} // namespace economy::missions
