#pragma once

#include "server/hubs/hub.h"
#include "wire/hub/protocol.h"

namespace server {

/// One client's connection to a hub: the handshake, its calls and streams, pings and time-outs.
class Peer : public std::enable_shared_from_this<Peer>
{
public:
    /// `forget` is called once it has closed, and never from within a hub's method.
    Peer(const Context &context, Hub &hub, std::string accountToken, int accountId,
         std::function<void()> forget);

    const std::string &id() const { return m_id; }
    int accountId() const { return m_accountId; }
    bool belongsTo(const Hub &hub, int accountId) const { return &hub == &m_hub && accountId == m_accountId; }
    bool hasSocket() const { return m_outbox->hasSocket(); }
    bool isPolled() const { return m_outbox->isPolled(); }

    void attach(const std::shared_ptr<WebSocket> &socket);
    void poll(Responder respond);
    void receive(std::string_view bytes);

    void send(Frame frame);
    void close();

    /// Pings it or drops it, if that is due.
    void checkSilence();

private:
    struct Stream {
        StreamHandler onItem;
        std::optional<std::string> invocationId; ///< Of its call, which completes with it.
    };

    void shakeHands(const std::string &record);
    void handle(const wire::hub::Message &message);
    Invocation invocationWith(const wire::Json &arguments);
    void invoke(const wire::hub::Message &call);
    void feedStream(const wire::hub::Message &message);
    void complete(const std::optional<std::string> &invocationId, wire::Json result,
                  std::optional<std::string> error);
    void closeFor(std::string error, bool allowReconnect);
    void write(std::string record) { send(std::make_shared<const std::string>(std::move(record))); }

    const Context &m_context;
    Hub &m_hub;
    const std::string m_id;
    const std::string m_accountToken;
    const int m_accountId;
    const std::function<void()> m_forget;

    const std::shared_ptr<Outbox> m_outbox;
    wire::hub::RecordReader m_reader;
    std::map<std::string, Stream> m_streams;
    bool m_hasShakenHands = false;
    bool m_isClosed = false;

    // Real time: the rules' clock may be moved by days.
    std::chrono::steady_clock::time_point m_lastHeard = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point m_lastSent = m_lastHeard;
};

} // namespace server
