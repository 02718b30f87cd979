#pragma once

#include <string>

namespace server {

/// The "ads" entry with this server's address in place of each "{server}", since that address may change.
std::string withServerAddress(std::string entry, const std::string &publicUrl);

} // namespace server
