/*
 * Works out what a caller may do in a room from the kind of its name and, for private and clan
 * rooms, from the friendship or clan that has that room. The tables are read anew for each
 * question, so a change there counts from the next one. A name that is of neither kind nor in the
 * public list gives no rights.
 */
#include "server/hubs/chat/roomrights.h"

#include "server/accounts/accounts.h"
#include "server/storage/database.h"
#include "wire/hub/roomnames.h"

namespace server {

namespace {

/// The game ends a friendship or a clan first and deletes its room afterwards, when nobody owns it.
constexpr RoomRights orphaned{.mayClear = true};

RoomRights inPrivateRoom(Database &db, const std::string &room, const Caller &caller)
{
    // Yields 1 for either friend, 0 for an outsider, and null without an accepted friendship, so a
    // request still pending counts as orphaned.
    const wire::Json isFriend =
        db.value("SELECT ? IN (sender_id, receiver_id) FROM friendships WHERE room_name = ? AND is_accepted",
                 caller.id, room);
    if (isFriend.is_null())
        return orphaned;
    return isFriend == 1 ? RoomRights{true, true, true}
                         : RoomRights{.mayDeleteAnyMessage = caller.isAdministrator};
}

RoomRights inClanRoom(Database &db, const std::string &room, const Caller &caller)
{
    const wire::Json owner = db.value("SELECT owner_id FROM clans WHERE room_name = ?", room);
    // Being an administrator does not allow clearing a clan's room; only owning the clan does.
    return owner.is_null() ? orphaned : RoomRights{true, owner == caller.id, caller.isAdministrator};
}

} // namespace

RoomRights rightsIn(Database &db, const std::string &room, const Caller &caller)
{
    const wire::RoomKind kind = wire::kindOfRoom(room);
    if (kind == wire::RoomKind::Private)
        return inPrivateRoom(db, room, caller);
    if (kind == wire::RoomKind::Clan)
        return inClanRoom(db, room, caller);
    if (std::ranges::find(wire::publicRooms, room) == wire::publicRooms.end())
        return {};
    return {true, caller.isAdministrator, caller.isAdministrator};
}

} // namespace server
