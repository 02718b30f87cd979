#include "social/social.h"

#include "social/card/cardgifts.h"
#include "social/card/requestfrensmanager.h"
#include "social/friends/panelfreindsmanager.h"
#include "social/likes/likecontroller.h"
#include "social/likes/liketoggle.h"

namespace social {

struct Social::Screens {
    core::Services &services;
    menu::MenuCanvasTransition &menu;

    LikeToggle likeToggle{services, menu};
    LikeController likes{services, menu, likeToggle};
    CardGifts gifts{services, menu};
    RequestFrensManager card{services, menu, likeToggle, gifts};
    PanelFreindsManager friends{services, menu};
};

Social::Social(core::Services &services, menu::MenuCanvasTransition &menu)
    : m_screens(new Screens{services, menu})
{
}

Social::~Social() = default;

core::ProfileCards &Social::profileCards()
{
    return m_screens->card;
}

} // namespace social
