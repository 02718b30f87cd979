#pragma once

#include <QTcpServer>

namespace test {

/// Whether an HTTP request has arrived whole, its body included.
bool isWholeRequest(const QByteArray &request);

/// Answers every HTTP request as it is told to, for the faults that our own server never has.
class ScriptedServer : public QTcpServer
{
public:
    ScriptedServer();

    QString url() const { return QString("http://127.0.0.1:%1/").arg(serverPort()); }

    int status = 200;
    QByteArray body;
    QByteArrayList requests; ///< Each whole, with its headers.
};

} // namespace test
