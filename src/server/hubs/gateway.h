#pragma once

#include "server/hubs/peer.h"
#include "server/transport/eventloop.h"

namespace server {

/// The hubs' side of HTTP: it checks the account, negotiates, and gives each connection its transport.
class Gateway
{
public:
    Gateway(const Context &context, std::vector<Hub *> hubs);

    /// False when the request is not for a hub.
    bool serve(const HttpRequest &request, const Responder &respond);

private:
    struct Visit {
        Hub &hub;
        const HttpRequest &request;
        const Parameters &query;
        std::string accountToken;
        int accountId = 0;
    };

    void admit(Visit visit, const std::string &claimedId, bool negotiates, const Responder &respond);
    std::shared_ptr<Peer> addPeer(const Visit &visit, const std::string &connectionToken);
    HttpResponse negotiate(const Visit &visit);
    void carry(const Visit &visit, const Responder &respond);
    void watchSilence();

    const Context &m_context;
    const std::vector<Hub *> m_hubs;
    std::map<std::string, std::shared_ptr<Peer>> m_peers; ///< By connection token.
    EventLoop::Timer m_silenceCheck;
};

} // namespace server
