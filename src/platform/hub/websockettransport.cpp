/*
 * Carries hub messages over a QWebSocket. The constructor ties the socket's signals to the
 * transport's own and starts the connection, so openWebSocket returns before it is up. An
 * unconnected socket is reported as failed, even after a close that was asked for, if the
 * transport still lives by then.
 */
#include "platform/hub/hubtransport.h"

#include <QWebSocket>

namespace platform {

namespace {

constexpr quint64 maxMessageSize = 16 << 20;

class WebSocketTransport : public HubTransport
{
public:
    WebSocketTransport(const QNetworkRequest &request, QObject &parent) : HubTransport(&parent)
    {
        m_socket.setMaxAllowedIncomingMessageSize(maxMessageSize);
        connect(&m_socket, &QWebSocket::connected, this, &HubTransport::opened);
        connect(&m_socket, &QWebSocket::textMessageReceived, this,
                [this](const QString &text) { emit received(text.toUtf8()); });
        // Queued, since the socket knows why it closed only afterwards, and may close while it is opened.
        connect(
            &m_socket, &QWebSocket::stateChanged, this,
            [this](QAbstractSocket::SocketState state) {
                if (state == QAbstractSocket::UnconnectedState)
                    emit failed("The WebSocket closed: " + m_socket.errorString());
            },
            Qt::QueuedConnection);
        // Comes last, since opening may change the state at once and the connections above must
        // see it.
        m_socket.open(request);
    }

    void write(const QByteArray &text, Done written) override
    {
        m_socket.sendTextMessage(QString::fromUtf8(text));
        m_socket.flush();
        if (written)
            written();
    }

    void close(Done closed) override
    {
        m_socket.close();
        closed();
    }

    bool hasOwnKeepAlive() const override { return false; }

private:
    QWebSocket m_socket;
};

} // namespace

HubTransport *openWebSocket(QNetworkRequest request, QObject &parent)
{
    QUrl url = request.url();
    url.setScheme(url.scheme() == "https" ? "wss" : "ws");
    request.setUrl(url);
    return new WebSocketTransport(request, parent);
}

} // namespace platform
