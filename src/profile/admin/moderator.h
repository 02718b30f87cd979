#pragma once

#include "core/rest/request.h"
#include "platform/async/scope.h"
#include "platform/models/listmodel.h"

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

    /// Asks for a list, whose rows are in the reply or in its `member`. With no such array the rows are
    /// marked failed and the player is told; otherwise the reply is for the caller to fill them from.
    platform::Task<std::optional<core::Reply>> list(QString path, platform::RowModel *rows,
                                                    std::string member = {});
    /// Each is true when the server answered "noerror".
    platform::Task<bool> send(QByteArray method, core::Request request);
    platform::Task<bool> put(QString path) { return send("PUT", core::Request(path)); }
    platform::Task<bool> remove(QString path) { return send("DELETE", core::Request(path)); }
    /// Bans the profile, or lifts its ban.
    platform::Task<bool> setBan(int profileId, bool banned);

    /// Waits for a step of an act. A failure tells the player; a success shows `done`, if there is one.
    platform::Task<bool> tell(platform::Task<bool> step, QString done = {});

private:
    core::Services &m_services;
    platform::Scope m_life;
};

} // namespace profile
