/*
 * Loads clan rows from a request and keeps them current. load drops a fetch under way, remembers
 * the request and starts anew; the retry signal and clan changes lead back to it through reload.
 * fetch takes the model from Loading to Ready or Failed, masks the clan names and marks the clans
 * in which the player counts as a member.
 */
#include "social/clans/clanlist.h"

#include "core/notices/busyoverlay.h"
#include "core/rest/apimanager.h"
#include "core/services.h"
#include "core/state/recordchanges.h"
#include "core/state/savesystem.h"
#include "core/text/chatfilter.h"

namespace social {

ClanList::ClanList(core::Services &services, const core::ChatFilter &filter, Membership membership)
    : m_services(services), m_filter(filter), m_membership(membership), m_loading(services.scheduler)
{
    connect(&m_rows, &platform::RowModel::retryRequested, this, [this] { reload(true); });
    connect(&services.changes, &core::RecordChanges::clanChanged, this, &ClanList::follow);
}

const ItemGroupGame *ClanList::at(int position) const
{
    // The pointer leads into the model's own rows, so do not keep it past a reload.
    return m_rows.has(position) ? &m_rows.rows()[position] : nullptr;
}

void ClanList::load(core::Request request, bool showsBusy)
{
    // Without this, a slow reply to the earlier request could overwrite the rows of the newer one.
    m_loading.cancel();
    m_request = request;
    m_rows.reset();
    fetch(std::move(request), showsBusy);
}

void ClanList::reload(bool showsBusy)
{
    // Before the first load there is no request to repeat, so a clan change or a retry does
    // nothing.
    if (m_request)
        load(*m_request, showsBusy);
}

/// A gone clan only leaves; anything else may move a clan into a list or out of it, or change who counts
/// as its member.
void ClanList::follow(int clanId, bool gone)
{
    if (gone)
        m_rows.removeIf([&](const ItemGroupGame &row) { return row.clan.roomID == clanId; });
    else
        reload(false);
}

platform::Task<> ClanList::fetch(core::Request request, bool showsBusy)
{
    const core::BusyOverlay::Hold busy = showsBusy ? m_services.busy.hold() : nullptr;
    m_rows.setStatus(platform::RowModel::Loading);
    // Matters under OwnClanOnly alone. The player's clan is fetched ahead of the list because a
    // row stores its membership when it is built.
    int own = 0;
    if (m_membership == Membership::OwnClanOnly)
        own = co_await m_loading(ownClan());
    const core::Reply reply = co_await m_loading(m_services.api.Get(request));
    if (!reply.json().is_array()) {
        m_rows.setStatus(platform::RowModel::Failed);
        co_return;
    }

    QList<ItemGroupGame> rows;
    for (const wire::Json &json : reply.json()) {
        auto clan = wire::fromJson<ClanRoomRow>(json);
        // Another game may have named it without the filter.
        clan.roomName = m_filter.Mask(clan.roomName);
        const bool member = m_membership == Membership::Always ||
                            (m_membership == Membership::AsServerSays ? clan.isMember : clan.roomID == own);
        rows.append({clan, m_services.save.profile.profileId, member});
    }
    m_rows.reset(rows);
    m_rows.setStatus(platform::RowModel::Ready);
}

platform::Task<int> ClanList::ownClan()
{
    const int self = m_services.save.profile.profileId;
    const core::Reply reply =
        co_await m_loading(m_services.api.Get(core::Request("GameRoom/GetMyRooms/" + QString::number(self))));
    int clan = -100;
    if (reply.json().is_array()) {
        // With several rows the last one wins; an empty array or a reply that is no array leaves
        // -100.
        for (const wire::Json &json : reply.json())
            clan = wire::toInt(wire::member(json, "roomID"));
    }
    co_return clan;
}

} // namespace social
