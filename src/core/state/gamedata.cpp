/*
 * Edits the live state in place, finding custom rows by their text and filling gaps with defaults;
 * announcing and saving a change are left to SaveSystem::SetProfile() and Save().
 */
#include "core/state/gamedata.h"

#include "wire/timetext.h"

#include <algorithm>
#include <utility>

namespace core {

void GameData::EditQuestion(const Question &question, const QString &oldText)
{
    std::ranges::replace_if(
        CustomQuestions, [&](const Question &q) { return q.Statement == oldText; }, question);
}

void GameData::RemoveCustomPlayer(const QString &name)
{
    const auto found = std::ranges::find(CustomPlayers, name, &CustomPlayer::playerName);
    if (found != CustomPlayers.end())
        CustomPlayers.erase(found);
}

void GameData::setDisplayName(const QString &name)
{
    const QString old = std::exchange(Profile.displayName, name);
    const auto own = std::ranges::find(CustomPlayers, old, &CustomPlayer::playerName);
    // Without the first test, a rename to the same name would take the player's own row for a
    // duplicate and erase it.
    if (old == name || own == CustomPlayers.end())
        return;
    // Two rows of one name could not be told apart, so one that already bears it stays alone.
    if (std::ranges::find(CustomPlayers, name, &CustomPlayer::playerName) != CustomPlayers.end())
        CustomPlayers.erase(own);
    else
        own->playerName = name;
}

void GameData::ResetCustomPlayersScore()
{
    for (CustomPlayer &player : CustomPlayers)
        player.playerScore = 0;
}

void GameData::fillFirstRunDefaults()
{
    // A Daily of 0 marks a calendar never set up; any other value keeps its progress.
    if (shop.Daily == 0) {
        shop = {.Daily = 1, .Daily_purchase = 1, .Daily_video = 1};
        TimeDaily = TimeDaily_video = wire::resetTime;
    }
    // A cloud copy may bring flags of any length.
    shop.ReciveDaily.resize(Shop::days);
    shop.PurchareDaily.resize(Shop::days);

    if (dailyMission.Timer.trimmed().isEmpty()) {
        // The right side is built before the assignment, so RewradSubmit carries over from the old
        // record while the tasks start again from id 1.
        dailyMission = {.Timer = wire::resetTime, .RewradSubmit = dailyMission.RewradSubmit};
        for (int id = 1; id <= DailyMission::taskCount; ++id)
            dailyMission.task.append(TaskM{id});
    }
}

} // namespace core
