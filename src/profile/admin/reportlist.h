#pragma once

#include "platform/provided.h"
#include "profile/admin/consolerows.h"
#include "profile/admin/moderator.h"
#include "profile/admin/reportpages.h"

namespace profile {

/// The players' reports, fifty a page, and the photos that wait for approval. The two share the counters.
class ReportList : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *reports READ reports CONSTANT)
    Q_PROPERTY(platform::RowModel *photos READ photos CONSTANT)
    Q_PROPERTY(QString countText MEMBER m_countText NOTIFY countersChanged)
    Q_PROPERTY(QString pageText MEMBER m_pageText NOTIFY countersChanged)

public:
    ReportList(core::Services &services, Moderator &moderator);

    platform::RowModel *reports() { return &m_reports; }
    platform::RowModel *photos() { return &m_photos; }
    void clear();

    ReportPages pages;
    platform::Task<> GetReportsUsers();
    platform::Task<> GetAvatarsUsers();
    platform::Task<> deleteAllReport();

    Q_INVOKABLE void submitBlock(int position);
    Q_INVOKABLE void banUser(int position);
    Q_INVOKABLE void deleteReport(int position);
    Q_INVOKABLE void submitAvatar(int position);
    Q_INVOKABLE void deleteAvatar(int position);

signals:
    void countersChanged();
    /// The inactive reports are gone, and with them every row of the console.
    void purged();

private:
    platform::Task<> SubmitBlock(ReportRow row);
    platform::Task<> BanUser(ReportRow row);
    platform::Task<> DeleteReport(ReportRow row);
    platform::Task<> ReviewAvatar(PhotoRow row, bool approved);
    void dropReport(int reportID);
    void dropPhoto(int avatarID);
    void renumber();
    /// Says the counters of `pages` on the pager, the page's range too when `paged`.
    void count(bool paged);

    core::Services &m_services;
    Moderator &m_moderator;
    platform::ListModel<ReportRow> m_reports;
    platform::ListModel<PhotoRow> m_photos;
    platform::Scope m_life;
    platform::Scope m_listing; ///< Ends with the rows that are shown.

    QString m_countText;
    QString m_pageText;
};

} // namespace profile
