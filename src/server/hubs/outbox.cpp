/*
 * Collects the frames for one connection and sends them in batches, over a WebSocket or as the
 * answer to a held poll. push posts a flush to the event loop, and a finished socket write flushes
 * again for whatever gathered meanwhile. m_size counts just the bytes still in m_frames, so
 * takeAll resets both together.
 */
#include "server/hubs/outbox.h"

#include "server/transport/eventloop.h"
#include "server/transport/websocket.h"

#include <utility>

namespace server {

namespace {

/// Room for the longest history.
constexpr std::size_t maxWaitingSize = 2 << 20;
constexpr char pollType[] = "text/plain; charset=utf-8";

} // namespace

bool Outbox::push(Frame frame)
{
    if (m_size + frame->size() > maxWaitingSize)
        return false;
    // Only the first frame in an empty queue posts a flush, and later ones go out with it. During
    // a write none is needed, because its completion flushes.
    if (m_frames.empty() && !m_isWriting)
        m_loop.post([self = shared_from_this()] { self->flush(); });
    m_size += frame->size();
    m_frames.push_back(std::move(frame));
    return true;
}

void Outbox::poll(Responder respond)
{
    if (!std::exchange(m_isPolled, true))
        return respond({.contentType = pollType});
    // A poll still held gets 204 before its responder is replaced.
    endPoll({});
    m_poll = std::move(respond);
    flush();
}

void Outbox::close()
{
    std::string lastWords = takeAll();
    if (m_socket)
        std::exchange(m_socket, {})->close(std::move(lastWords));
    else
        endPoll(std::move(lastWords));
}

void Outbox::flush()
{
    if (m_frames.empty() || m_isWriting)
        return;
    if (m_poll)
        return endPoll(takeAll());
    if (!m_socket)
        return;
    m_isWriting = true;
    // The weak pointer lets the outbox go while a write is under way.
    m_socket->write(takeAll(), [weak = weak_from_this()] {
        if (const auto self = weak.lock()) {
            self->m_isWriting = false;
            self->flush();
        }
    });
}

std::string Outbox::takeAll()
{
    std::string text;
    text.reserve(std::exchange(m_size, 0));
    for (const Frame &frame : std::exchange(m_frames, {}))
        text += *frame;
    return text;
}

void Outbox::endPoll(std::string text)
{
    // "No content" tells the client not to poll again.
    const int status = text.empty() ? 204 : 200;
    if (m_poll)
        std::exchange(m_poll, {})({status, std::move(text), pollType});
}

} // namespace server
