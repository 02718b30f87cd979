#pragma once

#include "platform/async/scope.h"

#include <QNetworkAccessManager>
#include <QUrl>

namespace platform {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    Duration timeout = 20s;
};

struct HttpResponse {
    int status = 0;
    QByteArray body;
    QString error; ///< Empty when the transfer completed with a status below 400. Never holds the address.

    bool succeeded() const { return error.isEmpty(); }
};

/// HTTP and HTTPS, with the system's certificate validation. Time-outs count game time, so that a test can
/// wait out a server that hangs.
class HttpClient
{
public:
    explicit HttpClient(Scheduler &scheduler) : m_scheduler(scheduler) {}

    Task<HttpResponse> send(const HttpRequest &request);
    Task<HttpResponse> get(const QUrl &url);

private:
    Scheduler &m_scheduler;
    QNetworkAccessManager m_network;
    Scope m_timeouts{m_scheduler};
};

/// Whether secrets may travel there: over TLS, or within this machine.
bool isSecure(const QUrl &url);

} // namespace platform
