#pragma once

#include "core/rest/request.h"
#include "platform/async/scope.h"

namespace core {
struct Services;
}

namespace profile {

/// Sends the console's requests under the administrator's own token, one attempt each. The server
/// carries them out only for an account with the role, so a refusal is just a failure here.
class Moderator
{
public:
    explicit Moderator(core::Services &services);

    platform::Task<core::Reply> get(QString path);
    /// Each is true when the server answered "noerror".
    platform::Task<bool> send(QByteArray method, core::Request request);
    platform::Task<bool> put(QString path) { return send("PUT", core::Request(path)); }
    platform::Task<bool> remove(QString path) { return send("DELETE", core::Request(path)); }
    /// Bans the profile, or lifts its ban.
    platform::Task<bool> setBan(int profileId, bool banned);

private:
    core::Services &m_services;
    platform::Scope m_life;
};

} // namespace profile
