#pragma once

#include "core/rest/apimanager.h"
#include "core/services.h"
#include "core/state/savesystem.h"
#include "platform/hub/huboptions.h"

namespace chat {

/// The hubs are on the REST server's host, and take the same account token.
inline platform::HubOptions hubAt(const QString &path, const core::Services &services)
{
    return {.url = services.api.Base_URL + path, .accessToken = services.save.profile.Token};
}

} // namespace chat
