#pragma once

#include "tournaments/level/levelgame.h"

namespace test {

/// A simple player, who looks two swipes ahead and keeps the big bottles in a row from one corner.
tournaments::Direction botSwipe(const tournaments::TileBoard &board);

/// Plays until the level is won or over, with no extra moves, and says whether it was won.
bool botWins(tournaments::LevelGame &game);

} // namespace test
