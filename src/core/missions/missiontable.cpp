/*
 * Loads the mission table and applies it to a player's daily record. The table holds the goals and
 * the record the counts, matched by id; addProgress counts and claimTask marks the reward as
 * taken.
 */
#include "core/missions/missiontable.h"

#include "platform/content.h"

namespace core {

namespace {

template <typename List, typename Key>
auto *findBy(List &list, int value, Key key)
{
    const auto found = std::ranges::find(list, value, key);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

MissionTable MissionTable::load()
{
    return platform::loadContent<MissionTable>("tables/missions.json");
}

const Entry *MissionTable::entryOf(int day) const
{
    return findBy(DailyList, day, &Entry::Day);
}

const Mission *MissionTable::addProgress(DailyMission &record, int id, int count) const
{
    const Entry *today = entryOf(record.Day);
    TaskM *task = findBy(record.task, id, &TaskM::id);
    if (!today || !task || task->task + count < 0)
        return nullptr;
    task->task += count;

    // The count was already added above, so null here doesn't mean that nothing changed.
    const Mission *mission = findBy(today->MissionList, id, &Mission::id);
    if (!mission || task->RewradSubmit)
        return nullptr;
    // A score may jump over the goal; single steps announce it only once.
    const bool isMet = count == 1 ? task->task == mission->task : count > 1 && task->task >= mission->task;
    // With a goal of 5, a single step from 4 to 5 announces and one from 5 to 6 doesn't; a step of
    // 3 from 4 also announces.
    return isMet ? mission : nullptr;
}

bool claimTask(DailyMission &record, int id)
{
    TaskM *task = findBy(record.task, id, &TaskM::id);
    // Sets the flag and tests its old value at once, so a repeated claim never raises Dontask.
    if (!task || std::exchange(task->RewradSubmit, true))
        return false;
    ++record.Dontask;
    return true;
}

} // namespace core
