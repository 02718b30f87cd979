/*
 * Loads one clan's members, decides for each row which button the player gets, and carries that
 * button out. open() sets the clan id that both the listing and the removal send, so it has to
 * come first. Removing a member and leaving are the same server call and differ in whose id is
 * sent. When the player is the one who left, the menu's clan and an open chat room are brought
 * into line as well.
 */
#include "social/members/clanmembers.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/rooms.h"
#include "core/rest/apimanager.h"
#include "core/sound/audiomanager.h"
#include "core/state/profile.h"
#include "core/state/recordchanges.h"
#include "menu/menucanvastransition.h"
#include "platform/stage/stage.h"
#include "social/clans/clanroomrow.h"
#include "social/screenids.h"

using namespace std::chrono_literals;
using core::Reply;
using core::Request;

namespace social {

ClanMembers::ClanMembers(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, screens::clanMembers, "Social/members/MembersView.qml"), m_menu(menu)
{
    connect(&m_members, &platform::RowModel::retryRequested, this, [this] { getAllmembersClan(); });
}

void ClanMembers::open(int clanId)
{
    hide();
    m_clanId = clanId;
    // The pet panel can be what opened this one, through showmemberClan.
    m_stage.hide(screens::clanPet);
    m_menu.open(id());
    getAllmembersClan();
}

void ClanMembers::removememberclan(int position)
{
    // Checks the position and the button again, so a call from the view for a row without a button
    // does nothing.
    if (m_members.has(position) && m_members.rows()[position].button != ClanMember::NoButton)
        remove(m_members.rows()[position]);
}

void ClanMembers::closepanelMembers()
{
    m_services.audio.PlayButton();
    close();
}

platform::Task<> ClanMembers::getAllmembersClan()
{
    m_services.audio.PlayButton();
    m_members.reset();
    m_members.setStatus(platform::RowModel::Loading);
    const auto busy = m_services.busy.hold();
    const Reply reply =
        co_await m_visit(m_services.api.Get(Request("GameRoom/membersclan/" + QString::number(m_clanId))));
    // A text or a number in place of the list would read as one member of nobody.
    const wire::Json &listed = wire::member(reply.json(), "members");
    if (!listed.is_array()) {
        m_members.setStatus(platform::RowModel::Failed);
        co_return;
    }

    const int self = m_profile.profileId;
    // Whether the player owns the clan comes from the reply's admin object, while each row's own
    // isAdmin says whether that row is the owner's.
    const bool ownsClan = wire::toInt(wire::member(wire::member(reply.json(), "admin"), "profileID")) == self;
    QList<ClanMember> members;
    for (const wire::Json &json : listed) {
        auto member = wire::fromJson<ClanMember>(json);
        // Another game may have set the name without the filter.
        member.userName = m_menu.chatFilter.Mask(member.userName);
        // The owner's row gets no button. An owner sees Remove on all other rows; a plain member
        // with id 9 sees Leave on row 9 and nothing elsewhere.
        if (!member.isOwner() && (ownsClan || member.profileID == self))
            member.button = ownsClan ? ClanMember::Remove : ClanMember::Leave;
        members.append(member);
    }
    m_members.reset(members);
    m_members.setStatus(platform::RowModel::Ready);
}

// Takes a copy, because the row it came from is erased below while the id is still needed.
platform::Task<> ClanMembers::remove(ClanMember member)
{
    const auto busy = m_services.busy.hold();
    const RoomMemberBody body{m_clanId, member.profileID};
    const Request request = Request("GameRoom/LeavGame").json(body).signedWith(core::Envelope::NoToken);
    const Reply reply = co_await m_visit(m_services.api.Delete(request));
    if (!reply.ok())
        co_return m_services.toast.serverError();

    m_members.removeIf([&](const ClanMember &row) { return row.profileID == member.profileID; });
    emit m_services.changes.clanChanged(m_clanId, false);
    // An owner who removes someone else stays where they are.
    if (member.profileID != m_profile.profileId)
        co_return;
    m_services.toast.positive("از اتاق بازی خارج شدی");
    // The listed clan need not be the one in the menu's focus, so membership is cleared there just
    // when the two match. The signal makes views of that clan read it again.
    if (m_menu.clan.clanID == m_clanId) {
        m_menu.clan.ismember = false;
        emit m_menu.focusChanged();
    }
    // Someone who has left the clan cannot stay in its chat room, so this panel closes and the
    // room is backed out of.
    if (m_stage.isShown(screens::chatRoom)) {
        close();
        m_ports.rooms->OnBackButton();
    }
}

} // namespace social
