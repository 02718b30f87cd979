/*
 * Loads friendship rows and keeps them up to date for lists that differ in their route and in
 * leaves(). A change announced anywhere reaches follow(), which drops one row or reads the list
 * again. Work tied to the shown rows waits in m_listing and ends with clear(), while deletions
 * wait in m_life and go on.
 */
#include "social/friends/friendshiplist.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/ports.h"
#include "core/rest/apimanager.h"
#include "core/services.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"

using core::Reply;
using core::Request;

namespace social {

namespace {

struct FriendshipIdBody {
    int tblFriendShip_ID = 0;
    WIRE_RECORD(tblFriendShip_ID)
};

FriendshipRow rowOf(const core::ChatFilter &filter, const wire::Json &json)
{
    // Filled by position: the inner braces are the ListedPlayer base, then come the row's own
    // fields in order of declaration. armed is left out and stays false, so a fresh reading
    // disarms each row.
    return {{playerOf(filter, json, "tblLevel", "tblPic")},
            wire::toInt(wire::member(json, "tblFriendShip_ID")),
            wire::fromJson<QString>(wire::member(json, "tblFriendShip_RoomName")),
            friendshipStatusOf(wire::fromJson<QString>(wire::member(json, "tblRequest_Status")))};
}

} // namespace

FriendshipList::FriendshipList(core::Services &services, menu::MenuCanvasTransition &menu, QString path)
    : m_services(services),
      m_menu(menu),
      m_rows(services.scheduler),
      m_life(services.scheduler),
      m_listing(services.scheduler),
      m_path(std::move(path))
{
    connect(&services.changes, &core::RecordChanges::friendshipChanged, this, &FriendshipList::follow);
}

void FriendshipList::load()
{
    clear();
    // Set after clear(), which resets it. The loader's number is ignored below, since one reply
    // brings the whole list.
    m_listed = true;
    m_rows.load([this](int) { return fetch(true); });
}

void FriendshipList::clear()
{
    // Cancelled before the rows go, so a reading still under way cannot bring them back. With
    // m_listed false, follow() also stays quiet until the next load().
    m_listing.cancel();
    m_listed = false;
    m_rows.clear();
    setLoadedCount(0);
}

void FriendshipList::detailUser(int position)
{
    m_services.ports.profileCards->OpenFreindsPanel(m_rows.rows().at(position).player,
                                                    core::ProfileCards::Origin::List);
}

platform::Task<bool> FriendshipList::deleteOnServer(int friendshipId)
{
    const FriendshipIdBody body{friendshipId};
    const Request request =
        Request("ChatRequest/Delete").json(body).signedWith(core::Envelope::RegistrationToken);
    const Reply reply = co_await m_life(m_services.api.Delete(request));
    if (!reply.ok())
        m_services.toast.serverError();
    // The caller learns only whether it worked; announcing the end and removing the row are left
    // to it.
    co_return reply.ok();
}

void FriendshipList::announce(const FriendshipRow &row, Friendship now)
{
    emit m_services.changes.friendshipChanged(row.player.ProfileId, now);
}

void FriendshipList::follow(int profileId, Friendship now)
{
    if (!m_listed)
        return;
    // A row can be dropped only when the change names a player and leaves() agrees. For `someone`
    // there is no row to pick, so the list is read again.
    if (profileId != core::RecordChanges::someone && leaves(now))
        removeRow(profileId);
    else
        // Only the reading starts again: a room entry or an armed row that waits goes on.
        m_rows.load([this](int) { return fetch(false); });
}

void FriendshipList::removeRow(int profileId)
{
    const int before = m_rows.rowCount();
    m_rows.removeIf([&](const FriendshipRow &row) { return row.player.ProfileId == profileId; });
    // Lowers the count by the rows that really went: 5 loaded and 5 before, 4 after, gives 5 - (5
    // - 4) = 4. If no row matches, the count stays.
    setLoadedCount(m_loadedCount - (before - m_rows.rowCount()));
}

platform::Task<std::optional<QList<FriendshipRow>>> FriendshipList::fetch(bool showsBusy)
{
    const core::BusyOverlay::Hold busy = showsBusy ? m_services.busy.hold() : nullptr;
    const Request request =
        Request(m_path).header("SenderID", QString::number(m_services.save.profile.profileId));
    const Reply reply = co_await m_listing(m_services.api.Get(request));
    // Anything but an array counts as a failure and returns no list, leaving the count alone. An
    // empty array is a valid answer and sets the count to 0.
    if (!reply.json().is_array()) {
        m_services.toast.serverError();
        co_return std::nullopt;
    }

    QList<FriendshipRow> rows;
    for (const wire::Json &json : reply.json())
        rows.append(rowOf(m_menu.chatFilter, json));
    // The count changes before the rows are returned, so listeners to loadedCountChanged may run
    // while the model still holds the earlier rows.
    setLoadedCount(int(rows.size()));
    co_return rows;
}

void FriendshipList::setLoadedCount(int count)
{
    m_loadedCount = count;
    emit loadedCountChanged();
}

} // namespace social
