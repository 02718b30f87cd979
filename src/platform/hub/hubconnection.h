#pragma once

#include "platform/async/scope.h"
#include "platform/hub/huboptions.h"

#include <QThread>

namespace platform {

class HubSession;

/// A client of a SignalR hub that reconnects by itself. It is used from the main thread; traffic is read
/// and parsed on a thread of its own, and arrives in order.
class HubConnection : public QObject
{
    Q_OBJECT

public:
    explicit HubConnection(Scheduler &scheduler);
    /// Waits, a second at most, until the hub has been told.
    ~HubConnection() override;

    /// Holds from the next start on.
    void on(const std::string &target, HubHandler handler) { m_handlers[target] = std::move(handler); }

    /// Stops the connection that was before. A first attempt is not repeated.
    Task<HubResult> start(HubOptions options);
    /// What was sent still goes out; calls that await a reply fail. No signal follows.
    void stop();
    bool isConnected() const { return m_isConnected; }

    /// Waits for the hub's completion.
    Task<HubResult> invoke(std::string target, wire::Json arguments = wire::Json::array());
    /// Waits only until the call is written.
    Task<HubResult> send(std::string target, wire::Json arguments);
    /// Sends a call whose last argument is a stream of these items.
    Task<HubResult> stream(std::string target, wire::Json arguments, const std::vector<wire::Json> &items);

signals:
    void reconnecting();
    void reconnected();
    void closed(const QString &error);

private:
    struct Pending {
        Promise<HubResult> promise;
        Scheduler::Transfer transfer;
        Duration since;
    };

    std::string nextId() { return std::to_string(++m_lastId); }
    Task<HubResult> expect(const std::string &id);
    void settle(const std::string &id, HubResult result);
    Task<HubResult> write(std::string records);

    Task<HubResult> attempt();
    void dropSession(const QString &reason);
    void onEnded(const QString &error, bool mayReconnect);
    Task<> reconnect(QString error);
    /// Gives up on a hub that leaves a call unanswered, in game time, so that a test can wait it out.
    Task<> watch();

    Scheduler &m_scheduler;
    HubOptions m_options;
    HubHandlers m_handlers;
    QThread m_worker;
    std::shared_ptr<void> m_workerInUse; ///< The thread ends with its last user.
    HubSession *m_session = nullptr;     ///< Lives on that thread, and deletes itself once told to close.
    int m_sessionNumber = 0;
    bool m_isConnected = false;
    std::uint64_t m_lastId = 0;
    std::map<std::string, Pending> m_pending;
    Duration m_lastHeard{};
    bool m_isWatching = false;
    Scope m_retries;
    Scope m_watch;
};

} // namespace platform
