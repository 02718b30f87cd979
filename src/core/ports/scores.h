#pragma once

#include "core/rest/request.h"
#include "platform/async/task.h"

namespace core {

enum class GameId { Tournament = 1, Axe, Mouse, ClanMembers, Clans, Cash };

class Scores
{
public:
    virtual ~Scores() = default;

    /// Adds to a board. `ownerId` is the player's id, or the clan's for GameId::Clans; `date` is
    /// "yyyy-MM-dd". The score is sent as it stands: see boosted() in core/state/booster.h.
    virtual platform::Task<Reply> InsertLeaderboard(GameId game, int ownerId, int score, QString date) = 0;

    virtual void InsertLeaderboardMouse(int score) = 0;

    /// Points for the cash competition, doubled while a booster runs.
    virtual void Insertcash(int score) = 0;
};

} // namespace core
