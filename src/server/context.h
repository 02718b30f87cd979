#pragma once

#include "server/clock.h"
#include "server/config.h"
#include "server/storage/database.h"

namespace server {

class Accounts;
class EventLoop;
class IdTokens;

/// What every route works with. All of it is used from the server's one thread.
struct Context {
    const Config &config;
    const Clock &clock;
    EventLoop &loop;
    Database &db;
    Accounts &accounts;
    IdTokens &idTokens;
    const std::string &publicUrl; ///< Ends with "/".
};

} // namespace server
