/*
 * Runs one connection as a chain: dial, handshake, then records until an end. receive() cuts the
 * text into records and hands each to finishHandshake() or handle(); results go to the owner
 * through post. m_hasEnded is the gate: once it is set, writes, receipts and further ends are
 * dropped. An end() only reports; the object stays until the owner calls close().
 */
#include "platform/hub/hubsession.h"

#include "platform/hub/hubdialer.h"

using wire::hub::Message;
using wire::hub::Type;

namespace platform {

namespace {

// 8 times 2^20, or 8,388,608 bytes.
constexpr std::size_t maxRecordSize = 8 << 20;
constexpr Duration closeTimeout = 1s;

QString errorOf(const Message &message)
{
    if (!message.error)
        return {};
    // An empty reason gets a text, because HubResult takes an empty error for success.
    return message.error->empty() ? "The hub gave no reason" : QString::fromStdString(*message.error);
}

} // namespace

HubSession::HubSession(HubOptions options, HubHandlers handlers, Owner owner)
    : m_options(std::move(options)),
      m_handlers(std::move(handlers)),
      m_owner(std::move(owner)),
      m_reader(maxRecordSize)
{
    m_silence.callOnTimeout(this, [this] { end("The hub did not answer in time"); });
    m_keepAlive.callOnTimeout(this, [this] { write(wire::hub::encode({Type::Ping})); });
}

void HubSession::open()
{
    // The dialer is a child of this session and the transport one of the dialer, so both go with
    // it.
    auto *dialer = new HubDialer(m_options, *this);
    connect(dialer, &HubDialer::connected, this, &HubSession::shakeHands);
    connect(dialer, &HubDialer::failed, this, [this](const QString &error) { end(error); });
    dialer->dial();
}

void HubSession::shakeHands(HubTransport *transport)
{
    m_transport = transport;
    connect(transport, &HubTransport::received, this, &HubSession::receive);
    connect(transport, &HubTransport::failed, this, [this](const QString &error) { end(error); });
    write(wire::hub::handshakeRequest());
}

void HubSession::write(const std::string &records, const std::optional<std::string> &receipt)
{
    if (m_hasEnded)
        return;
    // Any write restarts the timer, so a ping goes out only after a full keepAlive without one.
    m_keepAlive.start(m_options.keepAlive);
    m_transport->write(QByteArray::fromStdString(records), [this, receipt] {
        if (receipt)
            settle(*receipt, {});
    });
}

void HubSession::close()
{
    // After an end, or before a transport exists, there is nobody to take leave of.
    if (std::exchange(m_hasEnded, true) || !m_transport)
        return deleteLater();
    // Whichever comes first, the timeout or the transport's answer; a second deleteLater() does no
    // harm.
    QTimer::singleShot(closeTimeout, this, &QObject::deleteLater);
    m_transport->close([this] { deleteLater(); });
}

void HubSession::receive(const QByteArray &text)
{
    m_owner.post(m_owner.heard);
    const auto records = m_reader.feed({text.data(), std::size_t(text.size())});
    if (!records)
        return end("The hub sent too long a message");

    for (const std::string &record : *records) {
        // An earlier record of the same text may have ended the session.
        if (m_hasEnded)
            return;
        // The answer to the handshake can share a text with the first messages, so this is asked
        // for each record.
        if (!m_hasShakenHands)
            finishHandshake(record);
        else if (const auto message = wire::hub::decode(record))
            handle(*message);
        else
            end("The hub sent a malformed message");
    }
    if (m_hasShakenHands)
        m_transport->hasOwnKeepAlive() ? m_silence.stop() : m_silence.start(m_options.serverTimeout);
}

void HubSession::finishHandshake(const std::string &record)
{
    const std::string error = wire::hub::errorOfHandshakeResponse(record);
    if (!error.empty())
        return end(QString::fromStdString(error));
    m_hasShakenHands = true;
    m_owner.post(m_owner.opened);
}

void HubSession::handle(const Message &message)
{
    if (message.type == Type::Completion)
        return settle(*message.invocationId, {message.value, errorOf(message), message.error.has_value()});
    if (message.type == Type::Close)
        return end(message.error ? errorOf(message) : "The hub closed the connection",
                   message.allowReconnect);

    const auto handler = m_handlers.find(message.target);
    if (message.type != Type::Invocation || handler == m_handlers.end())
        return;
    // The handler runs here on the worker; only the action it returns goes to the main thread.
    if (HubAction action = handler->second(message.arguments))
        m_owner.post(std::move(action));
}

void HubSession::settle(const std::string &id, HubResult result)
{
    if (!m_hasEnded)
        m_owner.post(std::bind_front(m_owner.settled, id, std::move(result)));
}

void HubSession::end(const QString &error, bool mayReconnect)
{
    if (!std::exchange(m_hasEnded, true))
        m_owner.post(std::bind_front(m_owner.ended, error, mayReconnect));
}

} // namespace platform
