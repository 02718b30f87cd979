/*
 * Sends one player's report about another as a signed request and shows the outcome as a toast.
 * The allowance is counted in APIManager, so all callers that share it draw on the same five.
 */
#include "core/reports/userreport.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "core/services.h"
#include "core/state/savesystem.h"
#include "platform/device/device.h"
#include "wire/timetext.h"

using namespace std::chrono_literals;

namespace core {
namespace {

constexpr int reportsPerRun = 5;
constexpr char reported[] = "تخلف ثبت شد";

struct UserReportBody {
    int tblUserReport_ReporterID = 0;
    int tblUserReport_ReportedID = 0;
    QString tblUserReport_Description;
    QString GUID;
    std::string timestamp;
    WIRE_RECORD(tblUserReport_ReporterID, tblUserReport_ReportedID, tblUserReport_Description, GUID,
                timestamp)
};

} // namespace

platform::Task<> reportUser(Services &services, platform::Scope &scope, int reportedId, QString description,
                            bool unlimited)
{
    // Id 0 gets the success toast without a request, and uses up none of the allowance.
    if (reportedId == 0)
        co_return services.toast.positive(reported);
    // Counts 0 to 4 pass and the sixth report is refused. Unlimited reports skip this check but
    // still raise the count below.
    if (services.api.count_report >= reportsPerRun && !unlimited)
        co_return services.toast.negative("محدودیت ثبت تخلف....بعدا تلاش کنید", 2500ms);

    const auto busy = services.busy.hold();
    const UserReportBody body{services.save.profile.profileId, reportedId, description, platform::newGuid(),
                              wire::formatTimestamp(services.scheduler.now())};
    const Request request = Request("UserReport/Insert").json(body).signedWith(Envelope::RegistrationToken);
    const Reply reply = co_await scope(services.api.Post(request));
    if (!reply.ok())
        co_return services.toast.serverError();
    // Reached only after a good reply, so a failed report can be tried again without cost.
    ++services.api.count_report;
    services.toast.positive(reported);
}

} // namespace core
