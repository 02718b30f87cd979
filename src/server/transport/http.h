#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace server {

class WebSocket;

struct HttpRequest {
    std::string method;
    std::string target;
    std::map<std::string, std::string, std::less<>> headers; ///< By lower-case name.
    std::string body;
    bool wantsWebSocket = false;

    std::string header(std::string_view name) const
    {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
    /// Accepts a request that wants a WebSocket, in place of all the above.
    std::function<void(std::shared_ptr<WebSocket>)> onWebSocket;
};

/// Called once, now or later, on the server's thread.
using Responder = std::function<void(HttpResponse)>;
using HttpHandler = std::function<void(HttpRequest, Responder)>;

} // namespace server
