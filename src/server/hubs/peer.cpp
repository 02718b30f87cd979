/*
 * Takes one client from handshake to close and turns its records into calls on a hub. Bytes enter
 * at receive, which shakes hands on the first record and passes later ones through handle to
 * invoke, feedStream or close. Replies, pings and the hub's own messages all leave through send
 * into the outbox. Once m_isClosed is set, nothing more is handled or queued, and the hub hears of
 * it on a later turn of the event loop.
 */
#include "server/hubs/peer.h"

#include "server/transport/eventloop.h"
#include "server/transport/websocket.h"
#include "wire/crypto.h"

#include <spdlog/spdlog.h>

#include <utility>

using std::chrono::steady_clock;
using wire::Json;
using wire::hub::Message;
using wire::hub::Type;

namespace server {

namespace {

/// Two seconds of speech that did not compress, and then some.
constexpr std::size_t maxRecordSize = 128 << 10;
constexpr std::size_t maxOpenStreams = 32;

/// The error to tell the client, if the work fails.
std::optional<std::string> attempt(const std::function<void()> &work)
{
    try {
        work();
        return std::nullopt;
    } catch (const Refusal &refusal) {
        // A refusal's code reaches the client as it is. Other exceptions are logged, and the
        // client learns only the general code.
        return refusal.code;
    } catch (const std::exception &error) {
        spdlog::error("A hub's method failed: {}", error.what());
        return wire::code::serverError;
    }
}

} // namespace

Peer::Peer(const Context &context, Hub &hub, std::string accountToken, int accountId,
           std::function<void()> forget)
    : m_context(context),
      m_hub(hub),
      m_id(wire::toHex(wire::randomBytes(16))),
      m_accountToken(std::move(accountToken)),
      m_accountId(accountId),
      m_forget(std::move(forget)),
      m_outbox(std::make_shared<Outbox>(context.loop)),
      m_reader(maxRecordSize)
{
}

void Peer::attach(const std::shared_ptr<WebSocket> &socket)
{
    // A peer has one transport for life: a second socket, or one for a peer that already polls, is
    // closed at once.
    if (m_isClosed || hasSocket() || isPolled())
        return socket->close({});
    m_outbox->attach(socket);
    // The peer owns the outbox, which owns the socket, so strong pointers in these callbacks would
    // form a cycle and keep all three alive.
    socket->listen(
        [weak = weak_from_this()](std::string_view bytes) {
            if (const auto self = weak.lock())
                self->receive(bytes);
        },
        [weak = weak_from_this()] {
            if (const auto self = weak.lock())
                self->close();
        });
}

void Peer::poll(Responder respond)
{
    if (m_isClosed)
        return respond({.status = 404});
    m_lastHeard = steady_clock::now();
    m_outbox->poll(std::move(respond));
}

void Peer::receive(std::string_view bytes)
{
    m_lastHeard = steady_clock::now();
    const auto records = m_reader.feed(bytes);
    if (!records)
        return closeFor("The message is too long.", false);

    for (const std::string &record : *records) {
        // An earlier record of the same batch may have closed the peer, for example by a failed
        // handshake; the rest is then dropped.
        if (m_isClosed)
            return;
        if (!m_hasShakenHands)
            shakeHands(record);
        else if (const auto message = wire::hub::decode(record))
            handle(*message);
        else
            closeFor("The message is malformed.", false);
    }
}

void Peer::shakeHands(const std::string &record)
{
    const std::string error = wire::hub::errorOfHandshakeRequest(record);
    // Queued before the hub learns of the peer, so the client reads the handshake's answer ahead
    // of anything the hub sends in connected.
    write(wire::hub::handshakeResponse(error));
    if (!error.empty())
        return close();
    m_hasShakenHands = true;
    m_hub.connected(*this);
    m_context.accounts.markSeen(m_accountId);
}

void Peer::handle(const Message &message)
{
    if (message.type == Type::Invocation)
        invoke(message);
    else if (message.type == Type::StreamItem || message.type == Type::Completion)
        feedStream(message);
    else if (message.type == Type::StreamInvocation)
        complete(message.invocationId, {}, "No method streams its result.");
    else if (message.type == Type::Close)
        close();
}

Invocation Peer::invocationWith(const Json &arguments)
{
    // The token is looked up anew for each call and each stream item, so one that stops being
    // valid ends an open stream too.
    const auto caller = m_context.accounts.identify(m_accountToken);
    require(caller.has_value(), wire::code::tokenNotValid);
    return {m_context, *this, *caller, arguments};
}

void Peer::invoke(const Message &call)
{
    Json result;
    StreamHandler onItem;
    const auto error = attempt([&] {
        const Hub::Method *method = m_hub.method(call.target);
        require(method != nullptr, "Method does not exist.");
        const Invocation invocation = invocationWith(call.arguments);
        result = (*method)(invocation);
        onItem = invocation.onStreamItem;
        // Whether a method wants a stream is known only after it has run, since it says so by
        // setting onStreamItem. It then needs exactly one stream id and a free place among the 32.
        require(!onItem || (call.streamIds.size() == 1 && m_streams.size() < maxOpenStreams));
    });
    // A call that opened a stream gets no completion yet; feedStream sends it when the stream ends
    // or an item fails.
    if (onItem && !error)
        m_streams[call.streamIds.front()] = {std::move(onItem), call.invocationId};
    else
        complete(call.invocationId, std::move(result), error);
}

void Peer::feedStream(const Message &message)
{
    // The items of a refused stream are on their way before the client can know.
    const auto stream = m_streams.find(*message.invocationId);
    if (stream == m_streams.end())
        return;
    const bool isItem = message.type == Type::StreamItem;
    const auto deliver = [&] { stream->second.onItem(invocationWith(Json::array({message.value}))); };
    const auto error = isItem ? attempt(deliver) : std::nullopt;
    // Extracting removes the stream before the answer goes out, so items that arrive after a
    // failure find no entry and are ignored.
    if (error || !isItem)
        complete(m_streams.extract(stream).mapped().invocationId, {}, error);
}

void Peer::complete(const std::optional<std::string> &invocationId, Json result,
                    std::optional<std::string> error)
{
    // Without an id the client awaits no answer, so neither a result nor an error is sent.
    if (invocationId)
        write(wire::hub::encode({.type = Type::Completion,
                                 .invocationId = invocationId,
                                 .value = std::move(result),
                                 .error = error}));
}

void Peer::send(Frame frame)
{
    m_lastSent = steady_clock::now();
    // A refused push means that the client reads too slowly; it is dropped rather than left with a
    // gap in its messages.
    if (!m_isClosed && !m_outbox->push(std::move(frame)))
        close();
}

void Peer::checkSilence()
{
    // Anything sent puts off the next ping, but only something received puts off the time-out.
    // Both start at construction, so a client that never speaks is dropped as well.
    const auto now = steady_clock::now();
    if (now - m_lastHeard > m_context.config.hubClientTimeout)
        closeFor("Nothing was heard from the client in time.", true);
    else if (m_hasShakenHands && now - m_lastSent >= m_context.config.hubKeepAlive)
        write(wire::hub::encode({Type::Ping}));
}

void Peer::closeFor(std::string error, bool allowReconnect)
{
    // Before the handshake a client expects only its response, so the error has to travel in that
    // form.
    write(m_hasShakenHands
              ? wire::hub::encode({.type = Type::Close, .error = error, .allowReconnect = allowReconnect})
              : wire::hub::handshakeResponse(error));
    close();
}

void Peer::close()
{
    // Set before the outbox closes, so that a second call, even one made from within, returns here
    // and the hub is told once.
    if (std::exchange(m_isClosed, true))
        return;
    m_outbox->close();
    // Later, because this may be one member of a room that is being gone through.
    m_context.loop.post([self = shared_from_this()] {
        // The captured pointer keeps the peer alive through both calls. The hub goes first, as it
        // may still hold a bare pointer to this peer.
        self->m_hub.disconnected(*self);
        self->m_forget();
    });
}

} // namespace server
