#pragma once

#include "core/state/datakeeper.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace partygame {

namespace MatchType {
Q_NAMESPACE
QML_ELEMENT

enum Kind { Truth, Dare, Random, Verbal };
Q_ENUM_NS(Kind)
} // namespace MatchType

int pointsFor(MatchType::Kind kind);

/// The points go to the player who answered, or to each of the others when that player refused.
void scoreTurn(QList<core::CustomPlayer> &players, int activePlayer, MatchType::Kind kind, bool answered);

/// Highest score first; equal scores keep their order.
void rankPlayers(QList<core::CustomPlayer> &players);

} // namespace partygame
