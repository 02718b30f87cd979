/*
 * Takes in players' reports about each other and lets administrators work through them. A report
 * starts out active, is listed while it stays so, and turns inactive when settled. Inactive
 * reports remain in the table until they are deleted one by one or purged together. Settling or
 * deleting a report that is not there answers itemNotFound.
 */
#include "server/routes.h"

using wire::Json;

namespace server {
namespace {

// A reported message may hold sprite tags, which make it far longer than it looks.
constexpr std::size_t maxDescriptionLength = 2000;
constexpr int maxPageSize = 100;

Answer insert(const Call &call)
{
    call.requireOwner(call.number("tblUserReport_ReporterID"));
    const int reported = call.number("tblUserReport_ReportedID");
    // The reporter is the caller by now, so this refuses reports about oneself.
    require(reported != call.caller.id);
    require(call.accounts.isPlayer(reported), wire::code::itemNotFound);
    call.db.run("INSERT INTO reports (reporter_id, reported_id, description, created_at) VALUES (?, ?, ?, ?)",
                call.caller.id, reported, call.text("tblUserReport_Description", maxDescriptionLength),
                call.clock.seconds());
    return success();
}

/// The reports that wait for an administrator, oldest first. `first` counts from 1.
Answer list(const Call &call)
{
    // The path gives a position, not a page: first 101 with count 100 skips 100 reports. A value
    // below 1 is taken as 1.
    const int first = std::max(1, call.numberParameter("first"));
    const int count = std::clamp(call.numberParameter("count"), 0, maxPageSize);
    const Json records = call.db.rows(R"(
        SELECT reports.id AS reportID, reported_id AS blockingProfileID, name AS blockingReportUsername,
               description
        FROM reports JOIN profiles ON profiles.id = reported_id WHERE is_active
        ORDER BY reports.id LIMIT ? OFFSET ?)",
                                      count, first - 1);
    // Counts all active reports, so the reader can tell whether more follow these records.
    return Json{{"totalRecord", call.db.value("SELECT count(*) FROM reports WHERE is_active")},
                {"records", records}};
}

/// Marks it as dealt with. It stays until the purge of inactive reports.
Answer settle(const Call &call)
{
    // Testing is_active makes a second settling of the same report change no row and answer
    // itemNotFound.
    require(call.db.run("UPDATE reports SET is_active = 0 WHERE id = ? AND is_active",
                        call.numberParameter("id")) > 0,
            wire::code::itemNotFound);
    return success();
}

Answer remove(const Call &call)
{
    // Deletes the report whether or not it has been settled.
    require(call.db.run("DELETE FROM reports WHERE id = ?", call.numberParameter("id")) > 0,
            wire::code::itemNotFound);
    return success();
}

Answer removeInactive(const Call &call)
{
    // Active reports are left alone. Having nothing to purge is a success as well.
    call.db.run("DELETE FROM reports WHERE NOT is_active");
    return success();
}

} // namespace

void addReportRoutes(Router &router)
{
    router.add({
        {"POST", "UserReport/Insert", Access::Player, Body::Signed, insert},
        {"GET", "UserReport/AllReport/{first}/{count}", Access::Administrator, Body::None, list, true},
        {"PUT", "UserReport/Update/{id}", Access::Administrator, Body::None, settle},
        {"DELETE", "UserReport/Delete/{id}", Access::Administrator, Body::None, remove},
        {"DELETE", "UserReport/DeleteAllInactive", Access::Administrator, Body::None, removeInactive},
    });
}

} // namespace server
