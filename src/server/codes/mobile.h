#pragma once

#include "server/routing/call.h"

namespace server {

/// That member of the record as a mobile number: digits, perhaps after a "+". Refuses anything else.
std::string mobileNumber(const Call &call, std::string_view key);

void storeMobile(const Call &call, const std::string &mobile);

} // namespace server
