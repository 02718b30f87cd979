/*
 * Builds the earning and spending side as one object and lends five parts of it to the rest of the
 * program as ports. The parts reach each other through references passed at construction, so the
 * order in which they are declared is the order in which they can depend on one another. After
 * construction, `serve` publishes the addresses of the parts, which stay owned here.
 */
#include "economy/economy.h"

#include "economy/adverts/admanager.h"
#include "economy/adverts/adscontrollers.h"
#include "economy/adverts/local/localadvertnetwork.h"
#include "economy/adverts/statusads.h"
#include "economy/calendar/dailymanager.h"
#include "economy/cash/cashcontroller.h"
#include "economy/codegame/codegame.h"
#include "economy/colorgame/colorgame.h"
#include "economy/converter/tarazocontroller.h"
#include "economy/dailymissions/missioncontroller.h"
#include "economy/missions/missionprogress.h"
#include "economy/missions/missiontoast.h"
#include "economy/plusshop/plusshopcontroller.h"
#include "economy/products/iapmanager.h"
#include "economy/rewards/coinmanager.h"
#include "economy/scores/scorebadge.h"
#include "economy/scores/scoreposter.h"
#include "economy/scratch/scratchgame.h"
#include "economy/spinnergame/spinnergame.h"
#include "economy/store/storemanager.h"
#include "economy/store/supporterpanel.h"
#include "economy/vip/vipmanager.h"
#include "economy/wheel/spinermanager.h"
#include "menu/menucanvastransition.h"
#include "menu/progression/experience.h"

namespace economy {

// Members are built from top to bottom and destroyed in reverse. A member may use only those above
// it in its initializer, so moving one up past something it takes would hand it an object not yet
// built.
struct Economy::Screens {
    core::Services &services;
    menu::MenuCanvasTransition &menu;

    menu::Experience experience{services};
    CoinManager rewards{services, menu, experience};
    IAPManager products{services, menu};

    ScoreBadge scoreBadge{services};
    ScorePoster scores{services, scoreBadge};

    // Stands above `missions` and `missionPanel`, which both keep a reference to it. Sharing one
    // table gives a mission id the same meaning in both.
    const core::MissionTable missionTable = core::MissionTable::load();
    MissionToast missionToast{services};
    MissionProgress missions{services, missionTable, missionToast};

    LocalAdverts localAdverts{services};
    LocalAdvertNetwork networkA{localAdverts};
    LocalAdvertNetwork networkB{localAdverts};
    LocalAdvertNetwork networkC{localAdverts};
    adsControllers houseAdvert{services, menu.houseAdverts};
    // The three networks share `localAdverts`, and the house advert is passed separately from
    // their list.
    AdManager adverts{services, {networkA, networkB, networkC}, houseAdvert};
    statusAds converterBanner{services.stage, adverts, menu::screens::converter};

    StoreManager store{services, menu};
    SupporterPanel supporter{services};
    VipManager vip{services};
    DailyManager calendar{services};
    MissionController missionPanel{services, menu, missionTable};

    SpinerManager prizeWheel{services, menu};
    // Calls into `rewards` while being built, so `rewards` has to be complete by then.
    PlusShopController plusShop{services, menu, rewards.plus()};
    CashController cash{services, menu};
    TarazoController converter{services, menu};
    ScratchGame scratch{services, menu};
    ColorGame colorGame{services, menu};
    SpinnerGame spinnerGame{services, menu};
    CodeGame codeGame{services, menu};
};

// Only the two references are given; every other member comes from its own initializer.
Economy::Economy(core::Services &services, menu::MenuCanvasTransition &menu)
    : m_screens(new Screens{services, menu})
{
}

// Defined here because `unique_ptr` needs the complete `Screens` to delete it, and the header only
// declares that type.
Economy::~Economy() = default;

// The ports receive plain addresses into `m_screens`, so they hold only for as long as this object
// lives.
void Economy::serve(core::Ports &ports)
{
    ports.adverts = &m_screens->adverts;
    ports.products = &m_screens->products;
    ports.rewards = &m_screens->rewards;
    ports.missions = &m_screens->missions;
    ports.scores = &m_screens->scores;
}

} // namespace economy
