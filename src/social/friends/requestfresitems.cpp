/*
 * Carries out the two answers to a friend request. Both wait for the server and then announce the
 * row's new state; the other player is sent a notice only after that. Accepting costs coins, which
 * are checked before the call and taken after it succeeds, while deleting is free.
 */
#include "social/friends/requestfresitems.h"

#include "core/account/profilesync.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/notices.h"
#include "core/rest/apimanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"

using namespace std::chrono_literals;

namespace social {

RequestFresItems::RequestFresItems(core::Services &services, menu::MenuCanvasTransition &menu)
    : FriendshipList(services, menu, "ChatRequest/AllRequest/pend")
{
}

// The row comes by value because the coroutine outlives the call that started it, and the list may
// change while it waits.
platform::Task<> RequestFresItems::AddItem(FriendshipRow row)
{
    core::SaveSystem &save = m_services.save;
    // A player with exactly the price still goes on; one coin less ends here with the VIP offer.
    if (save.profile.coin < friendshipPrice) {
        m_services.toast.negative(core::messages::notEnoughCoins);
        co_return m_menu.offerVip();
    }

    const auto busy = m_services.busy.hold();
    const core::Request request("ChatRequest/Accept/" + QString::number(row.tblFriendShip_ID));
    const core::Reply reply = co_await m_life(m_services.api.Put(request));
    if (!reply.ok())
        co_return m_services.toast.serverError();

    m_services.toast.positive("درخواست تایید شد", 1500ms);
    // Accepted is no longer Asked, so leaves() answers true for this row.
    announce(row, Friendship::Accepted);
    save.profile.coin -= friendshipPrice;
    save.SetProfile();
    notify(row, "درخواست دوستی شما تایید شد");
    m_services.sync.SendRequestOnQuit();
    emit accepted();
}

platform::Task<> RequestFresItems::DeleteItem(FriendshipRow row)
{
    const auto busy = m_services.busy.hold();
    const bool deleted = co_await m_life(deleteOnServer(row.tblFriendShip_ID));
    if (!deleted)
        co_return;
    announce(row, Friendship::Ended);
    m_services.toast.positive("درخواست حذف شد");
    // A row that is not incoming is the player's own request being withdrawn, so no refusal is
    // sent.
    if (row.isIncoming())
        notify(row, "متاسفانه درخواست دوستی شما تایید نشد");
}

void RequestFresItems::notify(const FriendshipRow &row, const QString &answer)
{
    m_services.ports.notices->SendNotif(row.name(), answer, row.player.ProfileId,
                                        core::NoticeKind::RequestAnswered);
}

} // namespace social
