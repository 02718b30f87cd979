#include "server/routes.h"

namespace server {
namespace {

// A reported message may hold sprite tags, which make it far longer than it looks.
constexpr std::size_t maxDescriptionLength = 2000;

Answer insert(const Call &call)
{
    call.requireOwner(call.number("tblUserReport_ReporterID"));
    const int reported = call.number("tblUserReport_ReportedID");
    require(call.accounts.isPlayer(reported), wire::code::itemNotFound);
    call.db.run("INSERT INTO reports (reporter_id, reported_id, description, created_at) VALUES (?, ?, ?, ?)",
                call.caller.id, reported, call.text("tblUserReport_Description", maxDescriptionLength),
                call.clock.seconds());
    return success();
}

} // namespace

void addReportRoutes(Router &router)
{
    router.add({{"POST", "UserReport/Insert", Access::Player, Body::Signed, insert}});
}

} // namespace server
