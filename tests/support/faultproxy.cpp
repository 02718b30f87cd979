/*
 * Accepts local TCP connections and, by the current mode, relays each one to the real server,
 * drops it, swallows it or answers it with fixed bytes. A relayed connection is a Link, which owns
 * the socket towards the server and stays in m_links until its end calls back to the proxy. A
 * change of mode can reach open connections too, by ending links or by moving their client sockets
 * to m_hanging. All of it runs on socket signals, so nothing passes unless an event loop turns.
 */
#include "support/faultproxy.h"

#include "support/scriptedserver.h"

#include <QTcpSocket>

namespace test {

namespace {

/// The size of the WebSocket frame at the start, once it is all there.
qsizetype wholeFrameSize(const QByteArray &data)
{
    const auto byte = [&](qsizetype at) { return quint64(quint8(data[at])); };
    // Zero means that more bytes are needed, and it stops the loop in fromServer; a whole frame
    // has at least 2 bytes, so the two cannot be confused.
    if (data.size() < 2)
        return 0;
    qsizetype head = 2;
    quint64 length = byte(1) & 0x7f;
    // With 126 in the length bits, the next two bytes hold the length: 0x01 0x00 gives 1 << 8 | 0
    // = 256, and the head grows from 2 to 4 bytes.
    if (length >= 126) {
        const qsizetype bytes = length == 126 ? 2 : 8;
        if (data.size() < head + bytes)
            return 0;
        length = 0;
        for (qsizetype at = head; at < head + bytes; ++at)
            length = length << 8 | byte(at);
        head += bytes;
    }
    // The top bit announces a masking key of 4 bytes, which counts towards the frame.
    if (byte(1) & 0x80)
        head += 4;
    const qsizetype size = head + qsizetype(length);
    return data.size() >= size ? size : 0;
}

QByteArray textFrame(const QByteArray &text)
{
    // One final text frame without a mask, as servers send them. The long form has two length
    // bytes, so text may hold at most 65535 bytes: 300 is written as 126, 1, 44.
    QByteArray frame("\x81");
    if (text.size() < 126) {
        frame += char(text.size());
    } else {
        frame += char(126);
        frame += char(text.size() >> 8);
        frame += char(text.size() & 0xff);
    }
    return frame + text;
}

} // namespace

/// One connection that passes. The server's WebSocket frames go on whole, so that one can be slipped in.
struct FaultProxy::Link : QObject {
    enum class Kind { Unknown, Plain, WebSocket };

    Link(QTcpSocket *client, quint16 serverPort, QObject *parent) : QObject(parent), client(client)
    {
        connect(client, &QTcpSocket::readyRead, this, &Link::fromClient);
        connect(client, &QTcpSocket::disconnected, this, &Link::end);
        connect(&server, &QTcpSocket::connected, this, &Link::fromClient);
        connect(&server, &QTcpSocket::readyRead, this, &Link::fromServer);
        connect(&server, &QTcpSocket::disconnected, this, &Link::end);
        server.connectToHost(QHostAddress::LocalHost, serverPort);
    }

    // The server's socket would tell of its end to a half destroyed link.
    ~Link() override { server.disconnect(this); }

    void fromClient()
    {
        // What the client sends before the server's socket has connected stays in the client's
        // buffer; the connected signal calls this again to fetch it.
        if (server.state() == QAbstractSocket::ConnectedState)
            server.write(client->readAll());
    }

    void fromServer()
    {
        pending += server.readAll();
        if (kind == Kind::Unknown) {
            constexpr std::string_view upgrade = "HTTP/1.1 101";
            // Compares only as much as has arrived, so a reply in pieces is not judged too early:
            // "HTTP/1." still matches and waits, while "HTTP/1.1 200" differs at its tenth byte
            // and makes the link plain.
            const qsizetype compared = std::min<qsizetype>(pending.size(), upgrade.size());
            if (pending.left(compared) != QByteArrayView(upgrade.data(), compared)) {
                kind = Kind::Plain;
            } else {
                const qsizetype headEnd = pending.indexOf("\r\n\r\n");
                if (headEnd < 0)
                    return;
                client->write(pending.left(headEnd + 4));
                pending.remove(0, headEnd + 4);
                kind = Kind::WebSocket;
            }
        }
        if (kind == Kind::Plain)
            client->write(std::exchange(pending, {}));
        // Part of a frame waits in pending for its rest, so what the client has been sent always
        // stops between frames, where slipIntoWebSockets can write.
        while (const qsizetype size = kind == Kind::WebSocket ? wholeFrameSize(pending) : 0) {
            client->write(pending.left(size));
            pending.remove(0, size);
        }
    }

