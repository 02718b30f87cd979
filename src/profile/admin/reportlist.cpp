#include "profile/admin/reportlist.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/notices.h"
#include "core/ports/ports.h"
#include "core/rest/apimanager.h"
#include "core/services.h"

#include <algorithm>

using namespace std::chrono_literals;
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

/// The game files its own reports under fixed English descriptions; chat reports carry the message.
QString descriptionOf(const wire::Json &record)
{
    const QString description = textOf(record, "description");
    if (description == "Report profile and Username")
        return "پروفایل و اسمش گزارش شده";
    if (description == "Clan Report")
        return "کلنش گزارش شده";
    return description;
}

struct BlockUserBody {
    int tblBlockUser_tblProfile_ID = 0;
    WIRE_RECORD(tblBlockUser_tblProfile_ID)
};

} // namespace

ReportList::ReportList(core::Services &services, Moderator &moderator)
    : m_services(services), m_moderator(moderator), m_life(services.scheduler), m_listing(services.scheduler)
{
    connect(&m_reports, &RowModel::retryRequested, this, &ReportList::GetReportsUsers);
    connect(&m_photos, &RowModel::retryRequested, this, &ReportList::GetAvatarsUsers);
}

void ReportList::clear()
{
    m_listing.cancel();
    show(m_reports);
    show(m_photos);
}

platform::Task<> ReportList::GetReportsUsers()
{
    clear();
    const auto busy = m_services.busy.hold();
    const QString path =
        QString("UserReport/AllReport/%1/%2").arg(pages.countReport).arg(ReportPages::pageSize);
    const auto reply = co_await m_listing(m_moderator.list(path, &m_reports, "records"));
    if (!reply)
        co_return;

    pages.totalusers = reply->number("totalRecord");
    count(true);
    QList<ReportRow> rows;
    for (const wire::Json &record : wire::member(reply->json(), "records")) {
        rows.append({pages.numberAt(int(rows.size())), numberOf(record, "reportID"),
                     numberOf(record, "blockingProfileID"), textOf(record, "blockingReportUsername"),
                     descriptionOf(record)});
    }
    show(m_reports, rows);
}

platform::Task<> ReportList::GetAvatarsUsers()
{
    clear();
    const auto busy = m_services.busy.hold();
    const QString path = QString("UserReport/AllUserAvatarReport/0/%1").arg(ReportPages::pageSize);
    const auto reply = co_await m_listing(m_moderator.list(path, &m_photos, "records"));
    if (!reply)
        co_return;

    pages.totalusers = reply->number("totalRecord");
    count(false);
    QList<PhotoRow> rows;
    for (const wire::Json &record : wire::member(reply->json(), "records")) {
        QString address = textOf(record, "tblProfileAvatar_AvatarURL");
        if (address.startsWith('/'))
            address.remove(0, 1);
        rows.append({numberOf(record, "tblProfileAvatar_ID"),
                     numberOf(record, "tblProfileAvatar__tblProfile_ID"), m_services.api.Base_URL + address});
    }
    show(m_photos, rows);
}

platform::Task<> ReportList::deleteAllReport()
{
    const auto busy = m_services.busy.hold();
    const platform::Task<bool> purge = m_moderator.remove("UserReport/DeleteAllInactive");
    const platform::Task<bool> purgedStep = m_moderator.tell(purge);
    const bool purged = co_await m_life(purgedStep);
    if (!purged)
        co_return;
    // The rows go, and with them the counters that told of them.
    m_countText.clear();
    m_pageText.clear();
    emit countersChanged();
    emit this->purged();
    m_services.toast.positive("کل گزارش ها پاک شد", 2s);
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
    core::Request block("BlockUser/Insert");
    block.json(body);
    const platform::Task<bool> blockedStep = m_moderator.tell(m_moderator.send("POST", block));
    const bool blocked = co_await m_life(blockedStep);
    if (!blocked)
        co_return;
    const QString settle = QString("UserReport/Update/%1").arg(row.reportID);
    const platform::Task<bool> settledStep = m_moderator.tell(m_moderator.put(settle), "تخلف ثبت شد");
    const bool settled = co_await m_life(settledStep);
    if (settled)
        dropReport(row.reportID);
}

platform::Task<> ReportList::BanUser(ReportRow row)
{
    const auto busy = m_services.busy.hold();
    const platform::Task<bool> bannedStep =
        m_moderator.tell(m_moderator.setBan(row.blockingProfileID, true), "کاربر بن شد");
    const bool banned = co_await m_life(bannedStep);
    if (banned)
        dropReport(row.reportID);
}

/// Silent either way: the row's going is the answer.
platform::Task<> ReportList::DeleteReport(ReportRow row)
{
    const auto busy = m_services.busy.hold();
    const platform::Task<bool> deletedStep =
        m_moderator.remove(QString("UserReport/Delete/%1").arg(row.reportID));
    const bool deleted = co_await m_life(deletedStep);
    if (deleted)
        dropReport(row.reportID);
}

/// The owner hears of the decision either way; only an approval is told here too.
platform::Task<> ReportList::ReviewAvatar(PhotoRow row, bool approved)
{
    const auto busy = m_services.busy.hold();
    const QString path =
        QString(approved ? "UserReport/AvatarReport/Update/%1" : "UserReport/AvatarReport/Delete/%1")
            .arg(row.Avatar_ID);
    const platform::Task<bool> review = approved ? m_moderator.put(path) : m_moderator.remove(path);
    const platform::Task<bool> doneStep = m_moderator.tell(review, approved ? "عکس تایید شد" : QString());
    const bool done = co_await m_life(doneStep);
    if (!done)
        co_return;
    m_services.ports.notices->SendNotif(noticeTitle,
                                        approved ? "عکس پروفایل شما تایید شد" : "عکس پروفایل شما رد شد",
                                        row.Profile_ID, core::NoticeKind::PictureReviewed);
    dropPhoto(row.Avatar_ID);
}

/// A handled row leaves the total too, so the pager reads as a reload would. A row that went with its
/// list, as another list took its place, leaves that list's counters alone.
void ReportList::dropReport(int reportID)
{
    const bool followed = pages.countPage * ReportPages::pageSize < pages.totalusers;
    if (const int gone = removeRow(m_reports, &ReportRow::reportID, reportID)) {
        pages.totalusers = std::max(0, pages.totalusers - gone);
        count(true);
        renumber();
        // The reports of the pages after move up by as many, and the first of them into this page, which no
        // page would show otherwise.
        if (followed)
            GetReportsUsers();
    }
}

/// The rows after a gone one move up, and take their numbers from the page as its range does.
void ReportList::renumber()
{
    for (int position = 0; m_reports.has(position); ++position) {
        ReportRow row = m_reports.rows().at(position);
        if (row.number != pages.numberAt(position)) {
            row.number = pages.numberAt(position);
            m_reports.replace(position, row);
        }
    }
}

void ReportList::dropPhoto(int avatarID)
{
    const bool followed = ReportPages::pageSize < pages.totalusers;
    if (const int gone = removeRow(m_photos, &PhotoRow::Avatar_ID, avatarID)) {
        pages.totalusers = std::max(0, pages.totalusers - gone);
        count(false);
        // Only the first page of photos is shown, into which the next one moves up.
        if (followed)
            GetAvatarsUsers();
    }
}

void ReportList::count(bool paged)
{
    m_countText = pages.countText();
    if (paged)
        m_pageText = pages.rangeText();
    emit countersChanged();
}

} // namespace profile
