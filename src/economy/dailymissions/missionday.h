#pragma once

#include "core/missions/missiontable.h"

#include <chrono>

namespace economy::missions {

/// Begins the next day of the table once a whole day has passed since `record.Timer`, with `now` as its
/// start. True if it did.
bool rollOver(core::DailyMission &record, const core::MissionTable &table, std::chrono::seconds sinceStart,
              const QString &now);

struct Row {
    enum State { Open, Claimable, Done, Unknown };

    core::Mission mission;
    int progress = 0; ///< Never beyond the goal.
    State state = Unknown;
};

QList<Row> rowsOf(const core::DailyMission &record, const core::Entry &today);

/// Claims beyond the day's need, through the notice, count as the need.
int claimedOf(const core::DailyMission &record, const core::Entry &today);

enum class DayReward { Pending, Claimable, Taken };
DayReward dayRewardOf(const core::DailyMission &record, const core::Entry &today);

/// The plus of the day's reward: three times for VIP, and then twice under a booster.
int dayRewardPlus(int reward, bool vip, bool booster);

} // namespace economy::missions
