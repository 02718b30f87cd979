/*
 * Runs friend requests from asking to ending. Two players share one row in friendships: insert
 * makes it pending, accept sets is_accepted, and erase removes it in either state. Lookups match
 * both directions, and statuses are worded from the caller's side. The pair's room name is made
 * with the request, but allRequests leaves it empty until the request is accepted.
 */
#include "server/extrainfo/extrainfo.h"
#include "server/routes.h"
#include "wire/crypto.h"

using wire::Json;

namespace server {

namespace {

// When 5 has asked 9, player 5 reads 'pend' and player 9 reads 'pendme'. Null means that neither
// has asked the other, which insert relies on to keep a second row out.
Json relationWith(const Call &call, int other)
{
    return call.db.row(R"(
        SELECT id AS tblFriendShip_ID,
               iif(is_accepted, 'accept', iif(sender_id = ?1, 'pend', 'pendme')) AS tblFriendShip_RequestStatus
        FROM friendships
        WHERE (sender_id = ?1 AND receiver_id = ?2) OR (sender_id = ?2 AND receiver_id = ?1))",
                       call.caller.id, other);
}

Answer requestInfo(const Call &call)
{
    call.requireOwner(call.numberParameter("asker"));
    return relationWith(call, call.numberParameter("other"));
}

Answer insert(const Call &call)
{
    call.requireOwner(call.number("tblFriendShip_SenderID"));
    const int receiver = call.number("tblFriendShip_ReceiverID");
    require(receiver != call.caller.id);
    require(call.accounts.isPlayer(receiver), wire::code::itemNotFound);
    require(relationWith(call, receiver).is_null(), wire::code::alreadyExists);
    // The entry locks by being there; its text is not looked at.
    require(!readExtraInfo(call.db, receiver, "LockRequestFrens"));

    call.db.run("INSERT INTO friendships (sender_id, receiver_id, room_name) VALUES (?, ?, ?)",
                call.caller.id, receiver, "PR_" + wire::toHex(wire::randomBytes(12)));
    return success();
}

Answer allRequests(const Call &call)
{
    call.requireOwner(call.numberHeader("senderid"));
    const std::string status = call.parameter("status");
    require(status == "accept" || status == "pend");
    // The join takes the other side of the row as p. Status "pend" lists requests in both
    // directions, and as 'pendme' sorts after 'pend', the descending order puts the received ones
    // first.
    return withoutEndedVipPlans(call.db.rows(R"(
        SELECT f.id AS tblFriendShip_ID, p.id AS tblProfile_ID, name AS tblProfile_UserName,
               avatar AS tblProfile_AvatarID, iif(is_accepted, room_name, '') AS tblFriendShip_RoomName,
               iif(is_accepted, 'accept', iif(sender_id = ?1, 'pend', 'pendme')) AS tblRequest_Status,
               invite_code AS tblReferralCode, level AS tblLevel, picture AS tblPic,
               supporter_tier AS tblhami_Index, vip_plan AS vip_Type, vip_time AS vip_Time
        FROM friendships f JOIN listed_players p ON p.id = iif(sender_id = ?1, receiver_id, sender_id)
        WHERE (sender_id = ?1 OR receiver_id = ?1) AND is_accepted = ?2
        ORDER BY tblRequest_Status DESC, f.id DESC)",
                                             call.caller.id, status == "accept"),
                                call.clock.localTime());
}

/// Nobody else learns so much as that it exists.
Json ownFriendship(const Call &call, int id)
{
    Json friendship = call.db.row("SELECT receiver_id, is_accepted FROM friendships "
                                  "WHERE id = ? AND ? IN (sender_id, receiver_id)",
                                  id, call.caller.id);
    require(!friendship.is_null(), wire::code::itemNotFound);
    return friendship;
}

Answer accept(const Call &call)
{
    const int id = call.numberParameter("id");
    const Json friendship = ownFriendship(call, id);
    require(friendship["is_accepted"] == 0, wire::code::alreadyExists);
    // The sender cannot accept on the receiver's behalf.
    call.requireOwner(friendship["receiver_id"]);
    call.db.run("UPDATE friendships SET is_accepted = 1 WHERE id = ?", id);
    return success();
}

Answer erase(const Call &call)
{
    const int id = call.number("tblFriendShip_ID");
    // Called for its refusal: either side may delete, while a third player gets itemNotFound.
    ownFriendship(call, id);
    // The refused side is told after the request is gone, which the notices hub checks against this.
    call.db.run("INSERT OR REPLACE INTO refused_requests (requester_id, refuser_id, refused_at) "
                "SELECT sender_id, receiver_id, ? FROM friendships WHERE id = ? AND receiver_id = ? "
                "AND NOT is_accepted",
                call.clock.seconds(), id, call.caller.id);
    // Has to follow the insert above, which reads this row. That insert adds nothing when the
    // sender withdraws the request or when it was already accepted.
    call.db.run("DELETE FROM friendships WHERE id = ?", id);
    return success();
}

} // namespace

void addFriendRoutes(Router &router)
{
    router.add({
        {"GET", "ChatRequest/RequestInfo/{asker}/{other}", Access::Player, Body::None, requestInfo, true},
        {"GET", "ChatRequest/AllRequest/{status}", Access::Player, Body::None, allRequests, true},
        {"POST", "ChatRequest/Insert", Access::Player, Body::Plain, insert},
        {"PUT", "ChatRequest/Accept/{id}", Access::Player, Body::None, accept},
        {"DELETE", "ChatRequest/Delete", Access::Player, Body::Signed, erase},
    });
}

} // namespace server
