/*
 * Gathers the screen ids that the minigames use: three borrowed from the menu, two defined here.
 */
#pragma once

#include "menu/screenids.h"

namespace minigames::screens {

using menu::screens::ballShooter;
using menu::screens::rockPaperScissors;
using menu::screens::webGames;

inline constexpr char shooterUpgrade[] = "ballShooterUpgrade";
inline constexpr char shooterCharacters[] = "ballShooterCharacter";

} // namespace minigames::screens
