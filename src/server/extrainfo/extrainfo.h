#pragma once

#include <optional>
#include <string>

namespace server {

class Database;

std::optional<std::string> readExtraInfo(Database &db, int profileId, const std::string &title);
void writeExtraInfo(Database &db, int profileId, const std::string &title, const std::string &json);

} // namespace server
