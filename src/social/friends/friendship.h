#pragma once

#include <QString>

namespace social {

/// What asking costs, and accepting too.
inline constexpr int friendshipPrice = 15;

/// A player takes no requests while they have an entry of this title, whatever it holds.
inline constexpr char requestLockTitle[] = "LockRequestFrens";

/// Seen from the player's side.
enum class FriendshipStatus { Unknown, AwaitsPlayer, AwaitsOther, Friends };

FriendshipStatus friendshipStatusOf(const QString &serverText);

/// Empty for an unknown status.
QString statusLine(FriendshipStatus status);

} // namespace social
