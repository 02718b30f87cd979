#pragma once

#include "server/transport/http.h"

#include <vector>

namespace server {

class EventLoop;

/// An encoded message. A room's members all queue the same one.
using Frame = std::shared_ptr<const std::string>;

/// What waits to go out to one connection, over a WebSocket or in answers to polls.
/// Whatever gathers while a write is under way goes out together, so nobody waits for a slow reader.
class Outbox : public std::enable_shared_from_this<Outbox>
{
public:
    explicit Outbox(EventLoop &loop) : m_loop(loop) {}

    /// False when the reader has fallen too far behind.
    bool push(Frame frame);

    bool hasSocket() const { return m_socket != nullptr; }
    bool isPolled() const { return m_isPolled; }
    void attach(std::shared_ptr<WebSocket> socket) { m_socket = std::move(socket); }

    /// The first poll is answered at once, and a new one ends the one before.
    void poll(Responder respond);

    /// Hands over what is left if it can, and ends the transport.
    void close();

private:
    void flush();
    std::string takeAll();
    void endPoll(std::string text);

    EventLoop &m_loop;
    std::vector<Frame> m_frames;
    std::size_t m_size = 0;
    std::shared_ptr<WebSocket> m_socket;
    bool m_isWriting = false;
    Responder m_poll;
    bool m_isPolled = false;
};

} // namespace server