    /// Leaves the client to whoever takes it, and forgets the server.
    QTcpSocket *release()
    {
        // The signals are cut before the abort, which could otherwise emit disconnected and run
        // end from in here.
        if (client)
            disconnect(client, nullptr, this, nullptr);
        server.disconnect(this);
        server.abort();
        return std::exchange(client, nullptr);
    }

    void end()
    {
        // Fetches what the server sent just before it closed, since release aborts that socket and
        // loses unread bytes.
        if (client && server.bytesAvailable() > 0)
            fromServer();
        if (QTcpSocket *left = release()) {
            // An unfinished head or frame goes out as it is. disconnectFromHost then lets written
            // bytes leave before it closes.
            left->write(std::exchange(pending, {}));
            connect(left, &QTcpSocket::disconnected, left, &QObject::deleteLater);
            left->disconnectFromHost();
        }
        if (ended)
            std::exchange(ended, {})();
        // Deletion is deferred because end may be running in a signal from the link's own server
        // socket.
        deleteLater();
    }

    QPointer<QTcpSocket> client;
    QTcpSocket server;
    QByteArray pending;
    Kind kind = Kind::Unknown;
    std::function<void()> ended;
};

FaultProxy::FaultProxy(quint16 serverPort) : m_serverPort(serverPort)
{
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *client = nextPendingConnection())
            accept(client);
    });
}

FaultProxy::~FaultProxy()
{
    for (Link *link : std::exchange(m_links, {})) {
        link->ended = nullptr;
        delete link;
    }
    // The hanging sockets are children of this server and die after its members, so their
    // disconnected handlers must not reach m_hanging by then.
    for (const QPointer<QTcpSocket> &client : std::exchange(m_hanging, {})) {
        if (client)
            client->disconnect(this);
    }
}

void FaultProxy::set(Mode mode, QByteArray rubbish)
{
    m_mode = mode;
    m_rubbish = std::move(rubbish);
    if (mode == Mode::Refuse) {
        // Each abort can run the disconnected handler, which edits m_hanging, so the loop walks a
        // list taken out of it.
        for (const QPointer<QTcpSocket> &client : std::exchange(m_hanging, {})) {
            if (client)
                client->abort();
        }
    }
    // A copy again, as end removes its link from m_links. After release, end finds no client and
    // only reports and deletes the link.
    for (Link *link : QList(m_links)) {
        if (mode == Mode::Hang) {
            if (QTcpSocket *client = link->release())
                hang(client);
            link->end();
        } else if (mode == Mode::Refuse || (mode == Mode::Rubbish && link->kind != Link::Kind::WebSocket)) {
            link->end();
        }
    }
}

void FaultProxy::slipIntoWebSockets(const QByteArray &text)
{
    for (Link *link : m_links) {
        if (link->kind == Link::Kind::WebSocket)
            link->client->write(textFrame(text));
    }
}

QByteArray FaultProxy::answer(int status, const QByteArray &body, const QByteArray &type)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Fault\r\nConnection: close\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void FaultProxy::accept(QTcpSocket *client)
{
    switch (m_mode) {
    case Mode::Pass:
        return pass(client);
    case Mode::Refuse:
        client->abort();
        return client->deleteLater();
    case Mode::Hang:
        return hang(client);
    case Mode::Rubbish:
        return answerWithRubbish(client);
    }
}

void FaultProxy::pass(QTcpSocket *client)
{
    auto *link = new Link(client, m_serverPort, this);
    m_links << link;
    link->ended = [this, link] { m_links.removeOne(link); };
}

void FaultProxy::hang(QTcpSocket *client)
{
    m_hanging << client;
    connect(client, &QTcpSocket::readyRead, client, [client] { client->readAll(); });
    connect(client, &QTcpSocket::disconnected, this, [this, client] {
        m_hanging.removeOne(client);
        client->deleteLater();
    });
    // Bytes that came before the handlers were connected may raise no further signal, and a client
    // that has already closed raises none, so both cases are dealt with here.
    client->readAll();
    if (client->state() != QAbstractSocket::ConnectedState) {
        m_hanging.removeOne(client);
        client->deleteLater();
    }
}

void FaultProxy::answerWithRubbish(QTcpSocket *client)
{
    // Peeking leaves an incomplete request in the buffer, so the next readyRead sees it from its
    // start.
    const auto answer = [client, rubbish = m_rubbish] {
        if (!isWholeRequest(client->peek(client->bytesAvailable())))
            return;
        client->readAll();
        client->write(rubbish);
        client->disconnectFromHost();
    };
    connect(client, &QTcpSocket::readyRead, client, answer);
    connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    // The whole request may have arrived before the handler was connected.
    answer();
}

} // namespace test
