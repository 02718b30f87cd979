#pragma once

#include "social/friends/friendshiplist.h"

namespace social {

/// The open requests in both directions, and what the buttons of their rows do.
class RequestFresItems : public social::FriendshipList
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int price READ price CONSTANT)

public:
    RequestFresItems(core::Services &services, menu::MenuCanvasTransition &menu);

    int price() const { return friendshipPrice; }

    Q_INVOKABLE void submitItem(int position) { AddItem(m_rows.rows().at(position)); }
    /// Refuses a request, or withdraws the player's own.
    Q_INVOKABLE void removeItem(int position) { DeleteItem(m_rows.rows().at(position)); }

signals:
    void accepted();

private:
    /// An answered request leaves, whatever the answer.
    bool leaves(Friendship now) const override { return now != Friendship::Asked; }
    platform::Task<> AddItem(FriendshipRow row);
    platform::Task<> DeleteItem(FriendshipRow row);
    void notify(const FriendshipRow &row, const QString &answer);
};

} // namespace social
