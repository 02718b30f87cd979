/*
 * Stores a chat block as the second at which it ends, so blocks run out by the clock alone and no
 * job has to lift them. The routes show, lift and set blocks, and maySpeak combines them with
 * bans.
 */
#include "server/blocks/blocks.h"

#include "server/routes.h"

namespace server {

namespace {

Answer status(const Call &call)
{
    call.requireOwner(call.numberParameter("id"));
    if (call.caller.isBanned)
        return wire::Json{{"remainingTime", 0}, {"status", "banned"}};
    // A block that has run out but still has its row reports "block" with 0 seconds; "ok" means
    // there is no row.
    const auto remaining = remainingBlock(call, call.caller.id);
    return wire::Json{{"remainingTime", remaining.value_or(0)}, {"status", remaining ? "block" : "ok"}};
}

/// A player may lift their own block: the game takes its price in coins.
Answer unblock(const Call &call)
{
    call.requireOwner(call.numberParameter("id"));
    call.db.run("DELETE FROM blocks WHERE profile_id = ?", call.caller.id);
    return success();
}

Answer insert(const Call &call)
{
    const int id = call.number("tblBlockUser_tblProfile_ID");
    // This also refuses the shared global profile.
    require(call.accounts.isPlayer(id), wire::code::itemNotFound);
    blockPlayer(call, id);
    return success();
}

} // namespace

void blockPlayer(const Context &context, int profileId)
{
    // A new block replaces the old end instead of adding to it: with 600 seconds, blocks set at
    // 1000 and 1300 end at 1900.
    context.db.run("INSERT OR REPLACE INTO blocks VALUES (?, ?)", profileId,
                   context.clock.seconds() + context.config.settings.blockSeconds);
}

std::optional<int> remainingBlock(const Context &context, int profileId)
{
    // max with two arguments works per row in SQLite, so a missing row gives null, not 0.
    return wire::fromJson<std::optional<int>>(context.db.value(
        "SELECT max(ends_at - ?, 0) FROM blocks WHERE profile_id = ?", context.clock.seconds(), profileId));
}

bool maySpeak(const Context &context, const Caller &caller)
{
    return !caller.isBanned && remainingBlock(context, caller.id).value_or(0) == 0;
}

void addBlockRoutes(Router &router)
{
    // The game would read a refusal of the first as "no time left".
    router.add({
        {"GET", "BlockUser/UserIsBlockNew/{id}", Access::Player, Body::None, status, true},
        {"DELETE", "BlockUser/UnBlockUser/{id}", Access::Player, Body::None, unblock},
        {"POST", "BlockUser/Insert", Access::Administrator, Body::Plain, insert},
    });
}

} // namespace server
