#pragma once

#include "server/hubs/hub.h"

namespace server {

/// Passes notices to the players who are connected now.
class NotificationHub : public Hub
{
public:
    NotificationHub();

    std::optional<std::string> claimIn(const std::string &path, const Parameters &query) const override;
    void connected(Peer &peer) override;
    void disconnected(Peer &peer) override;

private:
    void sendToOne(const Invocation &call);
    void sendToAll(const Invocation &call);

    std::multimap<int, Peer *> m_peers; ///< By account.
};

} // namespace server
