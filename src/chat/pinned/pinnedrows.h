/*
 * Declares the object that QML binds to for the rows over the board, with one change signal for
 * each row's properties.
 */
#pragma once

#include "chat/board/messagelook.h"
#include "chat/room/roomcontext.h"
#include "platform/async/scope.h"
#include "platform/provided.h"

namespace chat {

/// What shows over the board for a while: an administrator's row, a VIP's row and a heart.
class PinnedRows : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool adminShown MEMBER m_adminShown NOTIFY adminChanged)
    Q_PROPERTY(QString adminText MEMBER m_adminText NOTIFY adminChanged)
    Q_PROPERTY(bool adminGift READ holdsGift NOTIFY adminChanged)
    Q_PROPERTY(bool vipShown MEMBER m_vipShown NOTIFY vipChanged)
    Q_PROPERTY(chat::MessageLook vip MEMBER m_vip NOTIFY vipChanged)

public:
    explicit PinnedRows(const RoomContext &room);

    // Replaces the row that is showing and starts its time anew.
    void ReciveMassageAdmin(const QString &text);
    void ReciveMassageCustom(const MessageLook &message);
    void VipLoveshow(const QString &name);
    // Takes both rows down and lets the next heart through without a wait.
    void clear();

    bool holdsGift() const;

    /// Takes the administrator's gift.
    Q_INVOKABLE void clickCustom();
    Q_INVOKABLE void dismissVip();

signals:
    void adminChanged();
    void vipChanged();
    void loved(const QString &name);

private:
    // The row goes by its timer, a taken gift, a newer text or clear.
    void dismissAdmin();

    const RoomContext &m_room;
    bool m_adminShown = false;
    // Outlives the row, so it counts only while m_adminShown is set.
    QString m_adminText;
    bool m_vipShown = false;
    MessageLook m_vip;
    // Scheduler time before which a heart is dropped.
    platform::Duration m_nextHeartAt{};
    // The timers are declared after the state their callbacks change, and so are destroyed before
    // it.
    platform::Scope m_adminTimer;
    platform::Scope m_vipTimer;
};

} // namespace chat
