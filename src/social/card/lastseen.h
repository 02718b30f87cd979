#pragma once

#include <QString>

namespace social {

/// Whether a player who was seen so many seconds ago counts as online.
bool isOnline(double seconds);

QString GetLastSeenText(double seconds);

} // namespace social
