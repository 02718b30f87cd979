#pragma once

#include "core/state/datakeeper.h"
#include "wire/timetext.h"

namespace social {

struct MissionPet {
    int id = 0; ///< A bottle id.
    QString drawing;
    int task = 0; ///< How many the pet is to eat.
    WIRE_RECORD(id, drawing, task)
};

struct EntryPet {
    int Day = 0;
    QList<MissionPet> MissionList;
    WIRE_RECORD(Day, MissionList)
};

/// The cycle of days of the pet's missions. A day ends only when the clan levels up.
struct PetMissionTable {
    QList<EntryPet> MissionPetList;
    WIRE_RECORD(MissionPetList)

    static PetMissionTable load();

    /// Null for a day that the table lacks, such as day 0 before the first visit.
    const EntryPet *entryOf(int day) const;
    int nextDay(int day) const;
};

namespace pet {

inline constexpr int taskCount = 20;
inline constexpr int missionsForLevelUp = 4;
inline constexpr std::chrono::seconds potionWait{3600};

/// Twenty tasks at 0.
QList<core::TaskPet> freshTasks();

int progressOf(const core::DailyMissionPet &record, int bottleId);
bool isMet(const MissionPet &mission, const core::DailyMissionPet &record);

/// The position of the first mission of the day that still wants this bottle, or -1.
/// Missions of one bottle share its progress, so a later one takes over once an earlier one is met.
int matchingMission(const EntryPet &day, const core::DailyMissionPet &record, int bottleId);

/// Counts one more of that bottle. False if the day wants none.
bool feed(const EntryPet &day, core::DailyMissionPet &record, int bottleId);

bool levelsUp(const EntryPet &day, const core::DailyMissionPet &record);

/// The wait until the pet may be fed again, since the last level-up at `stamp`.
std::chrono::seconds potionLeft(wire::Time stamp, wire::Time now);

/// The score of one bottle on the clan boards, before the booster.
inline int scoreOf(int bottleId)
{
    return bottleId * 5;
}

} // namespace pet

} // namespace social
