#pragma once

#include "server/context.h"

namespace server {

/// Hands the code to the outbox of a local server, or else to the sender command. False if neither took it.
bool sendCode(const Context &context, const std::string &mobile, const std::string &code);

/// Where a local server puts the codes, as an absolute path.
std::filesystem::path outboxOf(const Config &config);

} // namespace server
