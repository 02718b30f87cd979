/*
 * Serves the clan endpoints: handlers read the request through Call, refuse with require, run SQL
 * on clans and clan_members, and return rows or a success answer. Two rules span them. A player is
 * in one clan at most, which insert and join check through clanOf before they write a member row.
 * A clan's owner is also a member, since insert adds that row and leave refuses the owner.
 */
#include "server/routes.h"
#include "wire/capped.h"
#include "wire/crypto.h"
#include "wire/namekey.h"

#include <algorithm>
#include <cctype>
#include <climits>

using wire::Json;

namespace server {

namespace {

// Written into the row of a new clan. join compares with the stored value, so a change here leaves
// existing clans as they are.
constexpr int capacity = 8;
constexpr int maxListed = 100;
constexpr std::size_t maxNameLength = 64;

// A macro, so that it joins the string literals around it. It needs clans under the alias c, and
// its trailing space keeps it apart from a FROM that follows directly. The inner m hides the m of
// an outer join, so the count covers the whole clan.
#define CLAN_COLUMNS                                                                                         \
    "c.id AS roomID, owner_id AS profileID, name AS roomName, room_name AS socketRoomName, "                 \
    "invite_code AS invitationCode, "                                                                        \
    "(SELECT count(*) FROM clan_members m WHERE m.clan_id = c.id) AS memberCount, picture AS roomPic, "      \
    "level AS roomLevel, capacity AS roomCapacity "

/// The letters of a name, as the game counts them: white space left out.
std::size_t lettersOf(std::string_view name)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a character counts
    // once. "é a" is C3 A9 20 61: C3 and 61 count, A9 and the space do not, which gives 2. The
    // unsigned type matters, as isspace is undefined for negative values other than EOF.
    return std::ranges::count_if(
        name, [](unsigned char byte) { return (byte & 0xC0) != 0x80 && !std::isspace(byte); });
}

/// The one clan that a player belongs to, or null.
Json clanOf(const Call &call, int profileId)
{
    return call.db.value("SELECT clan_id FROM clan_members WHERE profile_id = ?", profileId);
}

void requireMember(const Call &call, int clanId)
{
    require(call.db.exists("SELECT 1 FROM clan_members WHERE clan_id = ? AND profile_id = ?", clanId,
                           call.caller.id),
            wire::code::tokenNotValid);
}

Answer myRooms(const Call &call)
{
    return call.db.rows("SELECT " CLAN_COLUMNS "FROM clans c JOIN clan_members m ON m.clan_id = c.id "
                        "WHERE m.profile_id = ? ORDER BY c.id",
                        call.numberParameter("id"));
}

Answer publicRooms(const Call &call)
{
    // typefilter picks the order by position, so 2 lists the clans with the most members first and
    // 3 those with the most free places. The id at the end settles ties, which would otherwise
    // have no fixed order from page to page.
    static const char *const orders[] = {
        "c.id DESC",
        "level DESC, c.id DESC",
        "memberCount DESC, c.id DESC",
        "capacity - memberCount DESC, c.id DESC",
    };
    const int filter = call.numberParameter("typefilter");
    require(filter >= 0 && filter < int(std::size(orders)));
    const int start = std::max(0, call.numberParameter("StartIndex"));
    // SQLite takes a negative LIMIT as no limit, so the lower bound matters as much as the upper:
    // -1 becomes 0 and 500 becomes 100.
    const int count = std::clamp(call.numberParameter("count"), 0, maxListed);

    const std::string sql = std::string("SELECT " CLAN_COLUMNS ", EXISTS (SELECT 1 FROM clan_members m "
                                        "WHERE m.clan_id = c.id AND m.profile_id = ?) AS isMember "
                                        "FROM clans c WHERE kind = ? AND name <> '' ORDER BY ") +
                            orders[filter] + " LIMIT ? OFFSET ?";
    Json rows =
        call.db.rows(sql.c_str(), call.caller.id, call.numberParameter("gameRoom_Type"), count, start);
    // EXISTS gives 0 or 1 in SQLite; the reply carries true or false.
    for (Json &row : rows)
        row["isMember"] = row["isMember"] == 1;
    return rows;
}

Answer insert(const Call &call)
{
    call.requireOwner(call.number("tblGameRoom_tblProfile_ID"));
    const std::string name(wire::trimmed(call.text("tblGameRoom_Name", maxNameLength)));
    // Counted after trimming and without inner white space: "a b" has two letters and is refused.
    require(lettersOf(name) >= 3 && lettersOf(name) <= 15 && wire::holdsVisibleLetter(name));
    require(clanOf(call, call.caller.id).is_null(), wire::code::duplicateUserName);
    // One that only looks the same is taken too, and the same name as the unique index compares it, even
    // where a stale key misses it.
    require(!call.db.exists(
                "SELECT 1 FROM clans WHERE (name_key = name_key(?1) OR caseless_key = caseless_key(?1) OR "
                "name = ?1 COLLATE NOCASE) AND name <> ''",
                name),
            wire::code::alreadyExists);

    // A plain ? takes the number after the highest so far, so those after ?3 are 4 to 7: picture,
    // capacity, kind and invite code. Moving an argument or a placeholder shifts them.
    const int clan = call.db.insert("INSERT INTO clans (owner_id, room_name, name, name_key, caseless_key, "
                                    "picture, level, capacity, kind, invite_code) "
                                    "VALUES (?, ?, ?3, name_key(?3), caseless_key(?3), ?, 1, ?, ?, ?)",
                                    call.caller.id, "GameRoom_" + wire::toHex(wire::randomBytes(8)), name,
                                    call.number("tblGameRoom_RoomPic", 0, 255), capacity,
                                    call.number("tbltblGameRoom_Type"), wire::toHex(wire::randomBytes(3)));
    // Without this row clanOf would find no clan for the owner, and the new clan would count no
    // members.
    call.db.run("INSERT INTO clan_members (clan_id, profile_id) VALUES (?, ?)", clan, call.caller.id);
    return success();
}

Answer join(const Call &call)
{
    call.requireOwner(call.number("tblGameRoomJoin_tblProfile_ID"));
    const int clan = call.number("tblGameRoom_ID");
    const Json stored = call.db.row("SELECT capacity, (SELECT count(*) FROM clan_members WHERE clan_id = ?1) "
                                    "AS members FROM clans WHERE id = ?1",
                                    clan);
    require(!stored.is_null(), wire::code::itemNotFound);
    require(clanOf(call, call.caller.id).is_null(), wire::code::duplicateUserName);
    // With 8 places, a clan of 7 still takes one more and a clan of 8 refuses.
    require(stored["members"] < stored["capacity"], wire::code::enoughExist);
    call.db.run("INSERT INTO clan_members (clan_id, profile_id) VALUES (?, ?)", clan, call.caller.id);
    return success();
}

Answer leave(const Call &call)
{
    const int clan = call.number("tblGameRoom_ID");
    const int leaving = call.number("tblGameRoom_tblProfile_ID");
    const Json owner = call.db.value("SELECT owner_id FROM clans WHERE id = ?", clan);
    require(!owner.is_null(), wire::code::itemNotFound);
    // The owner deletes the clan instead.
    require(owner != leaving);
    // The owner may remove another member; other callers may take out only themselves.
    if (owner != call.caller.id)
        call.requireOwner(leaving);
    // No deleted row means that the player was not in this clan.
    require(call.db.run("DELETE FROM clan_members WHERE clan_id = ? AND profile_id = ?", clan, leaving) == 1,
            wire::code::itemNotFound);
    return success();
}

Answer erase(const Call &call)
{
    const int clan = call.number("tblGameRoom_ID");
    const Json owner = call.db.value("SELECT owner_id FROM clans WHERE id = ?", clan);
    require(!owner.is_null(), wire::code::itemNotFound);
    call.requireOwner(owner.get<int>());
    call.db.run("DELETE FROM clans WHERE id = ?", clan);
    return success();
}

Answer members(const Call &call)
{
    const int clan = call.numberParameter("id");
    const Json owner = call.db.value("SELECT owner_id FROM clans WHERE id = ?", clan);
    require(!owner.is_null(), wire::code::itemNotFound);
    // The owner sorts first, as isAdmin is 1 for that row, and then come the highest scores.
    // Members who are absent from listed_players drop out through the join.
    const Json rows = call.db.rows(R"(
        SELECT name AS userName, supporter_tier AS hami, avatar AS avatarID,
               iif(picture = 'no', '', picture) AS pic, level, (p.id = ?2) AS isAdmin, p.id AS profileID, score
        FROM clan_members m JOIN listed_players p ON p.id = m.profile_id
        WHERE m.clan_id = ?1 ORDER BY isAdmin DESC, score DESC, p.id)",
                                   clan, owner.get<int>());
    return Json{{"admin", {{"profileID", owner}}}, {"members", rows}};
}

