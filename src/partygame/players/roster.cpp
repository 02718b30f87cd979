/*
 * Holds the rules for who may join a match and what starting it costs.
 */
#include "partygame/players/roster.h"

#include "core/text/fa.h"

namespace partygame {

int startPrice(int playerCount, bool isVip)
{
    constexpr int freePlayers = 3;
    constexpr int pricePerPlayer = 15;
    // The max keeps small groups from a negative price: 2 players give 0, 5 give 30 and 8 give 75.
    return isVip ? 0 : std::max(0, playerCount - freePlayers) * pricePerPlayer;
}

QString CheckErrors(const QString &name, const QList<core::CustomPlayer> &players)
{
    if (name.trimmed().isEmpty())
        return "نام بازیکن خالی نباشه";
    if (players.size() >= maxPlayerCount)
        return "حداکثر هشت بازیکن";

    // Compares converted forms, so names that differ only before conversion count as duplicates.
    const auto looksTheSame = [shaped = core::Fa::faConvert(name)](const core::CustomPlayer &player) {
        return core::Fa::faConvert(player.playerName) == shaped;
    };
    return std::ranges::any_of(players, looksTheSame) ? "نام بازیکن تکراریه" : QString();
}

} // namespace partygame
