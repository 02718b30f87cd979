#pragma once

#include "chat/matchmaking/matchrecords.h"
#include "platform/hub/hubconnection.h"

#include <QDateTime>

namespace core {
struct Services;
}

namespace chat {

/// The client of the matchmaking hub, which pairs two players and hosts their room. No screen uses it.
class matchmaking : public QObject
{
    Q_OBJECT

public:
    explicit matchmaking(core::Services &services);

    /// Connects and asks for a match. False when either failed.
    platform::Task<bool> Initial();
    platform::Task<bool> sendmsg();
    platform::Task<bool> leaveroom();

    /// Empty until there is a match.
    const QString &room() const { return room_game; }

signals:
    void joinedRoom();
    /// Also for each earlier message that had been missed.
    void messageReceived(const chat::MyData &message);

private:
    void JoinAgain();
    void accept(const MyData &message);
    void catchUp(QList<MyData> messages);
    platform::Task<bool> invoke(std::string method, wire::Json arguments);

    core::Services &m_services;
    QString room_game;
    QDateTime lastTimestamp; ///< While invalid, it is earlier than any time.
    platform::HubConnection connection;
    platform::Scope m_life;
};

} // namespace chat
