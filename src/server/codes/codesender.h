#pragma once

#include "server/context.h"

namespace server {

/// Hands the code to the outbox of a local server, or else to the sender command. False if neither took it.
bool sendCode(const Context &context, const std::string &mobile, const std::string &code);

} // namespace server
