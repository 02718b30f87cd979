/*
 * Runs the clans page: it loads the two lists, keeps the chosen tab, filter and picture, and
 * founds clans. Showing the page picks a tab, and picking a tab loads its list. Founding checks
 * level, coins and name on the device, then asks the server, and only a success charges the price,
 * gives the rewards and empties the form.
 */
#include "social/clans/panelgameonline.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/ports/rewards.h"
#include "core/ports/scores.h"
#include "core/rest/apimanager.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "platform/stage/stage.h"
#include "social/clans/clanrules.h"
#include "social/clans/membershipfee.h"
#include "social/screenids.h"
#include "wire/errorcodes.h"

using namespace std::chrono_literals;
using core::Reply;
using core::Request;

namespace social {

namespace {

constexpr int listedClans = 100;
constexpr int minMembers = 8;
constexpr int foundingXP = 10;
constexpr int foundingPoints = 10;

} // namespace

// The order in which the lists are handed to m_rows sets the list numbers its buttons use: 0 for
// the player's own clans, 1 for all clans.
PanelGameOnline::PanelGameOnline(core::Services &services, menu::MenuCanvasTransition &menu,
                                 ClanMembers &members)
    : Controller(services, screens::clans, "Social/clans/ClansView.qml"),
      m_menu(menu),
      m_name(services.keyboard, {.maxLength = 40}),
      m_myClans(services, menu.chatFilter, ClanList::Membership::Always),
      m_allClans(services, menu.chatFilter, ClanList::Membership::AsServerSays),
      m_rows(services, menu, members, {&m_myClans, &m_allClans}, screens::clanShare)
{
    // Submitting from the keyboard takes the same path as the button.
    connect(&m_name, &core::TextEntry::submitted, this, &PanelGameOnline::BtnSubmitGroup);
    // A clan's level and members change while its room is open above this page.
    connect(&services.stage, &platform::Stage::screenHidden, this, [this](const QString &screen) {
        // Any screen's hiding arrives here, so the name is compared. Without isShown() a room
        // closed elsewhere would reload lists that are not in sight.
        if (screen == screens::chatRoom && isShown()) {
            m_myClans.reload(false);
            m_allClans.reload(false);
        }
    });
}

int PanelGameOnline::price() const
{
    return foundingPrice;
}

void PanelGameOnline::Click_tab(int tab)
{
    m_services.audio.PlayButton();
    m_tab = tab;
    emit tabChanged();
    // The tab lists with filter 0; the filter kept in _index takes effect through clicksearch(). A
    // tab that is neither All nor Own loads nothing.
    if (tab == All)
        getAllClanRooms(0, true);
    else if (tab == Own)
        GetMyGameRooms(true);
}

void PanelGameOnline::onchangevalue(int filter)
{
    _index = filter;
    emit filterChanged();
}

void PanelGameOnline::ChangeAvatar(int picture)
{
    index_avatar = picture;
    emit pictureChanged();
}

void PanelGameOnline::GetMyGameRooms(bool showsBusy)
{
    m_myClans.load(Request("GameRoom/GetMyRooms/" + QString::number(m_profile.profileId)), showsBusy);
}

void PanelGameOnline::getAllClanRooms(int filter, bool showsBusy)
{
    // The chained arg() calls fill %1 to %5 in order, so a new parameter needs its call in the
    // same place. StartIndex stays 0, so no further page is asked for.
    const QString path = QString("GameRoom/GetPublicRooms?typefilter=%1&profileId=%2&StartIndex=0&count=%3"
                                 "&minMembers=%4&gameRoom_Type=%5")
                             .arg(filter)
                             .arg(m_profile.profileId)
                             .arg(listedClans)
                             .arg(minMembers)
                             .arg(m_services.api.GameRoom_Type);
    m_allClans.load(Request(path), showsBusy);
}

void PanelGameOnline::onShown()
{
    m_ports.adverts->HideBannerAd();
    // Whatever the menu holds besides All opens Own. Going through Click_tab() also loads the list
    // and plays the button sound.
    Click_tab(m_menu.type_onlinegame == menu::ClanTab::All ? All : Own);
}

bool PanelGameOnline::mayFound()
{
    // Level and coins come before the name, so a player who cannot pay is not asked to correct a
    // name first. Whichever check fails has already told the player why.
    if (!mayPay(m_services, m_menu, foundingLevel, "از سطح ۴ میتونی کلن بسازی.", foundingPrice))
        return false;
    const QString refusal = nameRefusal(m_name.text());
    if (!refusal.isEmpty())
        m_services.toast.negative(refusal);
    return refusal.isEmpty();
}

platform::Task<> PanelGameOnline::SubmitGroup()
{
    m_services.audio.PlayButton();
    if (!mayFound())
        co_return;

    const auto busy = m_services.busy.hold();
    // Fields not named here keep the defaults of the body. The name goes out as the entry gives
    // it; white space is dropped only for counting its length.
    const RoomCreateBody body{.tblGameRoom_tblProfile_ID = m_profile.profileId,
                              .tblGameRoom_Name = m_name.text(),
                              .tblGameRoom_RoomPic = index_avatar,
                              .tbltblGameRoom_Type = m_services.api.GameRoom_Type};
    const Request request = Request("GameRoom/Insert").json(body).signedWith(core::Envelope::NoToken);
    const Reply reply = co_await m_life(m_services.api.Post(request));
    // The two known refusals are tested before the general failure, which would otherwise hide
    // their reasons behind the server error.
    if (reply.hasCode(wire::code::alreadyExists))
        co_return m_services.toast.negative("اسم گروه تکراری میباشد");
    if (reply.hasCode(wire::code::duplicateUserName))
        co_return m_services.toast.negative("شما عضو گروهی هستید نمی تونی گروهی جدید بسازی", 3s);
    if (!reply.ok())
        co_return m_services.toast.serverError();

    m_services.toast.positive("گروه با موفقیت ساخته شد");
    // Paid only after the server agreed, so a refused founding costs nothing. With 300 coins, 50
    // are left.
    payForClan(m_services, foundingPrice);
    GetMyGameRooms(true);
    m_ports.rewards->setXP(foundingXP);
    m_ports.scores->Insertcash(foundingPoints);
    // The name is emptied only on success, so after a refusal it is still there to correct.
    m_name.clear();
    m_name.dismiss();
    emit founded();
}

} // namespace social
