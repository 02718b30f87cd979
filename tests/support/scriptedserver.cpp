/*
 * Listens on a free loopback port, records each request once it is whole, and answers with the
 * `status` and `body` set at that moment, then closes the connection.
 */
#include "support/scriptedserver.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace test {

bool isWholeRequest(const QByteArray &request)
{
    static const QRegularExpression length("content-length: (\\d+)",
                                           QRegularExpression::CaseInsensitiveOption);
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    // Without a length header the capture is empty and counts as 0. With the blank line at 100 and
    // a length of 5, 109 bytes are needed.
    return headEnd >= 0 &&
           request.size() >= headEnd + 4 + length.match(request.left(headEnd)).captured(1).toInt();
}

ScriptedServer::ScriptedServer()
{
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
        QTcpSocket *socket = nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // Peeking leaves a partial request in the socket, to be judged again when more
            // arrives.
            if (!isWholeRequest(socket->peek(socket->bytesAvailable())))
                return;
            requests << socket->readAll();
            socket->write("HTTP/1.1 " + QByteArray::number(status) +
                          " Scripted\r\nConnection: close\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    });
}

} // namespace test
