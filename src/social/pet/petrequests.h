#pragma once

#include "platform/async/scope.h"

namespace core {
struct Services;
}

namespace social {

/// What a feeding and a level-up tell the server. Each is sent on its own; a failure is only logged.
class PetRequests
{
public:
    explicit PetRequests(core::Services &services);

    /// The points of one bottle for the player's and the clan's boards, and the member's row in the clan.
    void scoreFeeding(int clanId, int score);
    /// 0 after a feeding, 1 at a level-up.
    void levelup(int clanId, int lvl);

private:
    platform::Task<> InsertLeaderboards(int clanId, int score);
    platform::Task<> UpdateClanscore(int score);
    platform::Task<> sendLevelUp(int clanId, int lvl);

    core::Services &m_services;
    platform::Scope m_life;
};

} // namespace social
