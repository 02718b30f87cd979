#pragma once

#include "wire/json.h"
#include "wire/timetext.h"

#include <optional>
#include <string>

namespace server {

class Database;

std::optional<std::string> readExtraInfo(Database &db, int profileId, const std::string &title);
void writeExtraInfo(Database &db, int profileId, const std::string &title, const std::string &json);

/// Lists a VIP plan that has ended as none, in rows with `vip_Type` and `vip_Time`. A start that does not
/// read as a time is left for the game to judge.
wire::Json withoutEndedVipPlans(wire::Json rows, wire::Time now);

} // namespace server
