/*
 * Loads the banned players into a row model and frees them one by one. Listing runs in m_listing,
 * which clear cancels, while freeing runs in m_life, so emptying the list does not interrupt it.
 */
#include "profile/admin/bannedlist.h"

#include "core/notices/busyoverlay.h"
#include "core/rest/apimanager.h"
#include "core/services.h"

using platform::RowModel;

namespace profile {

namespace {

constexpr int mostListed = 100;

} // namespace

BannedList::BannedList(core::Services &services, Moderator &moderator)
    : m_services(services), m_moderator(moderator), m_life(services.scheduler), m_listing(services.scheduler)
{
    connect(&m_rows, &RowModel::retryRequested, this, &BannedList::GetBannedUsers);
}

void BannedList::clear()
{
    m_listing.cancel();
    show(m_rows);
}

platform::Task<> BannedList::GetBannedUsers()
{
    // Cancels an earlier listing, so two replies cannot both fill the rows.
    clear();
    const auto busy = m_services.busy.hold();
    const QString path =
        QString("Profile/GetBannedUsers?count=%1&Appid=%2").arg(mostListed).arg(m_services.api.AppId);
    const auto reply = co_await m_listing(m_moderator.list(path, &m_rows));
    if (!reply)
        co_return;

    QList<BannedRow> rows;
    for (const wire::Json &player : reply->json()) {
        rows.append({wire::toInt(wire::member(player, "tblProfile_ID")),
                     wire::fromJson<QString>(wire::member(player, "tblProfile_UserName")),
                     wire::fromJson<QString>(wire::member(player, "tblProfile_ReferralCode"))});
    }
    show(m_rows, rows);
}

void BannedList::unblockUser(int position)
{
    // The position comes from outside and may no longer exist.
    if (m_rows.has(position))
        Unblobkuser(m_rows.rows().at(position));
}

// Takes the row by value, since the model may change while the request is under way.
platform::Task<> BannedList::Unblobkuser(BannedRow row)
{
    const auto busy = m_services.busy.hold();
    const platform::Task<bool> freedStep =
        m_moderator.tell(m_moderator.setBan(row.profileId, false), "کاربر آزاد شد");
    const bool freed = co_await m_life(freedStep);
    // Removed by profile id, because its position may have shifted during the wait. On failure the
    // row stays.
    if (freed)
        removeRow(m_rows, &BannedRow::profileId, row.profileId);
}

} // namespace profile
