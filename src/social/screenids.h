#pragma once

#include "menu/screenids.h"

namespace social::screens {

using menu::screens::axeGame;
using menu::screens::cash;
using menu::screens::chatRoom;
using menu::screens::clanPet;
using menu::screens::clans;
using menu::screens::friends;
using menu::screens::leaderboards;
using menu::screens::likes;
using menu::screens::missions;
using menu::screens::ownProfile;
using menu::screens::tournament;

inline constexpr char card[] = "RequestFrensCanvas";
inline constexpr char cardGifts[] = "panelGift";
/// The clans of the player whom the card shows.
inline constexpr char cardClans[] = "panelclan";
inline constexpr char clanMembers[] = "panelmembers";
/// Each list of clan rows shares through a sheet of its own.
inline constexpr char clanShare[] = "clanShare";
inline constexpr char cardClanShare[] = "cardClanShare";

} // namespace social::screens
