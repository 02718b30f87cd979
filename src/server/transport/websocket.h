#pragma once

#include <functional>
#include <string>

namespace server {

/// An open WebSocket. No callback is called from within the call that is given it.
class WebSocket
{
public:
    virtual ~WebSocket() = default;

    /// Reads until the connection ends, which `ended` then tells once.
    virtual void listen(std::function<void(std::string_view)> received, std::function<void()> ended) = 0;

    /// One text message. The next may be written once `written` was called.
    virtual void write(std::string text, std::function<void()> written) = 0;

    /// The last words are lost on a peer that is behind with its reading.
    virtual void close(std::string lastWords) = 0;
};

} // namespace server
