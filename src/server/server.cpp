/*
 * Builds the parts of the server, connects them and runs the event loop. The listener offers each
 * request to the hubs first and gives the router what they do not take. Parts are built in the
 * order of their declaration and destroyed in reverse, so each may use those declared above it.
 */
#include "server/server.h"

#include "server/accounts/idtokens.h"
#include "server/hubs/chat/chathub.h"
#include "server/hubs/gateway.h"
#include "server/hubs/matchmakinghub.h"
#include "server/hubs/notificationhub.h"
#include "server/routes.h"
#include "server/transport/eventloop.h"
#include "server/transport/listener.h"
#include "wire/machine.h"

using namespace std::chrono_literals;

namespace server {

struct Server::Parts {
    const Config config;
    const Clock &clock;

    // Stays above the locks, because opening the database creates the directory in which their
    // files lie.
    Database db{config.dataDirectory};
    wire::FileLock games{config.dataDirectory / wire::gamesLockName};
    wire::FileLock soleServer{config.dataDirectory / wire::serverLockName};
    EventLoop loop;
    Accounts accounts{db, clock};
    IdTokens idTokens{config, clock, loop, db};
    std::string publicUrl;
    const Context context{config, clock, loop, db, accounts, idTokens, publicUrl};
    Router router{context};
    ChatHub chatHub{context};
    NotificationHub notificationHub;
    MatchmakingHub matchmakingHub{clock};
    Gateway hubs{context, {&chatHub, &notificationHub, &matchmakingHub}};
    // The hubs get the request by reference, and it is moved away only once they have declined it.
    Listener listener{loop, config, [this](HttpRequest request, Responder respond) {
                          if (!hubs.serve(request, respond))
                              router.dispatch(std::move(request), std::move(respond));
                      }};
    EventLoop::Timer gamesCheck;

    /// The lock is then kept until the server has gone, so a game that starts meanwhile waits and starts
    /// another.
    void stopOnceGamesHaveGone()
    {
        // Tries again each second until the exclusive lock is won, which cannot happen while a
        // game holds the lock.
        gamesCheck = loop.after(1s, [this] { games.tryExclusive() ? loop.stop() : stopOnceGamesHaveGone(); });
    }
};

Server::Server(Config config, const Clock &clock) : m_parts(new Parts{std::move(config), clock})
{
    Parts &parts = *m_parts;
    // Throwing here also destroys the parts already built, the listener among them.
    if (!parts.soleServer.tryExclusive())
        throw std::runtime_error("Another server is using this data directory");

    // Without a configured address the listener's own is used, so the listener must exist by now.
    // A final "/" is then added if it is missing.
    parts.publicUrl = parts.config.publicUrl.empty() ? url() : parts.config.publicUrl;
    if (!parts.publicUrl.ends_with('/'))
        parts.publicUrl += '/';
    addAllRoutes(parts.router);
    if (parts.config.stopWhenUnused)
        parts.stopOnceGamesHaveGone();
}

Server::~Server() = default;

const std::string &Server::url() const
{
    return m_parts->listener.url();
}

void Server::run()
{
    m_parts->loop.run();
}

void Server::stopOnTermination()
{
    m_parts->loop.stopOnTermination();
}

void Server::stop()
{
    m_parts->loop.stop();
}

} // namespace server
