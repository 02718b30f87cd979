/*
 * Finds a transport in rounds: negotiate() asks the hub what it offers, choose() takes the first
 * untried transport on offer, and await() hands it over or starts the next round. m_untried
 * shrinks with each round, so the rounds come to an end. Without negotiation there is one attempt,
 * and the list stays empty.
 */
#include "platform/hub/hubdialer.h"

#include "platform/net/networkreply.h"
#include "wire/hub/protocol.h"

#include <QUrlQuery>

using wire::Json;
using wire::member;
using wire::toText;

namespace platform {

namespace {

QUrl withParameter(QUrl url, const QString &name, const std::string &value)
{
    QUrlQuery query(url);
    // Encoded first, as QUrlQuery leaves a "+" alone, which many servers read as a space: "a+b"
    // goes out as "a%2Bb".
    query.addQueryItem(name, QByteArray::fromStdString(value).toPercentEncoding());
    url.setQuery(query);
    return url;
}

bool offers(const Json &offer, const std::string &transport)
{
    return std::ranges::any_of(member(offer, "availableTransports"), [&](const Json &entry) {
        return toText(member(entry, "transport")) == transport;
    });
}

} // namespace

HubDialer::HubDialer(const HubOptions &options, QObject &parent) : QObject(&parent), m_options(options) {}

void HubDialer::dial()
{
    if (!isSecure(m_options.url))
        return emit failed("A hub beyond this machine needs TLS");
    if (m_options.transports == HubTransports::WebSocketsWithoutNegotiation)
        return await(openWebSocket(requestFor(m_options.url), *this));

    // In order of preference: WebSockets, where they are allowed, go in front.
    m_untried = {wire::hub::longPolling};
    if (m_options.transports == HubTransports::Negotiated)
        m_untried.push_front(wire::hub::webSockets);
    m_network = new QNetworkAccessManager(this);
    negotiate();
}

QNetworkRequest HubDialer::requestFor(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + m_options.accessToken.toUtf8());
    // A redirect to another host fails, so the token does not follow it there.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return request;
}

void HubDialer::negotiate()
{
    QUrl url = withParameter(m_options.url, "negotiateVersion", "1");
    url.setPath(url.path() + "/negotiate");
    QNetworkReply *reply = m_network->sendCustomRequest(requestFor(url), "POST", QByteArray());
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // The event loop deletes it later, so the reply can still be read below.
        reply->deleteLater();
        const HttpResponse response = responseOf(*reply);
        if (!response.succeeded())
            return emit failed(response.error);
        choose(wire::parse(response.body.toStdString()).value_or(nullptr));
    });
}

void HubDialer::choose(const Json &offer)
{
    std::erase_if(m_untried, [&](const std::string &transport) { return !offers(offer, transport); });
    if (m_untried.empty())
        return emit failed("The hub offers no transport that we can use");

    // Before version 1 of the negotiation, the id was the token too.
    const Json &id = member(offer, offer.contains("connectionToken") ? "connectionToken" : "connectionId");
    const QNetworkRequest request = requestFor(withParameter(m_options.url, "id", toText(id)));
    const bool polls = m_untried.front() == wire::hub::longPolling;
    // Out of the list before the attempt, so that a failure moves on to the next.
    m_untried.pop_front();
    await(polls ? openLongPolling(request, *m_network, *this) : openWebSocket(request, *this));
}

void HubDialer::await(HubTransport *transport)
{
    connect(transport, &HubTransport::opened, this, [this, transport] {
        // From here on, its failures concern only whoever receives connected().
        transport->disconnect(this);
        emit connected(transport);
    });
    connect(transport, &HubTransport::failed, this, [this, transport](const QString &error) {
        transport->disconnect(this);
        transport->deleteLater();
        // Negotiates anew, so that the next transport gets its id from a fresh answer.
        m_untried.empty() ? emit failed(error) : negotiate();
    });
}

} // namespace platform
