#pragma once

#include "platform/hub/huboptions.h"
#include "wire/hub/protocol.h"

namespace platform {

class HubTransport;

/// One connection of a HubConnection, from dialling to its end. It lives on the worker thread.
class HubSession : public QObject
{
public:
    struct Owner {
        /// Hands an action to the main thread, where the other three are called.
        std::function<void(HubAction)> post;
        std::function<void()> opened;
        /// Anything arrived, a ping included.
        std::function<void()> heard;
        std::function<void(const std::string &id, HubResult)> settled;
        std::function<void(const QString &error, bool mayReconnect)> ended;
        std::shared_ptr<void> threadInUse;
    };

    HubSession(HubOptions options, HubHandlers handlers, Owner owner);

    void open();
    /// With a receipt, that id is settled once the records are written.
    void write(const std::string &records, const std::optional<std::string> &receipt = {});
    /// Takes leave of the hub, and deletes this session.
    void close();

    /// For the handshake, which the owner times in game time as it does every answer it awaits.
    static constexpr Duration connectTimeout = 15s;

private:
    void shakeHands(HubTransport *transport);
    void receive(const QByteArray &text);
    void finishHandshake(const std::string &record);
    void handle(const wire::hub::Message &message);
    void settle(const std::string &id, HubResult result);
    void end(const QString &error, bool mayReconnect = true);

    const HubOptions m_options;
    const HubHandlers m_handlers;
    const Owner m_owner;
    HubTransport *m_transport = nullptr;
    wire::hub::RecordReader m_reader;
    QTimer m_silence{this};
    QTimer m_keepAlive{this};
    bool m_hasShakenHands = false;
    bool m_hasEnded = false;
};

} // namespace platform
