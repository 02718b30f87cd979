/*
 * Takes HTTP requests for hubs from address to transport. The hub that claims the path is found
 * first, then the account is identified, and then the request either negotiates a new connection
 * or is carried by an existing one. Both ways meet in the map of peers, where the connection token
 * from negotiation finds the peer again. A peer's entry is erased by the callback given to it when
 * it was made, and a repeating timer has the peers check for silence.
 */
#include "server/hubs/gateway.h"

#include "server/transport/websocket.h"
#include "wire/crypto.h"

using wire::Json;

namespace server {

namespace {

// With a keep-alive of 15 seconds, for example, the check runs every 3 seconds.
constexpr int checksPerKeepAlive = 5;

std::string parameter(const Parameters &query, std::string_view name)
{
    const auto found = query.find(name);
    return found == query.end() ? std::string() : found->second;
}

/// A browser cannot give a WebSocket headers, hence the second way.
std::string accountTokenOf(const HttpRequest &request, const Parameters &query)
{
    // Written in lower case because the header is lowered for the comparison. The token is cut
    // from the header as it came, so "Bearer aBc" gives "aBc" with its case kept.
    constexpr std::string_view scheme = "bearer ";
    const std::string header = request.header("authorization");
    return wire::asciiLower(header).starts_with(scheme) ? header.substr(scheme.size())
                                                        : parameter(query, "access_token");
}

std::string newConnectionToken()
{
    return wire::toHex(wire::randomBytes(16));
}

Json transportOffer(const char *name)
{
    return {{"transport", name}, {"transferFormats", Json::array({"Text"})}};
}

} // namespace

Gateway::Gateway(const Context &context, std::vector<Hub *> hubs)
    : m_context(context), m_hubs(std::move(hubs))
{
    watchSilence();
}

bool Gateway::serve(const HttpRequest &request, const Responder &respond)
{
    const auto target = Target::parse(request.target);
    // A hub's address has two segments, and a third may only be "negotiate": a/b and a/b/negotiate
    // both look for the hub at a/b.
    const bool negotiates = target && target->segments.size() == 3 && target->segments[2] == "negotiate";
    if (!target || (target->segments.size() != 2 && !negotiates))
        return false;

    const std::string path = target->segments[0] + '/' + target->segments[1];
    for (Hub *hub : m_hubs) {
        // Once a hub claims the path the request is answered here, even if with a refusal, so the
        // caller must not respond again.
        if (const auto claimedId = hub->claimIn(path, target->query)) {
            admit({*hub, request, target->query, accountTokenOf(request, target->query)}, *claimedId,
                  negotiates, respond);
            return true;
        }
    }
    return false;
}

void Gateway::admit(Visit visit, const std::string &claimedId, bool negotiates, const Responder &respond)
{
    const auto caller = m_context.accounts.identify(visit.accountToken);
    if (!caller || caller->isLimited)
        return respond({.status = 401});
    // An empty claim passes, since the token alone then says who the player is.
    if (!claimedId.empty() && wire::parseInt(claimedId) != caller->id)
        return respond({.status = 403});
    // Must be set before either branch, as a new peer is made with this id and an existing one is
    // compared with it.
    visit.accountId = caller->id;
    negotiates ? respond(negotiate(visit)) : carry(visit, respond);
}

// The callback holds its own copy of the token. Erasing the entry may release the last owner of
// the peer, so code that goes on using a peer needs a shared pointer of its own.
std::shared_ptr<Peer> Gateway::addPeer(const Visit &visit, const std::string &connectionToken)
{
    return m_peers[connectionToken] =
               std::make_shared<Peer>(m_context, visit.hub, visit.accountToken, visit.accountId,
                                      [this, connectionToken] { m_peers.erase(connectionToken); });
}

HttpResponse Gateway::negotiate(const Visit &visit)
{
    if (visit.request.method != "POST")
        return {.status = 405};

    const std::string token = newConnectionToken();
    const auto peer = addPeer(visit, token);
    // In version 0, the connection's id is its token.
    Json offer{{"negotiateVersion", 0}, {"connectionId", token}};
    // From version 1 on, the id differs from the token, so the id can be shown to others without
    // giving them the key to the connection.
    if (wire::parseInt(parameter(visit.query, "negotiateVersion")) >= 1)
        offer = {{"negotiateVersion", 1}, {"connectionId", peer->id()}, {"connectionToken", token}};
    offer["availableTransports"] = {transportOffer(wire::hub::webSockets),
                                    transportOffer(wire::hub::longPolling)};
    return {.body = wire::dump(offer)};
}

void Gateway::carry(const Visit &visit, const Responder &respond)
{
    const HttpRequest &request = visit.request;
    std::string token = parameter(visit.query, "id");
    // Only a WebSocket may skip negotiation. It gets a new token here, and the lookup below then
    // finds the peer just added.
    if (token.empty() && !request.wantsWebSocket)
        return respond({.status = 400});
    if (token.empty())
        addPeer(visit, token = newConnectionToken());

    const auto found = m_peers.find(token);
    // A token of another hub or account gets the same answer as an unknown one.
    if (found == m_peers.end() || !found->second->belongsTo(visit.hub, visit.accountId))
        return respond({.status = 404});
    // A copy, so that the peer lives to the end of this call even if its entry is erased
    // meanwhile.
    const std::shared_ptr<Peer> peer = found->second;
    // A connection keeps to one transport: with a socket attached, further requests conflict, and
    // a polled one cannot change to a socket.
    if (peer->hasSocket() || (request.wantsWebSocket && peer->isPolled()))
        return respond({.status = 409});

    // The upgrade waits on a connection's thread, which must not keep the peer.
    if (request.wantsWebSocket)
        return respond(
            {.onWebSocket = [weak = std::weak_ptr(peer)](const std::shared_ptr<WebSocket> &socket) {
                // The peer may have ended before the upgrade is done, and the socket then has
                // nobody to serve it.
                if (const auto peer = weak.lock())
                    peer->attach(socket);
                else
                    socket->close({});
            }});
    if (request.method == "GET")
        return peer->poll(respond);
    if (request.method == "POST") {
        peer->receive(request.body);
        return respond({});
    }
    if (request.method != "DELETE")
        return respond({.status = 405});
    peer->close();
    respond({.status = 202});
}

void Gateway::watchSilence()
{
    // The timer is set anew on each run. The loop walks the map itself, so checkSilence must not
    // erase an entry while it runs.
    m_silenceCheck = m_context.loop.after(m_context.config.hubKeepAlive / checksPerKeepAlive, [this] {
        watchSilence();
        for (const auto &[token, peer] : m_peers)
            peer->checkSilence();
    });
}

} // namespace server
