#pragma once

#include <optional>
#include <string>

namespace server {

/// The body of a successful GET, over validated TLS or on loopback. It blocks, for some seconds at most.
std::optional<std::string> fetch(const std::string &address);

} // namespace server
