#pragma once

#include "chat/hub/incoming.h"
#include "chat/room/roomcontext.h"
#include "platform/async/scope.h"
#include "platform/provided.h"

namespace chat {

/// Announces the supporters who come in, one after another.
class EntryBanners : public QObject
{
    Q_OBJECT
    QML_CONTROLLER

public:
    explicit EntryBanners(const RoomContext &room) : m_room(room), m_showing(room.services.scheduler) {}

    void Enterhami(const ChatUserInfo &joiner);
    /// Forgets those who wait to be announced.
    void clear();

signals:
    void announced(const QString &name, int avatar, const QString &photo, const QString &badge);

private:
    platform::Task<> ProcessQueue();

    const RoomContext &m_room;
    QList<ChatUserInfo> _enterQueue; ///< The first is on screen.
    QHash<int, platform::Duration> _cooldowns;
    platform::Scope m_showing;
};

} // namespace chat
