/*
 * Makes the player a member of the clan in focus. JoinGroup checks level and price, asks the
 * server, and on success updates the focus, takes the fee, grants XP and points and announces the
 * change. A refusal returns before any of these, so a failed join takes no fee.
 */
#include "social/clans/clanjoin.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/rewards.h"
#include "core/ports/scores.h"
#include "core/rest/apimanager.h"
#include "core/state/recordchanges.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "social/clans/clanroomrow.h"
#include "social/clans/clanrules.h"
#include "social/clans/membershipfee.h"
#include "wire/errorcodes.h"

using namespace std::chrono_literals;
using core::Reply;
using core::Request;

namespace social {

namespace {

constexpr int joiningXP = 5;
constexpr int joiningPoints = 5;

} // namespace

ClanJoin::ClanJoin(core::Services &services, menu::MenuCanvasTransition &menu)
    : m_services(services), m_menu(menu), m_life(services.scheduler)
{
}

platform::Task<> ClanJoin::JoinGroup()
{
    if (!mayPay(m_services, m_menu, joiningLevel, "فقط سطح ۲ و بالاتر میتونن عضو بشن.", joiningPrice))
        co_return;

    // Lives until the coroutine ends, so the hold lasts through the wait and is given up on every
    // way out.
    const auto busy = m_services.busy.hold();
    const RoomJoinBody body{m_menu.clan.clanID, m_services.save.profile.profileId, m_menu.clan.capacity_clan};
    const Request request = Request("GameRoom/JoinGameInsert").json(body).signedWith(core::Envelope::NoToken);
    const Reply reply = co_await m_life(m_services.api.Post(request));
    // The two named refusals are tested before the general failure, which would otherwise report
    // them as a plain server error.
    if (reply.hasCode(wire::code::enoughExist))
        co_return m_services.toast.negative("ظرفیت کلن تکمیل هست");
    if (reply.hasCode(wire::code::duplicateUserName))
        co_return m_services.toast.negative("شما عضو گروهی هستید نمی تونی عضو گروهی بشی", 3s);
    if (!reply.ok())
        co_return m_services.toast.serverError();

    m_services.toast.positive("عضویت با موفقیت انجام شد");
    m_menu.clan.ismember = true;
    emit m_menu.focusChanged();
    payForClan(m_services, joiningPrice);
    m_services.ports.rewards->setXP(joiningXP);
    // The false says that the clan is not gone, which makes a ClanList that has loaded before
    // fetch its rows again.
    emit m_services.changes.clanChanged(m_menu.clan.clanID, false);
    m_services.ports.scores->Insertcash(joiningPoints);
}

} // namespace social
