#include "server/routes.h"

#include <climits>

namespace server {

namespace {

constexpr int lastGame = 6;
constexpr int clansGame = 5;

/// The day of a date that may be followed by a time.
std::string dayOf(const Call &call)
{
    const std::string date = call.text("tblDate", 40);
    const std::string day = date.substr(0, date.find('T'));
    require(wire::parseDate(day).has_value());
    return day;
}

Answer increasePlus(const Call &call)
{
    call.requireOwner(call.number("tblProfile_ID"));
    call.db.run("UPDATE profiles SET plus = min(plus + ?, ?) WHERE id = ?",
                call.number("PlusAmount", 1, INT_MAX), INT_MAX, call.caller.id);
    return success();
}

Answer insertScore(const Call &call)
{
    const int game = call.number("tblGameId", 1, lastGame);
    const int owner = call.number("tblProfile_ID");
    if (game == clansGame) {
        require(call.db.exists("SELECT 1 FROM clan_members WHERE clan_id = ? AND profile_id = ?", owner,
                               call.caller.id),
                wire::code::tokenNotValid);
    } else {
        call.requireOwner(owner);
    }
    call.db.run("INSERT INTO scores (game, day, owner_id, score) VALUES (?, ?, ?, ?) "
                "ON CONFLICT DO UPDATE SET score = min(score + excluded.score, ?)",
                game, dayOf(call), owner, call.number("tblScore", 0, INT_MAX), INT_MAX);
    return success();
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