/// The points of one feeding, for the member's row in the clan's list.
Answer addScore(const Call &call)
{
    call.requireOwner(call.numberHeader("profileid"));
    const int score = call.numberHeader("score");
    require(score >= 0);
    const Json before = call.db.value("SELECT score FROM clan_members WHERE profile_id = ?", call.caller.id);
    require(!before.is_null(), wire::code::itemNotFound);
    // SQLite adds in 64 bits, so the sum does not wrap before min cuts it: INT_MAX - 5 plus 10 is
    // stored as INT_MAX. The reply is worked out from the score read before this update.
    call.db.run("UPDATE clan_members SET score = min(score + ?, ?) WHERE profile_id = ?", score, INT_MAX,
                call.caller.id);
    return increased(wire::fits(wire::toInt(before), score));
}

// Open to members of the clan, not just its owner; one call adds at most one level.
Answer levelUp(const Call &call)
{
    call.requireOwner(call.number("Profile_ID"));
    const int clan = call.number("GameRoom_ID");
    requireMember(call, clan);
    const int levels = call.number("GameRoom_Level", 0, 1);
    // Must be read before the update, or the added level would be counted twice.
    const bool whole =
        wire::fits(wire::toInt(call.db.value("SELECT level FROM clans WHERE id = ?", clan)), levels);
    call.db.run("UPDATE clans SET level = min(level + ?, ?) WHERE id = ?", levels, INT_MAX, clan);
    return increased(whole);
}

} // namespace

void addClanRoutes(Router &router)
{
    router.add({
        {"GET", "GameRoom/GetMyRooms/{id}", Access::Player, Body::None, myRooms, true},
        {"GET", "GameRoom/GetPublicRooms", Access::Player, Body::None, publicRooms, true},
        {"POST", "GameRoom/Insert", Access::Player, Body::Signed, insert},
        {"POST", "GameRoom/JoinGameInsert", Access::Player, Body::Signed, join},
        {"DELETE", "GameRoom/LeavGame", Access::Player, Body::Signed, leave},
        {"DELETE", "GameRoom/DeleteRoom", Access::Player, Body::Signed, erase},
        {"GET", "GameRoom/membersclan/{id}", Access::Player, Body::None, members},
        {"POST", "GameRoom/Update", Access::Player, Body::None, addScore},
        {"POST", "GameRoom/levelup", Access::Player, Body::Signed, levelUp},
    });
}

} // namespace server
