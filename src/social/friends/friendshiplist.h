#pragma once

#include "core/state/recordchanges.h"
#include "platform/models/pagedlist.h"
#include "social/friends/friendship.h"
#include "social/lists/listedplayer.h"

namespace core {
struct Services;
}

namespace menu {
class MenuCanvasTransition;
}

namespace social {

struct FriendshipRow : ListedPlayer {
    Q_GADGET
    Q_PROPERTY(bool incoming READ isIncoming)
    Q_PROPERTY(QString statusText READ statusText)
    Q_PROPERTY(bool armed MEMBER armed)

public:
    int tblFriendShip_ID = 0;
    QString Roomname;
    FriendshipStatus status = FriendshipStatus::Unknown;
    bool armed = false; ///< Another tap ends the friendship.

    bool isIncoming() const { return status == FriendshipStatus::AwaitsPlayer; }
    QString statusText() const { return statusLine(status); }
};

/// What the list of friends and the list of requests share.
class FriendshipList : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(int loadedCount MEMBER m_loadedCount NOTIFY loadedCountChanged)

public:
    /// `path` is the route that lists the rows.
    FriendshipList(core::Services &services, menu::MenuCanvasTransition &menu, QString path);

    platform::RowModel *rows() { return &m_rows; }

    void load();
    void clear();

    Q_INVOKABLE void detailUser(int position);

signals:
    void loadedCountChanged();

protected:
    using Friendship = core::RecordChanges::Friendship;

    /// Ends a friendship or a request on the server. A failure is told to the player.
    platform::Task<bool> deleteOnServer(int friendshipId);
    /// Tells whatever shows the friendship with that row's player.
    void announce(const FriendshipRow &row, Friendship now);
    /// Whether, after `now`, the row of that player leaves this list. Anything else may add one, so the
    /// list is read again.
    virtual bool leaves(Friendship now) const = 0;

    core::Services &m_services;
    menu::MenuCanvasTransition &m_menu;
    platform::PagedList<FriendshipRow> m_rows;
    platform::Scope m_life;
    platform::Scope m_listing; ///< Ends with the rows that are shown.

private:
    /// Quietly, without the busy overlay, where it follows a change.
    platform::Task<std::optional<QList<FriendshipRow>>> fetch(bool showsBusy);
    void follow(int profileId, Friendship now);
    /// Takes the row away, and off the count.
    void removeRow(int profileId);
    void setLoadedCount(int count);

    QString m_path;
    int m_loadedCount = 0;
    bool m_listed = false; ///< Loaded and not cleared since.
};

} // namespace social
