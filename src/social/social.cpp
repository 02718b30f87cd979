/*
 * Builds the social screens together, wires them to one another and lends two of them to the rest
 * of the program as ports.
 */
#include "social/social.h"

#include "core/ports/ports.h"

#include "social/card/cardgifts.h"
#include "social/card/requestfrensmanager.h"
#include "social/clans/cardclans.h"
#include "social/clans/clanjoin.h"
#include "social/clans/panelgameonline.h"
#include "social/friends/panelfreindsmanager.h"
#include "social/likes/likecontroller.h"
#include "social/likes/liketoggle.h"
#include "social/members/clanmembers.h"
#include "social/pet/clanpet.h"

namespace social {

// Members are initialised in the order of declaration, and later ones take references to earlier
// ones: card needs likeToggle and gifts, pet needs join and members. Moving one above what it uses
// would hand out an object not yet built.
struct Social::Screens {
    core::Services &services;
    menu::MenuCanvasTransition &menu;
    core::BottleInventory &inventory;

    LikeToggle likeToggle{services, menu};
    LikeController likes{services, menu, likeToggle};
    CardGifts gifts{services, menu};
    RequestFrensManager card{services, menu, likeToggle, gifts};
    PanelFreindsManager friends{services, menu};
    ClanMembers members{services, menu};
    PanelGameOnline clans{services, menu, members};
    CardClans cardClans{services, menu, members, card};
    ClanJoin join{services, menu};
    ClanPet pet{services, menu, inventory, join, members};
};

Social::Social(core::Services &services, menu::MenuCanvasTransition &menu, core::BottleInventory &inventory)
    : m_screens(new Screens{services, menu, inventory})
{
}

// Defined here because unique_ptr needs the complete Screens to delete it.
Social::~Social() = default;

void Social::serve(core::Ports &ports)
{
    // The ports get plain pointers into m_screens, so they must not be used after this object is
    // gone.
    ports.clanRoom = &m_screens->pet;
    ports.profileCards = &m_screens->card;
}

} // namespace social
