/*
 * Decides what a day of pet missions wants, counts the bottles fed and tells when the day is
 * complete. The functions keep no state: progress lives in the caller's DailyMissionPet, and
 * feed() is the one that changes it.
 */
#include "social/pet/petrules.h"

#include "platform/content.h"

namespace social {

PetMissionTable PetMissionTable::load()
{
    return platform::loadContent<PetMissionTable>("tables/pet_missions.json");
}

const EntryPet *PetMissionTable::entryOf(int day) const
{
    // The result points into MissionPetList, so it holds only while the table lives and its list
    // is unchanged.
    const auto found = std::ranges::find(MissionPetList, day, &EntryPet::Day);
    return found == MissionPetList.end() ? nullptr : &*found;
}

int PetMissionTable::nextDay(int day) const
{
    // Relies on days numbered from 1 without gaps. With 7 entries, day 0 gives 1, day 6 gives 7
    // and day 7 wraps to 1.
    return day < MissionPetList.size() ? day + 1 : 1;
}

namespace pet {

QList<core::TaskPet> freshTasks()
{
    QList<core::TaskPet> tasks;
    for (int id = 1; id <= taskCount; ++id)
        tasks.append({id, 0});
    return tasks;
}

int progressOf(const core::DailyMissionPet &record, int bottleId)
{
    return bottleId >= 1 && bottleId <= record.task.size() ? record.task[bottleId - 1].task : 0;
}

bool isMet(const MissionPet &mission, const core::DailyMissionPet &record)
{
    return progressOf(record, mission.id) >= mission.task;
}

int matchingMission(const EntryPet &day, const core::DailyMissionPet &record, int bottleId)
{
    for (int i = 0; i < day.MissionList.size(); ++i) {
        const MissionPet &mission = day.MissionList[i];
        // If two missions want 5 and 8 of bottle 3, the first matches up to a progress of 5, then
        // the second for three more.
        if (mission.id == bottleId && !isMet(mission, record))
            return i;
    }
    return -1;
}

bool feed(const EntryPet &day, core::DailyMissionPet &record, int bottleId)
{
    // The range is checked as well, because progressOf gives 0 for a bottle without a slot and
    // such a mission would still match.
    if (matchingMission(day, record, bottleId) < 0 || bottleId < 1 || bottleId > record.task.size())
        return false;
    ++record.task[bottleId - 1].task;
    return true;
}

bool levelsUp(const EntryPet &day, const core::DailyMissionPet &record)
{
    return std::ranges::count_if(day.MissionList, [&](const MissionPet &mission) {
               return isMet(mission, record);
           }) >= missionsForLevelUp;
}

std::chrono::seconds potionLeft(wire::Time stamp, wire::Time now)
{
    // 1000 seconds after the stamp 2600 are left; from 3600 on it stays at 0.
    return std::max(potionWait - (now - stamp), std::chrono::seconds(0));
}

} // namespace pet

} // namespace social
