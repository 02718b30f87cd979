/*
 * Sends HTTP requests through Qt and turns each finished reply into an HttpResponse. send hangs a
 * time-out, a size limit and a completion handler on the reply. The first two merely abort it; an
 * aborted reply still finishes, so a request that was started is resolved in one place, with any
 * failure told in the response.
 */
#include "platform/net/http.h"

#include "platform/device/links.h"
#include "platform/net/networkreply.h"
#include "wire/machine.h"

#include <QMetaEnum>
#include <QPointer>

namespace platform {

namespace {

constexpr qint64 maxReplySize = 32 << 20;

} // namespace

HttpResponse responseOf(QNetworkReply &reply)
{
    HttpResponse response;
    // Stays 0 when no HTTP answer arrived, which LocalServer uses to tell silence from an error
    // page.
    response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply is already closed, so its body stays empty.
    if (reply.isOpen())
        response.body = reply.readAll();
    // Qt's own error texts quote the address, which may hold an id or an e-mail address.
    if (response.status >= 400)
        response.error = QString("HTTP %1").arg(response.status);
    else if (reply.error() != QNetworkReply::NoError)
        response.error = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
    return response;
}

Task<HttpResponse> HttpClient::send(const HttpRequest &request)
{
    const Promise<HttpResponse> promise;
    if (!isWebAddress(request.url)) {
        promise.resolve({.error = "Not a web address"});
        return promise.task();
    }

    QNetworkRequest transfer(request.url);
    for (const auto &[name, value] : request.headers)
        transfer.setRawHeader(name, value);
    // Headers may hold a token, which must not follow a redirect to another host.
    if (!request.headers.isEmpty())
        transfer.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              QNetworkRequest::SameOriginRedirectPolicy);

    // The body goes out only with the other methods; one set on a GET or HEAD is ignored.
    QNetworkReply *reply = request.method == "GET" ? m_network.get(transfer)
                           : request.method == "HEAD"
                               ? m_network.head(transfer)
                               : m_network.sendCustomRequest(transfer, request.method, request.body);
    // The timer may fire after the reply finished and was deleted, so it holds a QPointer, which
    // is null by then.
    m_timeouts.after(request.timeout, [reply = QPointer(reply)] {
        if (reply)
            reply->abort();
    });
    // Counts the bytes that really arrive, so it also stops a reply that declares no length.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > maxReplySize)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, promise, pending = m_scheduler.beginTransfer()]() mutable {
                         // Deleted later, because this runs inside the reply's own signal and it
                         // is still read below.
                         reply->deleteLater();
                         pending.reset();
                         promise.resolve(responseOf(*reply));
                     });
    return promise.task();
}

Task<HttpResponse> HttpClient::get(const QUrl &url)
{
    return send({.url = url});
}

bool isSecure(const QUrl &url)
{
    return isWebAddress(url) && (url.scheme() == "https" || wire::isLoopback(url.host().toStdString()));
}

} // namespace platform
