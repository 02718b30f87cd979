/*
 * Keeps one session at a time on a worker thread, and tracks what awaits an answer in m_pending,
 * by id. Calls go to the session as queued functions; its actions come back through the main
 * thread's event loop, where they settle the ids. A session that ends after it was connected leads
 * to retries, if the policy has any, and watch() ends one that leaves an id unanswered. Whatever
 * ends a session goes through dropSession(), which also voids the actions still under way.
 */
#include "platform/hub/hubconnection.h"

#include "platform/hub/hubsession.h"

#include <ranges>

using wire::Json;
using wire::hub::encode;
using wire::hub::Type;

namespace platform {

namespace {

Task<HubResult> notConnected()
{
    co_return HubResult{.error = "Not connected"};
}

} // namespace

// The shared pointer holds null and is there for its deleter, which runs even so: when the last
// copy goes, the thread's event loop quits. Each session holds a copy.
HubConnection::HubConnection(Scheduler &scheduler)
    : m_scheduler(scheduler),
      m_workerInUse(nullptr, [this](void *) { m_worker.quit(); }),
      m_retries(scheduler),
      m_watch(scheduler)
{
    m_worker.setObjectName("hub");
    m_worker.start();
}

HubConnection::~HubConnection()
{
    stop();
    // Gives up this object's share. A session that is still closing keeps the thread running until
    // it is deleted; otherwise its farewell could be cut off.
    m_workerInUse.reset();
    m_worker.wait();
}

Task<HubResult> HubConnection::start(HubOptions options)
{
    stop();
    m_options = std::move(options);
    return attempt();
}

void HubConnection::stop()
{
    m_retries.cancel();
    dropSession("The connection was stopped");
}

Task<HubResult> HubConnection::invoke(std::string target, Json arguments)
{
    if (!m_isConnected)
        return notConnected();
    const std::string id = nextId();
    const std::string record = encode({Type::Invocation, id, std::move(target), std::move(arguments)});
    // The pointer is copied, as m_session may change before the worker gets here. The reply comes
    // through this thread's event loop, so it cannot arrive before expect() has entered the id.
    QMetaObject::invokeMethod(m_session, [session = m_session, record] { session->write(record); });
    return expect(id);
}

Task<HubResult> HubConnection::send(std::string target, Json arguments)
{
    return write(wire::hub::encodeCall(std::move(target), std::move(arguments)));
}

Task<HubResult> HubConnection::stream(std::string target, Json arguments, const std::vector<Json> &items)
{
    const std::string id = nextId();
    std::string records = encode({Type::Invocation, {}, std::move(target), std::move(arguments), {id}});
    for (const Json &item : items)
        records += encode({.type = Type::StreamItem, .invocationId = id, .value = item});
    // The completion ends the stream of items under its id. The id that write() makes is another
    // one, and stands for the receipt alone.
    return write(records + encode({Type::Completion, id}));
}

Task<HubResult> HubConnection::write(std::string records)
{
    if (!m_isConnected)
        return notConnected();
    const std::string id = nextId();
    QMetaObject::invokeMethod(m_session, [session = m_session, records, id] { session->write(records, id); });
    return expect(id);
}

Task<HubResult> HubConnection::expect(const std::string &id)
{
    Pending &pending = m_pending[id];
    pending.transfer = m_scheduler.beginTransfer();
    pending.since = m_scheduler.elapsed();
    const Task<HubResult> answer = pending.promise.task();
    if (!std::exchange(m_isWatching, true))
        watch();
    return answer;
}

void HubConnection::settle(const std::string &id, HubResult result)
{
    // Taken out before it is resolved, so that whoever resumes may add calls to the map; an id no
    // longer there is ignored.
    if (const auto pending = m_pending.extract(id))
        pending.mapped().promise.resolve(std::move(result));
}

Task<HubResult> HubConnection::attempt()
{
    const std::string id = nextId();
    HubSession::Owner owner{.post =
                                [this, number = m_sessionNumber](HubAction action) {
                                    QMetaObject::invokeMethod(this,
                                                              [this, number, action = std::move(action)] {
                                                                  // An action of session 3 that arrives once
                                                                  // dropSession() has made the number 4 is dropped.
                                                                  if (number == m_sessionNumber)
                                                                      action();
                                                              });
                                },
                            .opened =
                                [this, id] {
                                    m_isConnected = true;
                                    settle(id, {});
                                },
                            .heard = [this] { m_lastHeard = m_scheduler.elapsed(); },
                            .settled = std::bind_front(&HubConnection::settle, this),
                            .ended = std::bind_front(&HubConnection::onEnded, this),
                            .threadInUse = m_workerInUse};
    m_session = new HubSession(m_options, m_handlers, std::move(owner));
    m_session->moveToThread(&m_worker);
    QMetaObject::invokeMethod(m_session, [session = m_session] { session->open(); });
    m_lastHeard = m_scheduler.elapsed();
    return expect(id);
}

void HubConnection::dropSession(const QString &reason)
{
    if (!m_session)
        return;
    QMetaObject::invokeMethod(m_session, [session = m_session] { session->close(); });
    m_watch.cancel();
    m_isWatching = false;
    m_session = nullptr;
    m_isConnected = false;
    ++m_sessionNumber;

    // Later, because whoever hears of the failure may well start a new connection.
    const auto failAll = [orphans = std::exchange(m_pending, {}), reason] {
        for (const auto &[id, pending] : orphans)
            pending.promise.resolve({.error = reason});
    };
    QMetaObject::invokeMethod(this, failAll, Qt::QueuedConnection);
}

void HubConnection::onEnded(const QString &error, bool mayReconnect)
{
    const bool wasConnected = m_isConnected;
    dropSession(error);
    // A failed attempt is told through its pending id alone. Otherwise each failed retry would
    // start another round of retries.
    if (!wasConnected)
        return;
    if (!mayReconnect || !m_options.retry.NextRetryDelay(0))
        return emit closed(error);
    // Started before the signal: if a slot called stop() first, the retries would begin after it
    // and undo it.
    reconnect(error);
    emit reconnecting();
}

Task<> HubConnection::reconnect(QString error)
{
    // With 3 attempts the waits are 1, 2 and 4 s.
    for (int made = 0; made < m_options.retry.attempts; ++made) {
        co_await m_retries.delay(*m_options.retry.NextRetryDelay(made));
        const HubResult result = co_await m_retries(attempt());
        if (result)
            co_return emit reconnected();
        error = result.error;
    }
    emit closed(error);
}

Task<> HubConnection::watch()
{
    while (m_session && !m_pending.empty()) {
        // The wait counts from the oldest unanswered call, or from the last sign of life if that
        // is later: when connected, asked at 10 s, heard at 25 s and a timeout of 30 s make a
        // deadline of 55 s. After the sleep all is reckoned anew.
        Duration waiting = std::ranges::min(m_pending | std::views::values, {}, &Pending::since).since;
        waiting = std::max(waiting, m_lastHeard);
        const Duration deadline =
            waiting + (m_isConnected ? m_options.serverTimeout : HubSession::connectTimeout);
        if (const Duration now = m_scheduler.elapsed(); now < deadline) {
            co_await m_watch.delay(deadline - now);
            continue;
        }
        co_return onEnded("The hub did not answer in time", true);
    }
    m_isWatching = false;
}

} // namespace platform
