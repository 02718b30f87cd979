/*
 * Directs which screen is on the stage and ties the menu to the life of the app. start() chooses
 * the first screen, and the opening methods store a tab, page or picture before they show the
 * screen that uses it. Signals from the app, the clock and the stage are connected in the
 * constructor. spendCoins() is the one method here that takes coins, and it turns a shortage into
 * an offer.
 */
#include "menu/menucanvastransition.h"

#include "core/account/applicationquit.h"
#include "core/account/profilesync.h"
#include "core/keyboard/keysmanger.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/ports/rooms.h"
#include "core/state/savesystem.h"
#include "platform/random.h"
#include "platform/stage/stage.h"

using core::ApplicationQuit;
using platform::Layer;

namespace menu {

// The gate, the progression and the offers receive this object while it is still being built, so
// their constructors must not rely on members that come later.
MenuCanvasTransition::MenuCanvasTransition(core::Services &services, const ApplicationQuit &app)
    : gate(services, *this),
      onlineCounts(services),
      houseAdverts(services),
      admins(services.api, services.scheduler),
      entitlements(services),
      progression(services, *this),
      m_services(services),
      m_offers(services, *this)
{
    services.save.gameData.fillFirstRunDefaults();

    connect(this, &MenuCanvasTransition::onlineCountsStale, this, [this] { onlineCounts.getOnlineRooms(); });
    // Connected first, so that every other listener finds the countdowns and the VIP days up to date.
    connect(this, &MenuCanvasTransition::clockReady, this, [this] {
        progression.start();
        entitlements.GetdataHamiAdsSticker();
    });
    connect(&app, &ApplicationQuit::backUnhandled, this, &MenuCanvasTransition::onBack);
    connect(&app, &ApplicationQuit::quitting, this, &MenuCanvasTransition::quitting);
    connect(&app, &ApplicationQuit::pausing, this, [this] {
        // Only a player who is in a room has one to leave when the app pauses.
        if (!room.roomName.isEmpty())
            m_services.ports.rooms->OnBackButton();
    });
    connect(&services.stage, &platform::Stage::screenShown, this, [this](const QString &id) {
        // The keyboard is shown through the stage too, so its id tells when the banner must make
        // way.
        if (id == m_services.keyboard.id())
            m_services.ports.adverts->HideBannerAd();
    });
}

void MenuCanvasTransition::start()
{
    core::SaveSystem &save = m_services.save;
    if (save.profile.hasData) {
        // Counts visits only for a player with saved data. The greeting compares this number with
        // its minimum, so it must be raised before the clock signal arrives.
        ++save.profile.CountEnter;
        save.SetProfile();
    } else {
        m_services.sync.SendRequestOnQuit();
    }
    m_services.stage.show(save.profile.hasData ? screens::home : screens::onboarding);
    // Not awaited, so started() may be emitted before the adverts have arrived.
    houseAdverts.DataAds();
    admins.CheckAdmin();
    emit started();
}

void MenuCanvasTransition::open(const QString &screenId)
{
    // The keyboard is closed first so that it does not stay over the new screen.
    m_services.keyboard.btnclose();
    m_services.stage.show(screenId);
}

void MenuCanvasTransition::OpenMenu()
{
    m_services.stage.transition(screens::onboarding, screens::home);
}

void MenuCanvasTransition::OpenChooseQuestionCanvas()
{
    m_services.stage.transition(screens::home, screens::packChoice);
}

void MenuCanvasTransition::OpenStore(StoreTab tab)
{
    type_tab = tab;
    // The store can be reached from this panel, which is hidden so that it does not remain shown
    // beside it.
    m_services.stage.hide(screens::clanPet);
    open(screens::store);
}

void MenuCanvasTransition::OpenMissionCanvas(int page)
{
    TypeMission = page;
    open(screens::missions);
}

void MenuCanvasTransition::OpenleaderboardCanvas(Board board)
{
    type_leaderboard = board;
    open(screens::leaderboards);
}

void MenuCanvasTransition::OpenOnlineGameCanvas(ClanTab tab)
{
    type_onlinegame = tab;
    openOnlinePage(screens::clans);
}

void MenuCanvasTransition::openOnlinePage(const QString &screenId)
{
    for (const char *page : {screens::publicRooms, screens::friends, screens::clans}) {
        // The comparison is by text, so the requested page is left alone and only the other two
        // are hidden.
        if (page != screenId)
            m_services.stage.hide(page);
    }
    open(screenId);
    m_services.ports.adverts->HideBannerAd();
}

void MenuCanvasTransition::Openpanle_ChatChoose()
{
    // An empty number leads to the phone panel instead, and the chat choice is not opened
    // afterwards from here.
    if (m_services.server.Mobile.isEmpty())
        openpanelphone();
    else
        open(screens::chatChoice);
}

void MenuCanvasTransition::openpanelavatar(const QString &address, int avatar,
                                           std::function<void()> deletePhoto)
{
    // The picture is set before the panel is shown, so that it does not appear with the previous
    // one.
    m_avatarViewer.setPicture(address, avatar, std::move(deletePhoto));
    open(m_avatarViewer.id());
}

void MenuCanvasTransition::OpenActivityUser(int page)
{
    m_offers.setPage(page);
    open(screens::offers);
}

void MenuCanvasTransition::offerVip()
{
    // The added one lets the last offer be drawn too.
    OpenActivityUser(m_services.random.range(pages::firstVipOffer, pages::lastVipOffer + 1));
}

bool MenuCanvasTransition::spendCoins(int price)
{
    core::SaveSystem &save = m_services.save;
    // An exact balance is enough: 100 coins pay a price of 100 and leave 0. On a shortage nothing
    // is deducted, so the caller must hand over the goods only when this returns true.
    if (save.profile.coin < price) {
        m_services.toast.negative(core::messages::notEnoughCoins);
        offerVip();
        return false;
    }
    save.profile.coin -= price;
    save.SetProfile();
    return true;
}

void MenuCanvasTransition::onBack()
{
    const platform::Stage &stage = m_services.stage;
    QStringList panels = stage.shown(Layer::Screens) + stage.shown(Layer::Dialog);
    // The two base screens do not count as panels. With home and the store shown, the store
    // remains in the list and the player is told to close it; with home alone, the list is empty
    // and the leave page opens.
    panels.removeOne(screens::home);
    panels.removeOne(screens::onboarding);
    if (!panels.isEmpty())
        return m_services.toast.positive(
            "برای بستن صفحه، دکمه‌ی بستن بالا را بزنید.");

    OpenActivityUser(pages::leaveApp);
    // Sent while the leave page is open, since the player may quit from there.
    m_services.sync.SendRequestOnQuit();
}

} // namespace menu
