/*
 * Adds to a profile's plus balance and to the daily score of a player or a clan. Both handlers
 * check who owns the target, read the old value, then let SQL add and cap at INT_MAX. They run
 * inside the transaction that Router opens, so no other writer comes between the read and the
 * update.
 */
#include "server/routes.h"

#include "wire/capped.h"

#include <climits>

using wire::Json;

namespace server {

namespace {

constexpr int lastGame = 6;
constexpr int clansGame = 5;

/// The day of a date that may be followed by a time.
std::string dayOf(const Call &call)
{
    const std::string date = call.text("tblDate", 40);
    // Without a 'T', find gives npos and the whole text is taken as the day.
    const std::string day = date.substr(0, date.find('T'));
    require(wire::parseDate(day).has_value());
    return day;
}

Answer increasePlus(const Call &call)
{
    call.requireOwner(call.number("tblProfile_ID"));
    const int amount = call.number("PlusAmount", 1, INT_MAX);
    // Decided before the update, since the capped balance no longer shows a loss: 2147483600 plus
    // 100 is stored as 2147483647, and 53 are dropped.
    const bool whole = wire::fits(
        wire::toInt(call.db.value("SELECT plus FROM profiles WHERE id = ?", call.caller.id)), amount);
    call.db.run("UPDATE profiles SET plus = min(plus + ?, ?) WHERE id = ?", amount, INT_MAX, call.caller.id);
    // The balance, so that the game shows what it really holds.
    return increased(whole, {{"tblProfile_Plus",
                              call.db.value("SELECT plus FROM profiles WHERE id = ?", call.caller.id)}});
}

Answer insertScore(const Call &call)
{
    const int game = call.number("tblGameId", 1, lastGame);
    const int owner = call.number("tblProfile_ID");
    // In this game the owner id is a clan's, so membership is checked instead of identity.
    if (game == clansGame) {
        require(call.db.exists("SELECT 1 FROM clan_members WHERE clan_id = ? AND profile_id = ?", owner,
                               call.caller.id),
                wire::code::tokenNotValid);
    } else {
        call.requireOwner(owner);
    }
    const std::string day = dayOf(call);
    const int score = call.number("tblScore", 0, INT_MAX);
    const Json before = call.db.value("SELECT score FROM scores WHERE game = ? AND day = ? AND owner_id = ?",
                                      game, day, owner);
    // A bare `score` is the stored one and `excluded.score` the new one, so 40 followed by 25 on
    // the same day makes 65.
    call.db.run("INSERT INTO scores (game, day, owner_id, score) VALUES (?, ?, ?, ?) "
                "ON CONFLICT DO UPDATE SET score = min(score + excluded.score, ?)",
                game, day, owner, score, INT_MAX);
    return increased(wire::fits(wire::toInt(before), score));
}

} // namespace

void addRewardRoutes(Router &router)
{
    router.add({
        {"POST", "Profile/IncreasePlus", Access::Player, Body::Signed, increasePlus},
        {"POST", "Profile/Leaderboard/Insert", Access::Player, Body::Signed, insertScore},
    });
}

} // namespace server
