#pragma once

#include "chat/room/roomcontext.h"
#include "core/ports/profilecards.h"
#include "platform/async/scope.h"
#include "platform/models/listmodel.h"

namespace chat {

struct OnlineUsers {
    Q_GADGET
    Q_PROPERTY(int profileId READ profileId)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(int avatar READ avatar)
    Q_PROPERTY(QString photo READ photo)
    Q_PROPERTY(QString badge READ badge)
    Q_PROPERTY(bool speaking MEMBER speaking)

public:
    core::FreindRequest card;
    bool speaking = false;

    int profileId() const { return card.ProfileId; }
    QString name() const { return card.Username; }
    int avatar() const { return card.avatar; }
    QString photo() const { return card.urlImage; }
    QString badge() const;
};

/// Who is in the room: the player first, then the others a page at a time.
class OnlineList : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY pagesChanged)

public:
    explicit OnlineList(const RoomContext &room);

    platform::RowModel *rows() { return &m_rows; }
    bool hasMore() const { return !m_unlisted.isEmpty(); }

    /// Of two that overlap, the later wins.
    platform::Task<> GetOnlineUsers();
    /// In a small room every face counts, so there the list is reloaded whenever its length is wrong.
    void followCount(int online);
    void ClearOnlineUsers();
    /// Shows for a moment that this player is speaking.
    void VoiceCheck(int profileId);

    Q_INVOKABLE void moreOnlineUsers();
    Q_INVOKABLE void submitItem(int position);

signals:
    void pagesChanged();

private:
    OnlineUsers ownRow() const;
    void setSpeaking(int profileId, bool speaking);

    const RoomContext &m_room;
    platform::ListModel<OnlineUsers> m_rows;
    QList<OnlineUsers> m_unlisted;
    std::map<int, platform::Scope> m_speakingTimers;
    platform::Scope m_building;
};

} // namespace chat
