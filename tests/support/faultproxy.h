#pragma once

#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

namespace test {

/// Stands between the games and the server on this machine, and fails as a server out there does.
class FaultProxy : public QTcpServer
{
public:
    enum class Mode {
        Pass,    ///< Carries everything both ways.
        Refuse,  ///< Drops every connection, as soon as it is made.
        Hang,    ///< Takes everything in and answers nothing, also on the connections that are open.
        Rubbish, ///< Answers each request with the rubbish given; open hub connections still pass.
    };

    explicit FaultProxy(quint16 serverPort);
    ~FaultProxy() override;

    QString url() const { return QString("http://127.0.0.1:%1/").arg(serverPort()); }

    /// A connection that hangs goes on hanging when the mode changes: what a stuck server holds is lost.
    void set(Mode mode, QByteArray rubbish = {});

    /// Whether a connection hangs, so that no reply is worth waiting for.
    bool isHolding() const { return !m_hanging.isEmpty(); }

    /// Slips a text frame into each WebSocket that passes, between the server's own frames.
    void slipIntoWebSockets(const QByteArray &text);

    /// A whole HTTP answer, which closes its connection.
    static QByteArray answer(int status, const QByteArray &body, const QByteArray &type = "application/json");

private:
    struct Link;

    void accept(QTcpSocket *client);
    void pass(QTcpSocket *client);
    void hang(QTcpSocket *client);
    void answerWithRubbish(QTcpSocket *client);

    const quint16 m_serverPort;
    Mode m_mode = Mode::Pass;
    QByteArray m_rubbish;
    QList<Link *> m_links;
    QList<QPointer<QTcpSocket>> m_hanging;
};

} // namespace test
