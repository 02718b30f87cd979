#pragma once

#include "server/clock.h"
#include "server/config.h"

#include <memory>

namespace server {

/// The whole server, listening from the moment that it is built. The constructor throws if it cannot.
class Server
{
public:
    Server(Config config, const Clock &clock);
    ~Server();

    /// Where it listens. Ends with "/".
    const std::string &url() const;

    /// Serves on the calling thread until it is stopped.
    void run();
    void stopOnTermination();

    /// May be called from any thread.
    void stop();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace server
