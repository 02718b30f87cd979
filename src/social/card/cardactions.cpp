/*
 * Carries out what one player can do to another: ask for friendship, report or ban. A friendship
 * request passes mayAsk, then asks the server whether the other player has locked requests, and is
 * then sent; only an accepted one reaches onAsked, which charges the coins and records it.
 * Outcomes are shown as toasts.
 */
#include "social/card/cardactions.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/notices/popupcanvas.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/missions.h"
#include "core/ports/notices.h"
#include "core/ports/scores.h"
#include "core/reports/userreport.h"
#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"
#include "core/rest/signer.h"
#include "core/state/recordchanges.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "platform/stage/stage.h"
#include "social/friends/friendship.h"
#include "social/levellock.h"
#include "social/screenids.h"
#include "wire/errorcodes.h"

using namespace std::chrono_literals;
using core::Reply;
using core::Request;

namespace social {

namespace {

constexpr int contestPointsPerRequest = 2;

// The status keeps its default, since RequsetFreinds sets only the two ids.
struct FriendRequestBody {
    int tblFriendShip_SenderID = 0;
    int tblFriendShip_ReceiverID = 0;
    QString tblFriendShip_RequestStatus = "Pend";
    WIRE_RECORD(tblFriendShip_SenderID, tblFriendShip_ReceiverID, tblFriendShip_RequestStatus)
};

} // namespace

CardActions::CardActions(core::Services &services, menu::MenuCanvasTransition &menu)
    : m_services(services), m_menu(menu), m_life(services.scheduler)
{
}

// `player` is taken by value because it is used after the awaits, when the caller's own may be
// gone.
platform::Task<> CardActions::RequsetFreinds(core::FreindRequest player)
{
    if (!mayAsk())
        co_return;

    const auto busy = m_services.busy.hold();
    const Reply lock =
        co_await m_life(m_services.api.Post(core::readExtraInfo(player.ProfileId, requestLockTitle)));
    // An entry that exists is the lock; a refusal says nothing about it.
    if (lock.ok())
        co_return m_services.toast.negative("کاربر درخواست دوستی رو غیرفعال کرده");
    // Three cases: ok() is a lock, a reply that is not ok() but tests true is a server error, and
    // one that tests false lets the request go out.
    if (lock)
        co_return m_services.toast.serverError();

    const FriendRequestBody body{m_services.save.profile.profileId, player.ProfileId};
    const Reply reply = co_await m_life(m_services.api.Post(Request("ChatRequest/Insert").json(body)));
    const bool askedBefore = reply.hasCode(wire::code::alreadyExists);
    if (reply.ok())
        onAsked(player);
    else
        m_services.toast.negative(askedBefore ? "قبلا درخواست دادی..." : core::messages::serverError);
    // An earlier request costs no coins and counts for no mission, but the friendship is still
    // Asked, so both cases announce it.
    if (reply.ok() || askedBefore)
        emit m_services.changes.friendshipChanged(player.ProfileId, core::RecordChanges::Friendship::Asked);
}

void CardActions::Report(int profileId)
{
    // The report is made in the popup's callback, not on opening it, so superAdmin is read then.
    m_services.popup.ShowPopup(core::PopUpType::ReportPro, [this, profileId] {
        core::reportUser(m_services, m_life, profileId, "Report profile and Username", m_menu.superAdmin);
    });
}

platform::Task<> CardActions::BanUserbyProfileId(int profileId)
{
    constexpr auto toastTime = 1500ms;
    const auto busy = m_services.busy.hold();
    const QString id = QString::number(profileId);
    // The signature is computed over the same id text that the profileid header carries, so a
    // change to one needs the other changed too.
    const Request request = Request("Profile/bannedByProfile")
                                .header("profileid", id)
                                .header("signature", m_services.signer.ComputeHMAC(id));
    const Reply reply = co_await m_life(m_services.api.Get(request));
    if (reply.ok())
        co_return m_services.toast.positive("کاربر بن شد", toastTime);
    const bool unknown = reply.hasCode(wire::code::itemNotFound);
    m_services.toast.negative(unknown ? "آیدی کاربر شتباه است" : "خطا سمت سرور", toastTime);
}

// Tests level, completed profile and coins in turn and stops at the first that fails.
// RequsetFreinds itself shows nothing on false.
bool CardActions::mayAsk()
{
    const core::Profile &profile = m_services.save.profile;
    if (!levelThree.admits(m_services, m_menu))
        return false;
    if (profile.Province == 0) {
        m_services.stage.hide(screens::card);
        m_menu.OpenActivityUser(menu::pages::completeProfile);
        return false;
    }
    if (profile.coin < friendshipPrice)
        m_services.toast.negative(core::messages::notEnoughCoins);
    // Exactly the price is enough.
    return profile.coin >= friendshipPrice;
}

void CardActions::onAsked(const core::FreindRequest &player)
{
    const core::Ports &ports = m_services.ports;
    m_services.toast.positive("درخواست دوستی ارسال شد");
    // Done once the server has accepted, so a refused request costs nothing, and before
    // SetProfile, so that the profile has its new balance by then.
    m_services.save.profile.coin -= friendshipPrice;
    ports.missions->saveMission(core::MissionId::FriendRequest, 1);
    m_services.save.SetProfile();
    ports.notices->SendNotif(player.Username, "درخواست دوستی به شماارسال شد", player.ProfileId,
                             core::NoticeKind::FriendRequest);
    ports.scores->Insertcash(contestPointsPerRequest);
}

} // namespace social
