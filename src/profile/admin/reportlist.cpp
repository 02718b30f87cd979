#include "profile/admin/reportlist.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/notices.h"
#include "core/ports/ports.h"
#include "core/rest/apimanager.h"
#include "core/services.h"

using namespace std::chrono_literals;
using core::Request;
using platform::RowModel;

namespace profile {

namespace {

constexpr char noticeTitle[] = "پیام مدیر";

QString textOf(const wire::Json &json, std::string_view key)
{
    return wire::fromJson<QString>(wire::member(json, key));
}

int numberOf(const wire::Json &json, std::string_view key)
{
    return wire::toInt(wire::member(json, key));
}

struct BlockUserBody {
    int tblBlockUser_tblProfile_ID = 0;
    WIRE_RECORD(tblBlockUser_tblProfile_ID)
};

} // namespace

ReportList::ReportList(core::Services &services, Moderator &moderator)
    : m_services(services), m_moderator(moderator), m_life(services.scheduler), m_listing(services.scheduler)
{
}

void ReportList::clear()
{
    m_listing.cancel();
    m_reports.reset();
    m_photos.reset();
    m_reports.setStatus(RowModel::Ready);
    m_photos.setStatus(RowModel::Ready);
}

void ReportList::firstPage()
{
    countReport = 1;
    countPage = 1;
}

void ReportList::nextPage()
{
    if (countPage * pageSize < totalusers) {
        countReport += pageSize;
        ++countPage;
    }
}

void ReportList::prevPage()
{
    countReport -= pageSize;
    --countPage;
    if (countReport <= 0)
        firstPage();
}

platform::Task<> ReportList::GetReportsUsers()
{
    clear();
    const auto busy = m_services.busy.hold();
    m_reports.setStatus(RowModel::Loading);
    const QString path = QString("UserReport/AllReport/%1/%2").arg(countReport).arg(pageSize);
    const core::Reply reply = co_await m_listing(m_moderator.get(path));
    const wire::Json &records = wire::member(reply.json(), "records");
    if (!records.is_array()) {
        m_reports.setStatus(RowModel::Failed);
        co_return m_services.toast.serverError();
    }

    setCount(reply.number("totalRecord"));
    const int last = std::min(countPage * pageSize, totalusers);
    m_pageText = QString("%1 تا %2").arg(countReport).arg(last);
    emit countersChanged();
    QList<ReportRow> rows;
    for (const wire::Json &record : records) {
        rows.append({int(countReport + rows.size()), numberOf(record, "reportID"),
                     numberOf(record, "blockingProfileID"), textOf(record, "blockingReportUsername"),
                     textOf(record, "description")});
    }
    m_reports.reset(rows);
    m_reports.setStatus(RowModel::Ready);
}

platform::Task<> ReportList::GetAvatarsUsers()
{
    clear();
    const auto busy = m_services.busy.hold();
    m_photos.setStatus(RowModel::Loading);
    const core::Reply reply =
        co_await m_listing(m_moderator.get(QString("UserReport/AllUserAvatarReport/0/%1").arg(pageSize)));
    const wire::Json &records = wire::member(reply.json(), "records");
    if (!records.is_array()) {
        m_photos.setStatus(RowModel::Failed);
        co_return m_services.toast.serverError();
    }

    setCount(reply.number("totalRecord"));
    emit countersChanged();
    QList<PhotoRow> rows;
    for (const wire::Json &record : records) {
        QString address = textOf(record, "tblProfileAvatar_AvatarURL");
        if (address.startsWith('/'))
            address.remove(0, 1);
        rows.append({numberOf(record, "tblProfileAvatar_ID"),
                     numberOf(record, "tblProfileAvatar__tblProfile_ID"), m_services.api.Base_URL + address});
    }
    m_photos.reset(rows);
    m_photos.setStatus(RowModel::Ready);
}

platform::Task<> ReportList::deleteAllReport()
{
    const auto busy = m_services.busy.hold();
    const bool done = co_await m_life(m_moderator.remove("UserReport/DeleteAllInactive"));
    if (!done)
        co_return m_services.toast.serverError();
    emit purged();
    m_services.toast.positive("کل گزارش ها پاک شد", 2s);
}

void ReportList::setCount(int total)
{
    totalusers = total;
    m_countText = QString("تعداد : %1").arg(total);
}

void ReportList::submitBlock(int position)
{
    if (m_reports.has(position))
        m_life.after(50ms, [this, row = m_reports.rows().at(position)] { SubmitBlock(row); });
}

void ReportList::banUser(int position)
{
    if (m_reports.has(position))
        m_life.after(50ms, [this, row = m_reports.rows().at(position)] { BanUser(row); });
}

void ReportList::deleteReport(int position)
{
    if (m_reports.has(position))
        m_life.after(50ms, [this, row = m_reports.rows().at(position)] { DeleteReport(row); });
}

void ReportList::submitAvatar(int position)
{
    if (m_photos.has(position))
        m_life.after(50ms, [this, row = m_photos.rows().at(position)] { ReviewAvatar(row, true); });
}

void ReportList::deleteAvatar(int position)
{
    if (m_photos.has(position))
        m_life.after(50ms, [this, row = m_photos.rows().at(position)] { ReviewAvatar(row, false); });
}

/// A block that went through stays in force when marking the report fails.
platform::Task<> ReportList::SubmitBlock(ReportRow row)
{
    const auto busy = m_services.busy.hold();
    const BlockUserBody body{row.blockingProfileID};
    Request block("BlockUser/Insert");
    block.json(body);
    const bool blocked = co_await m_life(m_moderator.send("POST", block));
    if (!blocked)
        co_return m_services.toast.serverError();
    const bool settled = co_await m_life(m_moderator.put(QString("UserReport/Update/%1").arg(row.reportID)));
    if (!settled)
        co_return m_services.toast.serverError();
    m_services.toast.positive("تخلف ثبت شد", 1s);
    removeRow(m_reports, &ReportRow::reportID, row.reportID);
}

platform::Task<> ReportList::BanUser(ReportRow row)
{
    const auto busy = m_services.busy.hold();
    const bool banned = co_await m_life(m_moderator.setBan(row.blockingProfileID, true));
    if (!banned)
        co_return m_services.toast.serverError();
    m_services.toast.positive("کاربر بن شد", 1s);
    removeRow(m_reports, &ReportRow::reportID, row.reportID);
}

platform::Task<> ReportList::DeleteReport(ReportRow row)
{
    const auto busy = m_services.busy.hold();
    const bool deleted =
        co_await m_life(m_moderator.remove(QString("UserReport/Delete/%1").arg(row.reportID)));
    if (deleted)
        removeRow(m_reports, &ReportRow::reportID, row.reportID);
}

platform::Task<> ReportList::ReviewAvatar(PhotoRow row, bool approved)
{
    const auto busy = m_services.busy.hold();
    const QString path =
        QString(approved ? "UserReport/AvatarReport/Update/%1" : "UserReport/AvatarReport/Delete/%1")
            .arg(row.Avatar_ID);
    const platform::Task<bool> review = approved ? m_moderator.put(path) : m_moderator.remove(path);
    const bool done = co_await m_life(review);
    if (!done)
        co_return m_services.toast.serverError();
    if (approved)
        m_services.toast.positive("عکس تایید شد", 1s);
    m_services.ports.notices->SendNotif(noticeTitle,
                                        approved ? "عکس پروفایل شما تایید شد" : "عکس پروفایل شما رد شد",
                                        row.Profile_ID, core::NoticeKind::PictureReviewed);
    removeRow(m_photos, &PhotoRow::Avatar_ID, row.Avatar_ID);
}

} // namespace profile
