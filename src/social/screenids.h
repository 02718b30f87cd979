#pragma once

#include "menu/screenids.h"

namespace social::screens {

using menu::screens::chatRoom;
using menu::screens::friends;
using menu::screens::likes;

inline constexpr char card[] = "RequestFrensCanvas";
inline constexpr char cardGifts[] = "panelGift";
/// The clans of the player whom the card shows.
inline constexpr char cardClans[] = "panelclan";

} // namespace social::screens
