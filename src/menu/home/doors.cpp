/*
 * Turns each button of the home screen into a call on the menu, a web address or a store's rating
 * page. open() is the single entry for the named doors, and openBoard() serves the leaderboards,
 * which differ only by number. Addresses and the package id come from the settings, and the market
 * decides which store is used.
 */
#include "menu/home/doors.h"

#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "core/state/gamedata.h"
#include "menu/home/panelids.h"
#include "menu/menucanvastransition.h"
#include "platform/device/links.h"
#include "wire/settings.h"

using core::Market;

namespace menu {

// Both references are kept, so the services and the menu must outlive this object.
Doors::Doors(core::Services &services, MenuCanvasTransition &menu) : m_services(services), m_menu(menu) {}

void Doors::open(Door door)
{
    // clang-format off
    switch (door) {
    // Goes through a method of the menu and not open(), because this screen replaces the home
    // screen instead of joining it.
    case Party: return m_menu.OpenChooseQuestionCanvas();
    case BottleChoice: return m_menu.open(screens::bottleChoice);
    // The menu asks for a phone number first if none is known.
    case ChatChoice: return m_menu.Openpanle_ChatChoose();
    case BoardChoice: return m_menu.open(screens::boardChoice);
    // The doors to rooms, friends, clans, profile and tournament go through the gate and do not
    // open their screens from here.
    case PublicRooms: return m_menu.gate.OnChatButton();
    case ChatSettings: return m_menu.open(screens::chatSettings);
    case Friends: return m_menu.gate.OnFreindsButton();
    case OwnClans: return m_menu.gate.OnOnlineGameButton(ClanTab::Own);
    case AllClans: return m_menu.gate.OnOnlineGameButton(ClanTab::All);
    case Likes: return m_menu.open(screens::likes);
    case Profile: return m_menu.gate.OnProfileButton();
    case Tournament: return m_menu.gate.OpenTurnoment();
    case AxeGame: return m_menu.open(screens::axeGame);
    case BallShooter: return m_menu.open(screens::ballShooter);
    case RockPaperScissors: return m_menu.open(screens::rockPaperScissors);
    case WebGames: return m_menu.open(screens::webGames);
    // Missions and MoreMissions open the same screen, on page 0 and page 1.
    case Missions: return m_menu.OpenMissionCanvas(0);
    case MoreMissions: return m_menu.OpenMissionCanvas(1);
    case Calendar: return m_menu.open(screens::calendar);
    case Store: return m_menu.OpenStore();
    case Converter: return m_menu.open(screens::converter);
    case Vip: return m_menu.open(screens::vip);
    case Supporter: return m_menu.open(screens::supporter);
    case PlusShop: return m_menu.open(screens::plusShop);
    case Cash: return m_menu.open(screens::cash);
    case Settings: return m_menu.open(screens::settings);
    case Faq: return m_menu.open(screens::faq);
    case Information: return m_menu.open(screens::information);
    case MailHelp: return m_menu.OpenActivityUser(pages::mail);
    case ChatHelp: return m_menu.OpenActivityUser(pages::chatHelp);
    case Channel: return openLink(m_services.settings.telegramUrl);
    case Rating: return OnRateButton();
    case PhoneNumber:
        // The keypad asks for no code, so it only replaces a number that was verified.
        return m_services.server.Mobile.isEmpty() ? m_menu.openpanelphone() : m_menu.open(screens::phoneKeypad);
    }
    // clang-format on
}

void Doors::openBoard(int board)
{
    // The number is cast without a check, so the caller must pass a valid board.
    m_menu.OpenleaderboardCanvas(Board(board));
}

bool Doors::canRate() const
{
    // Every market but this one counts as taking ratings.
    return m_services.api.market != Market::playstore;
}

void Doors::OnRateButton()
{
    const wire::Settings &settings = m_services.settings;
    // Any market other than Myket is treated as Bazaar, both for the app's link and for the web
    // page that stands in for it.
    const bool myket = m_services.api.market == Market::Myket;
    const std::string link = (myket ? "myket://comment?id=" : "bazaar://details?id=") + settings.packageId;
    // Without the store's app, its web page will do.
    if (!platform::openStoreLink(QUrl(QString::fromStdString(link))))
        openLink(myket ? settings.myketUrl : settings.bazaarUrl);
}

void Doors::openLink(const std::string &address)
{
    // The toast appears only when the address could not be opened.
    if (!platform::OpenUrl(QString::fromStdString(address)))
        m_services.toast.negative(core::messages::linkRefused);
}

} // namespace menu
