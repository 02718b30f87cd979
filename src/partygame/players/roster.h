#pragma once

#include "core/state/datakeeper.h"

namespace partygame {

inline constexpr int minPlayerCount = 2;
inline constexpr int maxPlayerCount = 8;

int startPrice(int playerCount, bool isVip);

/// Why that name cannot join, or empty text if it can.
QString CheckErrors(const QString &name, const QList<core::CustomPlayer> &players);

} // namespace partygame
