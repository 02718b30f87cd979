#pragma once

#include <QNetworkRequest>
#include <QObject>

class QNetworkAccessManager;

namespace platform {

/// Carries a hub connection's text in both directions, in order. It connects as soon as it is made.
class HubTransport : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void()>;

    using QObject::QObject;

    virtual void write(const QByteArray &text, Done written) = 0;
    /// Ends the connection after what was written.
    virtual void close(Done closed) = 0;
    /// Whether it notices a dead server by itself, which then need not ping.
    virtual bool hasOwnKeepAlive() const = 0;

signals:
    void opened();
    void received(const QByteArray &text);
    void failed(const QString &error);
};

HubTransport *openWebSocket(QNetworkRequest request, QObject &parent);
HubTransport *openLongPolling(const QNetworkRequest &request, QNetworkAccessManager &network,
                              QObject &parent);

} // namespace platform
