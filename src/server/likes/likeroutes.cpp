/*
 * Answers the requests about likes between players: toggling one, a player's count, the lists of
 * both directions and the ranking. The first three check through requireOwner that the player
 * named as asking is the caller. toggle writes only the likes table, while the counts shown come
 * from like_count in profiles, which no handler here writes.
 */
#include "server/routes.h"

using wire::Json;

namespace server {

namespace {

constexpr int maxRows = 100;

bool likes(Database &db, int liker, int liked)
{
    return db.exists("SELECT 1 FROM likes WHERE liker_id = ? AND liked_id = ?", liker, liked);
}

Answer toggle(const Call &call)
{
    call.requireOwner(call.number("tblProfileLike_LikerProfileID"));
    const int liked = call.number("tblProfileLike_LikedUserProfileID");
    // Nobody can like their own profile.
    require(liked != call.caller.id);
    require(call.accounts.isPlayer(liked), wire::code::itemNotFound);

    // Here that code is no refusal: it says that the like was taken back.
    if (call.db.run("DELETE FROM likes WHERE liker_id = ? AND liked_id = ?", call.caller.id, liked) > 0)
        return Json{{"errorCode", wire::code::alreadyExists}};
    // Reached only when the delete removed no row, so a pair of players is not entered twice.
    call.db.run("INSERT INTO likes (liker_id, liked_id) VALUES (?, ?)", call.caller.id, liked);
    return success();
}

Answer likeCount(const Call &call)
{
    call.requireOwner(call.numberParameter("asker"));
    const int shown = call.numberParameter("shown");
    require(call.accounts.isPlayer(shown), wire::code::itemNotFound);

    // lastSeen is an age in seconds: at 1000, a last_seen of 940 gives 60. One of 1005 gives 0
    // rather than -5.
    Json reply = call.db.row(
        "SELECT like_count AS likeCount, max(0, ? - last_seen) AS lastSeen FROM profiles WHERE id = ?",
        call.clock.seconds(), shown);
    reply["profileIsLiked"] = likes(call.db, call.caller.id, shown);
    return reply;
}

Answer likeUsers(const Call &call)
{
    call.requireOwner(call.numberParameter("asker"));
    const std::string list = call.parameter("list");
    // 64 bits wide, so that the offset below cannot overflow for a huge page number. Page 3 of
    // size 20 skips 40 rows.
    const std::int64_t page = call.numberParameter("page");
    const int size = call.numberParameter("size");
    require((list == "iliked" || list == "likedme") && page >= 1 && size >= 1 && size <= maxRows);

    // One of the two is 0, which matches nobody.
    const int liker = list == "iliked" ? call.caller.id : 0;
    const int liked = list == "likedme" ? call.caller.id : 0;
    // ?1 also picks the side to show. For caller 7, "iliked" binds 7 and 0 and joins the liked
    // players; "likedme" binds 0 and 7, and as 0 is false it joins the likers.
    Json items = call.db.rows(R"(
        SELECT p.id AS tblProfile_ID, name AS tblProfile_UserName, level AS tblProfile_Level,
               avatar AS tblProfile_AvatarID, picture AS tblProfile_Pic
        FROM likes JOIN profiles p ON p.id = iif(?1, liked_id, liker_id)
        WHERE liker_id = ?1 OR liked_id = ?2 ORDER BY likes.id DESC LIMIT ?3 OFFSET ?4)",
                              liker, liked, size, (page - 1) * size);
    for (Json &item : items)
        item["iLikedThem"] = likes(call.db, call.caller.id, item["tblProfile_ID"]);

    // Counts the whole list, not just this page.
    const Json total =
        call.db.value("SELECT count(*) FROM likes WHERE liker_id = ? OR liked_id = ?", liker, liked);
    return Json{{"items", items}, {"totalCount", total}};
}

Answer topLikers(const Call &call)
{
    // The count is clamped, not refused: 500 gives 100 rows and -1 gives none, whereas SQLite
    // takes a negative LIMIT as no limit. Equal counts are ordered by id, which keeps the ranking
    // stable.
    return call.db.rows(R"(
        SELECT id AS tblProfile_ID, name AS tblProfile_UserName, like_count AS likeCount,
               level AS tblProfile_Level, avatar AS tblProfile_AvatarID, picture AS tblProfile_Pic,
               invite_code AS tblProfile_ReferralCode
        FROM profiles WHERE like_count > 0 AND NOT is_banned ORDER BY like_count DESC, id LIMIT ?)",
                        std::clamp(call.numberParameter("count"), 0, maxRows));
}

} // namespace

void addLikeRoutes(Router &router)
{
    router.add({
        {"POST", "ProfileLike/InsertNew", Access::Player, Body::Signed, toggle},
        {"GET", "ProfileLike/GetLikeCount/{asker}/{shown}", Access::Player, Body::None, likeCount, true},
        {"GET", "ProfileLike/GetLikeUsers/{asker}/{list}/{page}/{size}", Access::Player, Body::None,
         likeUsers, true},
        {"GET", "ProfileLike/GetTopLikers", Access::Player, Body::None, topLikers, true},
    });
}

} // namespace server
