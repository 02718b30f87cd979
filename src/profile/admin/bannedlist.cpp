#include "profile/admin/bannedlist.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "core/services.h"

using namespace std::chrono_literals;
using platform::RowModel;

namespace profile {

namespace {

constexpr int mostListed = 100;

} // namespace

BannedList::BannedList(core::Services &services, Moderator &moderator)
    : m_services(services), m_moderator(moderator), m_life(services.scheduler), m_listing(services.scheduler)
{
}

void BannedList::clear()
{
    m_listing.cancel();
    m_rows.reset();
    m_rows.setStatus(RowModel::Ready);
}

platform::Task<> BannedList::GetBannedUsers()
{
    clear();
    const auto busy = m_services.busy.hold();
    m_rows.setStatus(RowModel::Loading);
    const QString path =
        QString("Profile/GetBannedUsers?count=%1&Appid=%2").arg(mostListed).arg(m_services.api.AppId);
    const core::Reply reply = co_await m_listing(m_moderator.get(path));
    if (!reply.json().is_array()) {
        m_rows.setStatus(RowModel::Failed);
        co_return m_services.toast.serverError();
    }

    QList<BannedRow> rows;
    for (const wire::Json &player : reply.json()) {
        rows.append({wire::toInt(wire::member(player, "tblProfile_ID")),
                     wire::fromJson<QString>(wire::member(player, "tblProfile_UserName")),
                     wire::fromJson<QString>(wire::member(player, "tblProfile_ReferralCode"))});
    }
    m_rows.reset(rows);
    m_rows.setStatus(RowModel::Ready);
}

void BannedList::unblockUser(int position)
{
    if (m_rows.has(position))
        Unblobkuser(m_rows.rows().at(position));
}

platform::Task<> BannedList::Unblobkuser(BannedRow row)
{
    const auto busy = m_services.busy.hold();
    const bool freed = co_await m_life(m_moderator.setBan(row.profileId, false));
    if (!freed)
        co_return m_services.toast.serverError();
    m_services.toast.positive("کاربر آزاد شد", 1s);
    removeRow(m_rows, &BannedRow::profileId, row.profileId);
}

} // namespace profile
