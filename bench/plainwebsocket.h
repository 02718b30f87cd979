#pragma once

#include <functional>
#include <string>

namespace bench {

/// The least of a WebSocket client, on loopback: light enough for thousands on one thread.
class PlainWebSocket
{
public:
    /// Throws unless the server accepts it.
    PlainWebSocket(int port, const std::string &target);
    PlainWebSocket(const PlainWebSocket &) = delete;
    ~PlainWebSocket();

    int descriptor() const { return m_socket; }

    /// Less than 64 KB.
    void send(const std::string &text) const;

    /// Hands over the messages that have arrived, without waiting for more. False once the server has closed
    /// it.
    bool read(const std::function<void(std::string_view)> &received);

private:
    int m_socket;
    std::string m_unread;
};

} // namespace bench
