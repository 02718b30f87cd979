/*
 * Lists likes in either direction, one tab at a time, and reads them in pages of 30 as the view is
 * scrolled. Changing the tab empties the rows and starts again at page one. A tap on a like goes
 * to LikeToggle and changes no row here; the row follows when likeChanged arrives. m_read and
 * totalLike together decide whether there is more to fetch.
 */
#include "social/likes/likecontroller.h"

#include "core/notices/busyoverlay.h"
#include "core/ports/adverts.h"
#include "core/rest/apimanager.h"
#include "core/state/profile.h"
#include "core/state/recordchanges.h"
#include "menu/menucanvastransition.h"
#include "social/levellock.h"
#include "social/likes/liketoggle.h"
#include "social/screenids.h"

using platform::RowModel;

namespace social {

namespace {
constexpr int pageSize = 30;
}

LikeController::LikeController(core::Services &services, menu::MenuCanvasTransition &menu, LikeToggle &likes)
    : Controller(services, screens::likes, "Social/likes/LikesView.qml"), m_menu(menu), m_likes(likes)
{
    connect(&m_rows, &RowModel::endReached, this, &LikeController::OnScroll);
    connect(&m_rows, &RowModel::retryRequested, this, [this] { Request(); });
    connect(&services.changes, &core::RecordChanges::likeChanged, this, &LikeController::follow);
}

void LikeController::click_tab(int tab)
{
    if (tab == LikedMe && !levelThree.admits(m_services, m_menu))
        return;
    // Drops a page still on its way, which would otherwise add the old tab's players to the new
    // one.
    m_visit.cancel();
    m_rows.reset();
    m_tab = tab;
    totalLike = m_read = 0;
    emit changed();
    Request();
}

void LikeController::onShown()
{
    m_ports.adverts->HideBannerAd();
    click_tab(ILiked);
}

void LikeController::OnScroll()
{
    // Asking for Ready keeps a scroll from starting a second read while a page loads, and leaves a
    // failed page to the retry.
    if (m_rows.status() == RowModel::Ready && m_read < totalLike)
        Request();
}

platform::Task<> LikeController::Request()
{
    const auto busy = m_services.busy.hold();
    // Rounds down to the first page not fully read. With m_read at 30 this is page 2; after one
    // like is taken back it is 29, and page 1 is read again to catch the player who moved up into
    // it.
    const int number = m_read / pageSize + 1;
    const core::Request request(QString("ProfileLike/GetLikeUsers/%1/%2/%3/%4")
                                    .arg(m_profile.profileId)
                                    .arg(m_tab == ILiked ? "iliked" : "likedme")
                                    .arg(number)
                                    .arg(pageSize));
    m_rows.setStatus(RowModel::Loading);
    const core::Reply reply = co_await m_visit(m_services.api.Get(request));
    // A text or a number in place of the list would read as one row of nobody.
    const wire::Json &items = wire::member(reply.json(), "items");
    if (!items.is_array())
        co_return m_rows.setStatus(RowModel::Failed);

    QList<LikeUserRow> fresh;
    for (const wire::Json &item : items) {
        const LikeUserRow row{{playerOf(m_menu.chatFilter, item)},
                              wire::toBool(wire::member(item, "iLikedThem")),
                              int(fresh.size())};
        // A page read a second time brings back players who are already listed.
        if (!m_rows.has(positionOf(row.player.ProfileId)))
            fresh.append(row);
    }
    m_rows.insert(m_rows.rowCount(), fresh);
    m_rows.setStatus(RowModel::Ready);
    m_read = number * pageSize;
    totalLike = reply.number("totalCount");
    emit changed();
}

void LikeController::toggleLike(int position)
{
    if (m_rows.has(position))
        m_likes.toggle(m_rows.rows().at(position).player.ProfileId);
}

void LikeController::follow(int profileId, bool liked)
{
    const int position = positionOf(profileId);
    if (!m_rows.has(position))
        return;

    // The second tab lists those who like the player, so the row stays and just its flag changes.
    if (m_tab == LikedMe) {
        LikeUserRow row = m_rows.rows().at(position);
        row.iLikedThem = liked;
        m_rows.replace(position, row);
    } else if (!liked) {
        m_rows.removeAt(position);
        // The server's list is now one shorter too, so both counts go down with the row.
        --totalLike;
        --m_read;
        emit changed();
    }
}

int LikeController::positionOf(int profileId) const
{
    const auto isTheirs = [&](const LikeUserRow &row) { return row.player.ProfileId == profileId; };
    return int(std::ranges::find_if(m_rows.rows(), isTheirs) - m_rows.rows().begin());
}

} // namespace social
