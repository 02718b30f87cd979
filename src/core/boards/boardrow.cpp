/*
 * Builds the leaderboard request and turns the players of its reply into rows for display. Nothing
 * is sorted here: the order of the reply decides the ranks.
 */
#include "core/boards/boardrow.h"

#include "core/text/chatfilter.h"

namespace core {

namespace {

/// A player without a photo has a short text such as "no" in its place.
constexpr int longestNonAddress = 10;

} // namespace

Request readLeaderboard(GameId game, const QString &date, int profileId, int count)
{
    // Only the count travels in the address. The date, player, game and board type go as headers.
    return Request("Profile/Leaderboard?count=" + QString::number(count))
        .header("tblDate", date)
        .header("tblProfile_ID", QString::number(profileId))
        .header("tblGameId", QString::number(int(game)))
        .header("leaderboardType", "daily");
}

QList<BoardRow> boardRows(const QList<LeaderboardPlayer> &players, int ownId, const ChatFilter &filter)
{
    QList<BoardRow> rows;
    for (const LeaderboardPlayer &player : players) {
        // Masked once and used for both the row and the card, so that a tap does not reveal the
        // unfiltered name.
        const QString name = filter.Mask(player.tblProfile_UserName);
        // The rank comes from the size before the append, so the first row gets 1. Players with
        // equal scores still get different ranks. The row's photo is blank for a text of up to 10
        // characters, such as "no", while the card receives the text unchanged.
        rows.append({
            .rank = int(rows.size()) + 1,
            .name = name,
            .level = player.tblProfile_Level,
            .score = player.totalScore,
            .avatar = player.tblProfile_AvatarID,
            .photo = player.tblProfile_Pic.size() > longestNonAddress ? player.tblProfile_Pic : QString(),
            .own = player.tblProfile_ID == ownId,
            .card = {.ProfileId = player.tblProfile_ID,
                     .avatar = player.tblProfile_AvatarID,
                     .Level = player.tblProfile_Level,
                     .InviteCode = player.tblProfile_ReferralCode,
                     .Username = name,
                     .urlImage = player.tblProfile_Pic},
        });
    }
    return rows;
}

} // namespace core
