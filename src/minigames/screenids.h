#pragma once

#include "menu/screenids.h"

namespace minigames::screens {

using menu::screens::ballShooter;
using menu::screens::rockPaperScissors;
using menu::screens::webGames;

} // namespace minigames::screens
