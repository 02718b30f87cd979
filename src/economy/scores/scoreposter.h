#pragma once

#include "core/ports/scores.h"
#include "platform/async/scope.h"

namespace core {
struct Services;
}

namespace economy {

class ScoreBadge;

/// Posts the points of every ranked game. Points that do not get through are not sent again later.
class ScorePoster : public core::Scores
{
public:
    ScorePoster(core::Services &services, ScoreBadge &badge);

    platform::Task<core::Reply> InsertLeaderboard(core::GameId game, int ownerId, int score,
                                                  QString date) override;
    void InsertLeaderboardMouse(int score) override;
    void Insertcash(int score) override;

private:
    platform::Task<> postCash(int score);

    core::Services &m_services;
    ScoreBadge &m_badge;
    platform::Scope m_life;
};

} // namespace economy
