#pragma once

#include "core/state/datakeeper.h"

namespace core {

struct Mission {
    int id = 0; ///< A MissionId.
    QString name;
    QString emoji;
    QString drawing;
    int task = 0; ///< The goal.
    int coin = 0;
    WIRE_RECORD(id, name, emoji, drawing, task, coin)

    QString icon() const { return emoji + drawing; }
};

/// One day's missions.
struct Entry {
    int Day = 0;
    QList<Mission> MissionList;
    int SumTask = 0; ///< How many must be claimed for the day's reward.
    int Reward = 0;
    WIRE_RECORD(Day, MissionList, SumTask, Reward)
};

struct MissionTable {
    QList<Entry> DailyList;
    WIRE_RECORD(DailyList)

    static MissionTable load();

    /// Null for a day without missions, such as day 0 before the missions were first opened.
    const Entry *entryOf(int day) const;

    /// Adds to a task's progress. Yields the mission if the player is now to be told of its reward.
    const Mission *addProgress(DailyMission &record, int id, int count) const;
};

/// Marks the task as paid. False when there is none, or it was paid before.
bool claimTask(DailyMission &record, int id);

} // namespace core
