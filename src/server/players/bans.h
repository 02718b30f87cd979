#pragma once

#include "wire/json.h"

namespace server {

struct Call;

/// The administrator's half of "Profile/Update": bans or frees the profile that the record names.
wire::Json updateBan(const Call &call);

} // namespace server
