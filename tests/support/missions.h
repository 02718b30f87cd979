#pragma once

#include "core/clock/serverclock.h"
#include "core/ports/missions.h"
#include "support/player.h"

namespace test {

/// Puts the player at the start of that day of the mission table, with nothing done yet, so that what they
/// play from now on counts. Pick a day without the missions played, and no notice interrupts the journey.
inline void startMissionDay(Player &player, int day)
{
    core::DailyMission &record = player.state().dailyMission;
    record = {.Timer = player.services().clock.NowTimeOrDevice(), .Day = day};
    for (int id = 1; id <= core::DailyMission::taskCount; ++id)
        record.task.append(core::TaskM{.id = id});
}

/// The saved progress of that mission, or -1 when the player has no such task.
inline int missionProgress(Player &player, core::MissionId id)
{
    for (const core::TaskM &task : player.state().dailyMission.task) {
        if (task.id == int(id))
            return task.task;
    }
    return -1;
}

} // namespace test
