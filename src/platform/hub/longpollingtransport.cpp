/*
 * Builds a two-way channel from requests. One GET at a time waits for text, and the next follows
 * once that text is delivered; beside it, a queue sends writes as POSTs and the close as a DELETE,
 * one by one. Replies are children of the transport, so deleting it ends them.
 */
#include "platform/hub/hubtransport.h"
#include "platform/net/networkreply.h"

namespace platform {

namespace {

/// Longer than any hub holds a poll.
constexpr Duration requestTimeout = 100s;
constexpr int noContent = 204;

class LongPollingTransport : public HubTransport
{
public:
    LongPollingTransport(const QNetworkRequest &request, QNetworkAccessManager &network, QObject &parent)
        : HubTransport(&parent), m_request(request), m_network(network)
    {
        m_request.setTransferTimeout(int(requestTimeout.count()));
        m_request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain;charset=UTF-8");
        // The reply finishes in a later turn of the event loop, after the maker has had time to
        // connect to the signals.
        poll();
    }

    void write(const QByteArray &text, Done written) override { enqueue({"POST", text, std::move(written)}); }
    void close(Done closed) override { enqueue({"DELETE", {}, std::move(closed)}); }
    // A poll that hangs fails by itself after requestTimeout, and until then its silence is no
    // sign of a dead hub.
    bool hasOwnKeepAlive() const override { return true; }

private:
    struct Outgoing {
        QByteArray method;
        QByteArray body;
        Done done;
    };

    void await(QNetworkReply *reply, std::function<void(const HttpResponse &)> then)
    {
        reply->setParent(this);
        connect(reply, &QNetworkReply::finished, this, [reply, then] {
            reply->deleteLater();
            then(responseOf(*reply));
        });
    }

    void poll()
    {
        await(m_network.get(m_request), [this](const HttpResponse &response) {
            // A 204 is a success in HTTP, but ends the polling here.
            if (!response.succeeded() || response.status == noContent)
                return emit failed(response.succeeded() ? "The hub ended the connection" : response.error);
            if (!std::exchange(m_isOpen, true))
                emit opened();
            emit received(response.body);
            poll();
        });
    }

    void enqueue(Outgoing outgoing)
    {
        m_outgoing.push_back(std::move(outgoing));
        // The request under way stays in the queue, so a size of 1 means that nothing was being
        // sent. With A under way, B makes it 2 and waits for A's answer.
        if (m_outgoing.size() == 1)
            sendOldest();
    }

    /// One at a time, or they could overtake each other.
    void sendOldest()
    {
        const Outgoing &oldest = m_outgoing.front();
        await(m_network.sendCustomRequest(m_request, oldest.method, oldest.body),
              [this, done = oldest.done](const HttpResponse &response) {
                  m_outgoing.pop_front();
                  if (!m_outgoing.empty())
                      sendOldest();
                  // Failure is told before done, so that HubSession has ended by then and does not
                  // report the write as made; a failed DELETE still completes the close.
                  if (!response.succeeded())
                      emit failed(response.error);
                  if (done)
                      done();
              });
    }

    QNetworkRequest m_request;
    QNetworkAccessManager &m_network;
    std::deque<Outgoing> m_outgoing;
    bool m_isOpen = false;
};

} // namespace

HubTransport *openLongPolling(const QNetworkRequest &request, QNetworkAccessManager &network, QObject &parent)
{
    return new LongPollingTransport(request, network, parent);
}

} // namespace platform
