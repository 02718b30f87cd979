#pragma once

#include "chat/hub/incoming.h"
#include "core/ports/chathub.h"
#include "platform/hub/hubconnection.h"

#include <atomic>

namespace core {
struct Services;
}

namespace menu {
class MenuCanvasTransition;
}

namespace chat {

/// The client of the public chat hub, which carries the rooms and the server's time.
/// It connects when the menu starts. All of it, signals included, belongs to the main thread.
class WebSocketConnection : public QObject, public core::ChatHub
{
    Q_OBJECT

public:
    WebSocketConnection(core::Services &services, menu::MenuCanvasTransition &menu);

    bool isSocketOpened() const override { return _isSocketOpened; }
    bool isSocketError() const override { return _isSocketError; }
    void Initial() override;
    bool ensureOpen() override;
    platform::Task<bool> GetServerTime() override;

    platform::Task<std::optional<bool>> CreatePUblicRoom(QStringList roomNames, int maxMassage) override;
    platform::Task<std::optional<QStringList>> GetAllonlineClient(QString roomName) override;
    platform::Task<bool> DeleteRoom(QString roomName) override;

    /// Joins under the busy overlay, and makes it the menu's room at once. Tells the player if it fails.
    platform::Task<bool> StartSocket(QString Name, QString roomName);
    /// Empties the menu's room name once the leave is sent, unless another join has begun.
    platform::Task<> LeavePublicRoom(QString name, QString roomName, QString roomid);

    /// Whether the hub relayed it.
    platform::Task<bool> SendMessageToAll(QString envelope, QString roomName, bool issave);
    /// Deletes a kept message of the current room. Tells the player when the hub is not open.
    platform::Task<bool> DeleteMessage(QString idmsg, QString profid);
    /// Streams one compressed chunk to the current room, or drops it when the hub is not open.
    void SendVoiceData(const QByteArray &chunk);

    int countOnline() const { return _count_online; }

signals:
    void envelopeReceived(const chat::Envelope &envelope);
    void historyLoaded(const QList<core::Chat> &rows);
    void userJoined(const chat::ChatUserInfo &joiner);
    void onlineCountChanged(int count);
    /// So many have come that the list of those online is worth reloading.
    void onlineListStale();
    /// Still compressed. Not emitted while the player has muted voices.
    void voiceReceived(const QByteArray &chunk, const QString &profileId);
    /// The open room is being joined again after an outage: clear the board, since its history follows.
    void rejoining();
    /// The hub would not let the player into the room: it stays out, whatever is on the screen.
    void joinRefused(const QString &roomName);

private:
    platform::Task<> connectAndStartUp();
    platform::Task<> startUp();
    platform::Task<> RefreshServerTimeLoop();
    void fail(const QString &reason);
    void onReconnecting();
    void onReconnected();
    void Quit();

    void registerHandlers();
    /// Until the history has come, what arrives may still be from the room before.
    bool isInRoom() const { return !m_openRoom.isEmpty() && !m_awaitsHistory; }
    void updateOnlineCount(int count);
    platform::Task<bool> JoinPublicChat(QString name, QString roomName);
    void rejoin();
    /// Logs a failure.
    platform::Task<platform::HubResult> invoke(std::string method, wire::Json arguments);

    core::Services &m_services;
    menu::MenuCanvasTransition &m_menu;

    bool _isSocketOpened = false;
    bool _isSocketError = false;
    bool serverTimeLoopRunning = false;
    int _count_online = 0;
    int _previousOnlineCount = 0;

    QString m_openRoom; ///< Unlike the menu's, it is empty after a leave that could not be sent.
    int m_joinsUnderWay = 0;
    bool m_awaitsHistory = false;
    std::atomic<int> m_boardRows = 0; ///< Read on the worker thread.

    platform::HubConnection connection;
    platform::Scope m_starting; ///< Ends when a new connection is begun.
    platform::Scope m_life;
};

} // namespace chat
