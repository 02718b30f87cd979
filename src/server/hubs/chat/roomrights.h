#pragma once

#include <string>

namespace server {

class Database;
struct Caller;

/// What one account may do in one room.
struct RoomRights {
    bool mayEnter = false;
    bool mayClear = false;
    bool mayDeleteAnyMessage = false;
};

RoomRights rightsIn(Database &db, const std::string &room, const Caller &caller);

} // namespace server
