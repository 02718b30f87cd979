#pragma once

#include "server/transport/http.h"

namespace server {

class EventLoop;
struct Config;

/// Accepts connections on the one port, and hands their requests on.
class Listener
{
public:
    /// Throws when it cannot listen, or would speak plain HTTP beyond this machine.
    Listener(EventLoop &loop, const Config &config, HttpHandler handler);

    /// Ends with "/".
    const std::string &url() const { return m_url; }

private:
    std::string m_url;
};

} // namespace server
