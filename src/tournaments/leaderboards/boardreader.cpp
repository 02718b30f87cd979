/*
 * Builds the request for a leaderboard and turns the reply into rows and the player's own place.
 * boardRequest and standingsOf must be given the same board, because the shape of the reply
 * depends on it: likes come as a bare list, the others under topPlayers. Nothing is kept between
 * calls, and the caller does the sending.
 */
#include "tournaments/leaderboards/boardreader.h"

#include "platform/content.h"

using core::GameId;
using core::Request;
using menu::Board;

namespace tournaments {

namespace {

constexpr int listedPlaces = 51;
constexpr std::array clanPeriods{"daily", "weekly", "monthly"};

struct LeaderboardClan {
    QString tblGameRoom_Name;
    int totalScore = 0;
    int tblGameRoom_Level = 0;
    int tblGameRoom_RoomPic = 0;
    WIRE_RECORD(tblGameRoom_Name, totalScore, tblGameRoom_Level, tblGameRoom_RoomPic)
};

Standings likeStandings(const wire::Json &list, const core::ChatFilter &filter)
{
    auto players = wire::fromJson<QList<core::LeaderboardPlayer>>(list);
    // The score is read from the raw list at the same index, so both lists must keep the same
    // order.
    for (int i = 0; i < players.size(); ++i)
        players[i].totalScore = wire::toInt(wire::member(list[i], "likeCount"));
    constexpr int nobody = -1;
    return {core::boardRows(players, nobody, filter)};
}

Standings clanStandings(const wire::Json &list, const core::ChatFilter &filter)
{
    Standings standings;
    // The rank is the position in the reply, so the first clan gets 1 and the server's order is
    // taken as the ranking.
    for (const LeaderboardClan &clan : wire::fromJson<QList<LeaderboardClan>>(list)) {
        standings.rows.append({.rank = int(standings.rows.size()) + 1,
                               .name = filter.Mask(clan.tblGameRoom_Name),
                               .level = clan.tblGameRoom_Level,
                               .score = clan.totalScore,
                               .avatar = clan.tblGameRoom_RoomPic,
                               .clan = true});
    }
    return standings;
}

} // namespace

std::optional<GameId> gameOf(Board board)
{
    switch (board) {
    case Board::Tournament:
        return GameId::Tournament;
    case Board::Axe:
        return GameId::Axe;
    case Board::Mouse:
        return GameId::Mouse;
    case Board::ClanMembers:
        return GameId::ClanMembers;
    case Board::Clans:
        return GameId::Clans;
    // A board without a game needs its own case in boardRequest, whose value() throws on nullopt.
    default:
        return std::nullopt;
    }
}

Request boardRequest(const BoardQuery &query, int profileId, int appId)
{
    switch (query.board) {
    case Board::Likes:
        return Request("ProfileLike/GetTopLikers?count=50?Appid=" + QString::number(appId));
    case Board::Inventory:
        return Request("Profile/GetTopInventory?count=" + QString::number(listedPlaces))
            .header("tblProfile_ID", QString::number(profileId));
    // The period is picked by its position in clanPeriods, so 1 sends "weekly".
    case Board::Clans:
        return Request("GameRoom/LeaderboardClan?count=" + QString::number(listedPlaces))
            .header("tblDate", query.date)
            .header("tblGameId", QString::number(int(GameId::Clans)))
            .header("leaderboardType", platform::entryAt(clanPeriods, query.clanPeriod));
    default:
        return core::readLeaderboard(gameOf(query.board).value(), query.date, profileId, listedPlaces);
    }
}

std::optional<Standings> standingsOf(Board board, const core::Reply &reply, int profileId,
                                     const core::ChatFilter &filter)
{
    const wire::Json &list = board == Board::Likes ? reply.json() : wire::member(reply.json(), "topPlayers");
    // Tested before parsing, so that a reply of another shape becomes nullopt and not an empty
    // board.
    if (!list.is_array())
        return std::nullopt;
    if (board == Board::Likes)
        return likeStandings(list, filter);
    if (board == Board::Clans)
        return clanStandings(list, filter);

    const auto read = reply.as<core::LeaderboardReply>();
    Standings standings{core::boardRows(read.topPlayers, profileId, filter)};
    // The inventory reply holds the own place as an object that may be absent. The others give a
    // rank, and with a rank of 0 own stays empty.
    if (board == Board::Inventory)
        standings.own = wire::fromJson<std::optional<OwnPlace>>(wire::member(reply.json(), "currentUser"));
    else if (read.myRank > 0)
        standings.own = OwnPlace{read.myRank, read.myScore};
    return standings;
}

} // namespace tournaments
