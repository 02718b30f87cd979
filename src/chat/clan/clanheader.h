/*
 * Declares the controller behind a clan room's header, whose four properties share one changed
 * signal, so that a single emit refreshes them all.
 */
#pragma once

#include "chat/room/roomcontext.h"
#include "core/clock/countdown.h"

namespace core {
class ClanRoom;
}

namespace chat {

/// Shows the clan whose room this is, and hands its buttons to the clans' feature.
class ClanHeader : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int pet READ pet NOTIFY changed)
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(bool member READ isMember NOTIFY changed)
    Q_PROPERTY(core::Countdown *potion READ potion NOTIFY changed)

public:
    explicit ClanHeader(const RoomContext &room);

    void enter();
    void leave();

    int pet() const;
    int level() const;
    bool isMember() const;
    core::Countdown *potion() const { return m_potion; }

    Q_INVOKABLE void btnJoinGroup();
    Q_INVOKABLE void startGame();
    Q_INVOKABLE void clickbtnBottle();

signals:
    void changed();

private:
    core::ClanRoom &clanRoom() const;

    // Held by reference, so the context has to outlive this object.
    const RoomContext &m_room;
    // Null until the first enter(), and kept after leave(), so a view must cope with null.
    core::Countdown *m_potion = nullptr;
};

} // namespace chat
