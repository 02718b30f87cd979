/*
 * Awards a turn's points and orders the players by score; both work in place on the caller's list.
 */
#include "partygame/turn/scoring.h"
#include "wire/capped.h"

namespace partygame {

int pointsFor(MatchType::Kind kind)
{
    // Indexed by the enum's order, so Truth gives 5 and Verbal 20; at() throws for a value outside
    // it.
    constexpr std::array points{5, 10, 15, 20};
    return points.at(kind);
}

void scoreTurn(QList<core::CustomPlayer> &players, int activePlayer, MatchType::Kind kind, bool answered)
{
    for (int i = 0; i < players.size(); ++i) {
        if ((i == activePlayer) == answered)
            players[i].playerScore = wire::cappedSum(players[i].playerScore, pointsFor(kind));
    }
}

void rankPlayers(QList<core::CustomPlayer> &players)
{
    std::ranges::stable_sort(players, std::greater(), &core::CustomPlayer::playerScore);
}

} // namespace partygame
