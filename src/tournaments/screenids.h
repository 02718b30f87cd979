/*
 * Names the ids by which the tournament screens are opened and closed, two of them taken from the
 * menu.
 */
#pragma once

#include "menu/screenids.h"

namespace tournaments::screens {

using menu::screens::leaderboards;
using menu::screens::tournament;

inline constexpr char level[] = "panel2048";
inline constexpr char inventory[] = "panel_inventory";
inline constexpr char sale[] = "panel_Saleinventory";

} // namespace tournaments::screens
