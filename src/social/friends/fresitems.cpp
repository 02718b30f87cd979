/*
 * Handles the taps on a friend's row: entering the chat room, copying the invite code and ending
 * the friendship. Ending takes two taps, the first of which arms the row for a short while.
 * Loading the rows and following changes is left to FriendshipList.
 */
#include "social/friends/fresitems.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/chathub.h"
#include "menu/menucanvastransition.h"
#include "platform/device/device.h"
#include "social/screenids.h"

using namespace std::chrono_literals;

namespace social {

namespace {

constexpr int roomHistory = 100;
constexpr auto armedTime = 6s;

} // namespace

FresItems::FresItems(core::Services &services, menu::MenuCanvasTransition &menu)
    : FriendshipList(services, menu, "ChatRequest/AllRequest/accept")
{
}

void FresItems::removeItem(int position)
{
    // The position must be that of a present row. The copy keeps its id usable after setArmed()
    // replaces the row in the model.
    const FriendshipRow row = m_rows.rows().at(position);
    if (row.armed) {
        endFriendship(row);
        return;
    }
    m_services.toast.positive("برای خاتمه دوستی دوباره کلیک کنید");
    setArmed(row.tblFriendShip_ID, true);
    // The timer remembers the friendship's id, not the position, because rows can move within the
    // 6 seconds. It belongs to m_listing, so clearing the list ends it too.
    m_listing.after(armedTime, [this, id = row.tblFriendShip_ID] { setArmed(id, false); });
}

void FresItems::onCopyInviteCode(int position)
{
    platform::setClipboardText(m_rows.rows().at(position).inviteCode());
    m_services.toast.positive("کد دعوت کپی شد", 1s);
}

platform::Task<> FresItems::enterRoom(FriendshipRow row)
{
    core::ChatHub &hub = *m_services.ports.chatHub;
    if (!hub.ensureOpen())
        co_return;

    const auto busy = m_services.busy.hold();
    const QStringList rooms(row.Roomname);
    // Waits in m_listing, so a list cleared in the meantime ends the entry and no room opens over
    // another tab.
    const std::optional<bool> answer = co_await m_listing(hub.CreatePUblicRoom(rooms, roomHistory));
    if (!answer.has_value())
        co_return m_services.toast.negative(core::messages::connectionError);
    // The friendship may have ended since the list was read, so its row goes.
    if (!*answer) {
        announce(row, Friendship::Ended);
        co_return m_services.toast.negative(core::messages::roomRefused);
    }

    m_menu.room = {.roomName = row.Roomname,
                   .clientName = row.name(),
                   .tblFriendShip_ID = row.tblFriendShip_ID,
                   .usersProfile_ID = row.player.ProfileId};
    m_menu.open(screens::chatRoom);
}

platform::Task<> FresItems::endFriendship(FriendshipRow row)
{
    const auto busy = m_services.busy.hold();
    // Waits in m_life, unlike the room entry, so that clearing the list does not cut off the
    // announcement and the hub's clean-up. deleteOnServer() has already reported a failure.
    const bool ended = co_await m_life(deleteOnServer(row.tblFriendShip_ID));
    if (!ended)
        co_return;
    announce(row, Friendship::Ended);
    m_services.toast.positive("دوستی تمام شد");
    co_await m_life(m_services.ports.chatHub->DeleteRoom(row.Roomname));
}

void FresItems::setArmed(int friendshipId, bool armed)
{
    for (int position = 0; m_rows.has(position); ++position) {
        // Changes a copy, which reaches the model only through replace(). If the row is gone,
        // nothing matches and nothing happens.
        if (FriendshipRow row = m_rows.rows().at(position); row.tblFriendShip_ID == friendshipId) {
            row.armed = armed;
            m_rows.replace(position, row);
        }
    }
}

} // namespace social
