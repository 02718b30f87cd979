/*
 * Turns the server's status text into a status, whatever its case, and a status into the line the
 * player reads.
 */
#include "social/friends/friendship.h"

namespace social {

FriendshipStatus friendshipStatusOf(const QString &serverText)
{
    // The order of the tests matters, since "pendme" also contains "pend": "PendMe" awaits the
    // player, while "Pending" falls through to the last test and awaits the other.
    const QString status = serverText.toLower();
    if (status.contains("pendme"))
        return FriendshipStatus::AwaitsPlayer;
    if (status.contains("accept"))
        return FriendshipStatus::Friends;
    return status.contains("pend") ? FriendshipStatus::AwaitsOther : FriendshipStatus::Unknown;
}

QString statusLine(FriendshipStatus status)
{
    switch (status) {
    case FriendshipStatus::AwaitsPlayer:
        return "منتظر تایید توسط شما";
    case FriendshipStatus::AwaitsOther:
        return "منتظر تایید درخواست توسط کاربر";
    case FriendshipStatus::Friends:
        return "درخواست دوستی قبول شده";
    case FriendshipStatus::Unknown:
        break;
    }
    return {};
}

} // namespace social
