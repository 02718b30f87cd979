/*
 * Lists the public rooms and tells a room's kind from marks in its name.
 */
#pragma once

#include <array>
#include <string_view>

namespace wire {

enum class RoomKind { Public, Private, Clan };

inline constexpr std::array<const char *, 8> publicRooms{"public_room1", "public_room2", "public_room3",
                                                         "public_room4", "public_room5", "public_room6",
                                                         "public_room7", "public_room8"};

/// The length of a room's history.
inline constexpr int keptMessages = 100;

constexpr RoomKind kindOfRoom(std::string_view name)
{
    // The marks may stand anywhere in the name, and "PR_" wins when both occur. A name with
    // neither counts as public, listed or not.
    if (name.find("PR_") != name.npos)
        return RoomKind::Private;
    return name.find("GameRoom_") != name.npos ? RoomKind::Clan : RoomKind::Public;
}

} // namespace wire
