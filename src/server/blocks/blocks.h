#pragma once

#include <optional>

namespace server {

struct Caller;
struct Context;

/// Starts a chat block of the configured length, in place of any that runs.
void blockPlayer(const Context &context, int profileId);

/// The seconds left of a block: 0 for one that has run out, nothing when there is none.
std::optional<int> remainingBlock(const Context &context, int profileId);

/// Blocked and banned players may neither join a room nor send.
bool maySpeak(const Context &context, const Caller &caller);

} // namespace server
