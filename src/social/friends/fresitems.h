/*
 * Declares the friends list, which adds chat, two-tap removal and invite codes to what
 * FriendshipList does.
 */
#pragma once

#include "social/friends/friendshiplist.h"

namespace social {

/// The player's friends, and what the buttons of their rows do.
class FresItems : public social::FriendshipList
{
    Q_OBJECT
    QML_CONTROLLER

public:
    FresItems(core::Services &services, menu::MenuCanvasTransition &menu);

    Q_INVOKABLE void clickChat(int position) { enterRoom(m_rows.rows().at(position)); }
    Q_INVOKABLE void removeItem(int position);
    Q_INVOKABLE void onCopyInviteCode(int position);

private:
    // Only an ended friendship takes a row away; after another change the base class reads the
    // list again.
    bool leaves(Friendship now) const override { return now == Friendship::Ended; }
    // Takes a copy, since the list may be read again during the wait.
    platform::Task<> enterRoom(FriendshipRow row);
    platform::Task<> endFriendship(FriendshipRow row);
    void setArmed(int friendshipId, bool armed);
};

} // namespace social
