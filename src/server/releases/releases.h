#pragma once

#include <string>

namespace server {

class Database;

/// Replaces the second store's release list. Throws unless `json` has the form that the game reads.
void setReleaseList(Database &db, const std::string &json);

} // namespace server
