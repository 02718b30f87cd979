#pragma once

#include "platform/async/task.h"

#include <QStringList>

namespace core {

/// The connection to the public chat hub, which is also the game's clock.
class ChatHub
{
public:
    virtual ~ChatHub() = default;

    virtual bool isSocketOpened() const = 0;
    virtual bool isSocketError() const = 0;

    /// Starts a new connection.
    virtual void Initial() = 0;

    /// Whether the hub is usable. If not, it tells the player why and starts a new connection.
    virtual bool ensureOpen() = 0;

    /// Stores the answer as ServerClock::NowTime. False when there was none.
    virtual platform::Task<bool> GetServerTime() = 0;

    // Each of these yields nothing when the call failed.
    virtual platform::Task<std::optional<bool>> CreatePUblicRoom(QStringList roomNames, int maxMassage) = 0;
    virtual platform::Task<std::optional<QStringList>> GetAllonlineClient(QString roomName) = 0;

    /// Whether the hub really deleted it.
    virtual platform::Task<bool> DeleteRoom(QString roomName) = 0;
};

} // namespace core
