/*
 * Carries out the taps on a clan row. Button handlers turn a list number and a position into a
 * copy of the row through rowAt(), and a tap that matches no row does nothing. Work that waits for
 * an answer runs in coroutines that keep this copy. A clan that is gone or left is not taken out
 * of the lists here but announced through the shared clanChanged signal.
 */
#include "social/clans/clanrows.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/notices/popupcanvas.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/chathub.h"
#include "core/reports/userreport.h"
#include "core/rest/apimanager.h"
#include "core/sound/audiomanager.h"
#include "core/state/recordchanges.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "platform/stage/stage.h"
#include "social/clans/clanlist.h"
#include "social/members/clanmembers.h"
#include "social/screenids.h"
#include "wire/hub/roomnames.h"

using namespace std::chrono_literals;
using core::Reply;
using core::Request;

namespace social {

namespace {

constexpr int roomHistory = 100;

} // namespace

ClanRows::ClanRows(core::Services &services, menu::MenuCanvasTransition &menu, ClanMembers &members,
                   std::vector<ClanList *> lists, QString shareId)
    : m_services(services),
      m_menu(menu),
      m_members(members),
      m_lists(std::move(lists)),
      m_share(services, std::move(shareId)),
      m_life(services.scheduler)
{
}

std::optional<ItemGroupGame> ClanRows::rowAt(int list, int position) const
{
    // The bounds are checked first because indexing a vector does not check them. With two lists,
    // list 2 fails 2 < 2 and gives null, just as a negative list does.
    const ItemGroupGame *row =
        list >= 0 && list < int(m_lists.size()) ? m_lists[list]->at(position) : nullptr;
    // A copy, so the caller's row stays as it was even if the list changes its own.
    return row ? std::optional(*row) : std::nullopt;
}

void ClanRows::clickChat(int list, int position)
{
    if (const auto row = rowAt(list, position))
        chatRoomAsync(*row);
}

void ClanRows::clickMembers(int list, int position)
{
    if (const auto row = rowAt(list, position))
        m_members.open(row->clan.roomID);
}

void ClanRows::BtnRemove(int list, int position)
{
    // An owner can only delete and a member can only leave: this test and the one in BtnLeavGame
    // are opposites, so one row never passes both.
    if (const auto row = rowAt(list, position); row && row->isOwned())
        DeleteItem(*row);
}

void ClanRows::BtnLeavGame(int list, int position)
{
    if (const auto row = rowAt(list, position); row && !row->isOwned())
        LeaveGame(*row);
}

void ClanRows::OnReportButton(int list, int position)
{
    const auto row = rowAt(list, position);
    if (!row)
        return;
    // The report is about the owner, not the clan. The callback captures the id by value, so it
    // does not depend on the local row.
    const int owner = row->clan.profileID;
    m_services.popup.ShowPopup(core::PopUpType::ReportClan, [this, owner] {
        core::reportUser(m_services, m_life, owner, "Clan Report", m_menu.superAdmin);
    });
    m_services.audio.PlayButton();
}

void ClanRows::ShareContent(int list, int position)
{
    if (const auto row = rowAt(list, position)) {
        m_share.share("ارسال کد ورود به بازی", "کد ورود به بازی خصوصی\n" + row->clan.invitationCode +
                                                   ": کد ورود\n\n" + m_share.downloadFooter());
    }
}

// The row is taken by value, so the coroutine owns it across its waits. A reference could outlive
// what it points to.
platform::Task<> ClanRows::chatRoomAsync(ItemGroupGame row)
{
    core::ChatHub &hub = *m_services.ports.chatHub;
    if (!hub.ensureOpen())
        co_return;

    const auto busy = m_services.busy.hold();
    const QStringList rooms(row.clan.socketRoomName);
    // There are three answers: no value is a failed connection, false a refusal, true an entry.
    // The empty case must be handled first, because reading an empty optional is undefined.
    const std::optional<bool> answer = co_await m_life(hub.CreatePUblicRoom(rooms, roomHistory));
    if (!answer.has_value())
        co_return m_services.toast.negative(core::messages::connectionError);
    // A clan's room is refused only once the clan is gone, so its row goes too.
    if (!*answer) {
        announce(row.clan.roomID, true);
        co_return m_services.toast.negative(core::messages::roomRefused);
    }

    // Only now, since a refusal leaves the player where the row was tapped.
    emit entering();
    // The room and the clan are both filled in before focusChanged and before the chat screen
    // opens, so neither can meet the details of an earlier room.
    m_menu.room = {.roomName = row.clan.socketRoomName, .roomNamegame = row.clan.roomName};
    m_menu.clan = {.clanID = row.clan.roomID,
                   .ismember = row.ismember,
                   .capacity_clan = row.clan.roomCapacity,
                   .level_clan = row.clan.roomLevel,
                   .index_character = row.clan.roomPic};
    emit m_menu.focusChanged();
    m_services.audio.PlayButton();
    // The clans page is not among these, so this loop leaves it up, and it reloads its lists when
    // the room closes.
    for (const char *screen : {screens::leaderboards, screens::cash, screens::missions, screens::axeGame,
                               screens::ownProfile, screens::tournament})
        m_services.stage.hide(screen);
    m_menu.open(screens::chatRoom);
}

platform::Task<> ClanRows::DeleteItem(ItemGroupGame row)
{
    const auto busy = m_services.busy.hold();
    const RoomIdBody body{row.clan.roomID};
    const Request request = Request("GameRoom/DeleteRoom").json(body).signedWith(core::Envelope::NoToken);
    const Reply reply = co_await m_life(m_services.api.Delete(request));
    if (!reply.ok())
        co_return m_services.toast.serverError();

    // Lists are told only once the server has deleted the clan. The hub's room goes last and its
    // answer is not looked at, since the clan itself is already deleted.
    announce(row.clan.roomID, true);
    m_services.toast.positive("اتاق بازی حذف شد");
    co_await m_life(m_services.ports.chatHub->DeleteRoom(row.clan.socketRoomName));
}

platform::Task<> ClanRows::LeaveGame(ItemGroupGame row)
{
    const auto busy = m_services.busy.hold();
    const RoomMemberBody body{row.clan.roomID, m_services.save.profile.profileId};
    const Request request = Request("GameRoom/LeavGame").json(body).signedWith(core::Envelope::NoToken);
    const Reply reply = co_await m_life(m_services.api.Delete(request));
    if (!reply.ok())
        co_return m_services.toast.serverError();

    // The clan lives on without this player, hence false; a deleted clan or a refused room is
    // announced with true.
    announce(row.clan.roomID, false);
    m_services.toast.positive("از اتاق بازی خارج شدی");
}

void ClanRows::announce(int clanId, bool gone)
{
    emit m_services.changes.clanChanged(clanId, gone);
}

} // namespace social
