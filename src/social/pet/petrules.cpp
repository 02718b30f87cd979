#include "social/pet/petrules.h"

#include "platform/content.h"

namespace social {

PetMissionTable PetMissionTable::load()
{
    return platform::loadContent<PetMissionTable>("tables/pet_missions.json");
}

const Entrylabubu *PetMissionTable::entryOf(int day) const
{
    const auto found = std::ranges::find(MissionlabubuList, day, &Entrylabubu::Day);
    return found == MissionlabubuList.end() ? nullptr : &*found;
}

int PetMissionTable::nextDay(int day) const
{
    return day < MissionlabubuList.size() ? day + 1 : 1;
}

namespace pet {

QList<core::TaskLabubu> freshTasks()
{
    QList<core::TaskLabubu> tasks;
    for (int id = 1; id <= taskCount; ++id)
        tasks.append({id, 0});
    return tasks;
}

int progressOf(const core::DailyMissionlabubu &record, int bottleId)
{
    return bottleId >= 1 && bottleId <= record.task.size() ? record.task[bottleId - 1].task : 0;
}

bool isMet(const Missionlabubu &mission, const core::DailyMissionlabubu &record)
{
    return progressOf(record, mission.id) >= mission.task;
}

int matchingMission(const Entrylabubu &day, const core::DailyMissionlabubu &record, int bottleId)
{
    for (int i = 0; i < day.MissionList.size(); ++i) {
        const Missionlabubu &mission = day.MissionList[i];
        if (mission.id == bottleId && !isMet(mission, record))
            return i;
    }
    return -1;
}

bool feed(const Entrylabubu &day, core::DailyMissionlabubu &record, int bottleId)
{
    if (matchingMission(day, record, bottleId) < 0 || bottleId < 1 || bottleId > record.task.size())
        return false;
    ++record.task[bottleId - 1].task;
    return true;
}

bool levelsUp(const Entrylabubu &day, const core::DailyMissionlabubu &record)
{
    return std::ranges::count_if(day.MissionList, [&](const Missionlabubu &mission) {
               return isMet(mission, record);
           }) >= missionsForLevelUp;
}

std::chrono::seconds potionLeft(wire::Time stamp, wire::Time now)
{
    return std::max(potionWait - (now - stamp), std::chrono::seconds(0));
}

} // namespace pet

} // namespace social
