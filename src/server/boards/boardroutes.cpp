/*
 * Ranks players and clans from the scores table and players by inventory totals, pays the daily
 * podium, and deletes old scores. In scores, owner_id is a clan for the game Clans and a profile
 * for the games listed with players, so each query must join the matching table. Days are compared
 * as the text that formatDate writes, so that text must sort in date order.
 */
#include "server/routes.h"
#include "wire/capped.h"
#include "wire/podium.h"

#include <climits>

using std::chrono::days;
using wire::Json;

namespace server {

namespace {

constexpr int maxListed = 100;

enum Game { Tournament = 1, Axe = 2, ClanMembers = 4, Clans = 5 };

// A literal, to be joined to the statements that list players.
#define PLAYER_COLUMNS                                                                                       \
    "id AS tblProfile_ID, name AS tblProfile_UserName, level AS tblProfile_Level, "                          \
    "avatar AS tblProfile_AvatarID, picture AS tblProfile_Pic, invite_code AS tblProfile_ReferralCode "

int listedCount(const Call &call)
{
    // Bounds the rows a caller can ask for; a negative count becomes 0, which SQLite would
    // otherwise take as no limit.
    return std::clamp(call.numberParameter("count"), 0, maxListed);
}

wire::Time requireDate(std::string_view text)
{
    const auto date = wire::parseDate(text);
    require(date.has_value());
    return *date;
}

Answer playerBoard(const Call &call)
{
    const int game = call.numberHeader("tblgameid");
    const int me = call.numberHeader("tblprofile_id");
    const std::string day = wire::formatDate(requireDate(call.request.header("tbldate")));
    // Clan scores are refused here, as their owner ids would be joined to unrelated profiles.
    require(game != Clans && call.request.header("leaderboardtype") == "daily");

    // The rank is one, plus the higher scores, plus equal scores with a lower owner id, which
    // matches the order of the list below. With 50 for id 7 and 40 for ids 3 and 9, id 9 gets 1 +
    // 1 + 1 = 3.
    const Json own = call.db.row(
        "SELECT score, 1 + (SELECT count(*) FROM scores WHERE game = ?1 AND day = ?2 AND score > me.score)"
        " + (SELECT count(*) FROM scores WHERE game = ?1 AND day = ?2 AND score = me.score AND owner_id < ?3)"
        " AS rank FROM scores AS me WHERE game = ?1 AND day = ?2 AND owner_id = ?3",
        game, day, me);
    const Json top = call.db.rows("SELECT score AS totalScore, " PLAYER_COLUMNS
                                  "FROM scores JOIN profiles ON id = owner_id WHERE game = ? AND day = ? "
                                  "ORDER BY score DESC, owner_id LIMIT ?",
                                  game, day, listedCount(call));
    return Json{{"myRank", wire::toInt(wire::member(own, "rank"))},
                {"myScore", wire::toInt(wire::member(own, "score"))},
                {"topPlayers", top}};
}

Answer inventoryBoard(const Call &call)
{
    // Uses the same tie rule as playerBoard. A player whose total is 0 has no rank, just as the
    // list leaves them out.
    const Json own = call.db.row(
        "SELECT 1 + (SELECT count(*) FROM inventory_totals WHERE total > me.total)"
        " + (SELECT count(*) FROM inventory_totals WHERE total = me.total AND profile_id < ?1) AS rank,"
        " total AS totalScore FROM inventory_totals AS me WHERE profile_id = ?1 AND total > 0",
        call.numberHeader("tblprofile_id"));
    const Json top = call.db.rows("SELECT total AS totalScore, " PLAYER_COLUMNS
                                  "FROM inventory_totals JOIN profiles ON id = profile_id WHERE total > 0 "
                                  "ORDER BY total DESC, profile_id LIMIT ?",
                                  listedCount(call));
    return Json{{"currentUser", own}, {"topPlayers", top}};
}

Answer clanBoard(const Call &call)
{
    static const std::map<std::string, int> periods{{"daily", 1}, {"weekly", 7}, {"monthly", 30}};
    const auto period = periods.find(call.request.header("leaderboardtype"));
    require(period != periods.end());
    const wire::Time last = requireDate(call.request.header("tbldate"));

    // Both ends of the range count, hence the period less one: a week ending on the 10th starts on
    // the 4th. Each sum is capped at the largest int before sorting, so clans above the cap tie
    // and are ordered by id.
    const Json top =
        call.db.rows("SELECT name AS tblGameRoom_Name, min(sum(score), 2147483647) AS totalScore,"
                     " level AS tblGameRoom_Level, picture AS tblGameRoom_RoomPic"
                     " FROM scores JOIN clans ON id = scores.owner_id WHERE game = ? AND day BETWEEN ? AND ?"
                     " GROUP BY id ORDER BY totalScore DESC, id LIMIT ?",
                     int(Clans), wire::formatDate(last - days(period->second - 1)), wire::formatDate(last),
                     listedCount(call));
    return Json{{"topPlayers", top}};
}

// Pays the winners of the day before the given date, once per game and day, whichever player asks
// first.
Answer payPodium(const Call &call)
{
    const int game = call.number("tblGameId");
    const wire::Time date = requireDate(call.text("tblDate", 32));
    require(game == Tournament || game == Axe || game == ClanMembers);
    // The date must have begun by local time, so that the day being paid for is over: the 10th
    // pays for the 9th.
    require(date <= call.clock.localTime(), wire::code::timeStillRemaining);

    const std::string day = wire::formatDate(date - days(1));
    const Json winners = call.db.rows(
        "SELECT owner_id FROM scores WHERE game = ? AND day = ? ORDER BY score DESC, owner_id LIMIT ?", game,
        day, wire::podiumPrizes.size());
    // Checked before the day is marked as paid, so that a day without scores is not used up.
    require(!winners.empty(), wire::code::itemNotFound);
    // INSERT OR IGNORE adds a row only the first time, so a repeated request changes 0 rows and
    // stops before any prize.
    require(call.db.run("INSERT OR IGNORE INTO paid_podiums VALUES (?, ?)", game, day) == 1,
            wire::code::alreadyExists);

    bool whole = true;
    for (std::size_t place = 0; place < winners.size(); ++place) {
        const int asked = call.number("tblScoreP" + std::to_string(place + 1));
        require(asked > 0);
        const int winner = wire::toInt(winners[place]["owner_id"]);
        // The request can lower a prize but not raise it above the table. The LIMIT above keeps
        // place within that table.
        const int prize = std::min(asked, wire::podiumPrizes[place]);
        // Must read the balance before the update below adds to it. One winner whose prize does
        // not fit makes whole false for the entire answer.
        whole &=
            wire::fits(wire::toInt(call.db.value("SELECT plus FROM profiles WHERE id = ?", winner)), prize);
        // SQLite adds in 64 bits, so the sum is capped at INT_MAX without overflowing first.
        call.db.run("UPDATE profiles SET plus = min(plus + ?, ?) WHERE id = ?", prize, INT_MAX, winner);
    }
    return increased(whole);
}

Answer deleteBeforeDate(const Call &call)
{
    // The given day itself is kept; only earlier ones go, and only for the one game.
    call.db.run("DELETE FROM scores WHERE game = ? AND day < ?", call.numberHeader("tblgameid"),
                wire::formatDate(requireDate(call.request.header("tbldate"))));
    return success();
}

} // namespace

void addBoardRoutes(Router &router)
{
    router.add({
        {"GET", "Profile/Leaderboard", Access::Player, Body::None, playerBoard, true},
        {"GET", "Profile/GetTopInventory", Access::Player, Body::None, inventoryBoard, true},
        {"GET", "GameRoom/LeaderboardClan", Access::Player, Body::None, clanBoard, true},
        {"POST", "Profile/Leaderboard/Setreward", Access::Player, Body::Signed, payPodium},
        {"DELETE", "Profile/Leaderboard/DeleteBeforeDate", Access::Administrator, Body::None,
         deleteBeforeDate},
    });
}

} // namespace server
