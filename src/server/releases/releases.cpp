/*
 * Keeps one release list as extra info of the global profile and serves it as stored, whatever
 * package the path names.
 */
#include "server/releases/releases.h"

#include "server/extrainfo/extrainfo.h"
#include "server/routes.h"

namespace server {

namespace {

constexpr char entryTitle[] = "myket";

Answer releaseList(const Call &call)
{
    return HttpResponse{.body = readExtraInfo(call.db, globalProfileId, entryTitle).value()};
}

} // namespace

void setReleaseList(Database &db, const std::string &json)
{
    // Text that does not parse becomes null and fails the check below.
    const wire::Json list = wire::parse(json).value_or(wire::Json());
    const wire::Json &releases = wire::member(list, "releases");
    // The list must be known not to be empty before front() is called. Just the first release is
    // checked for versions.
    if (!releases.is_array() || releases.empty() || !wire::member(releases.front(), "versions").is_array())
        throw std::runtime_error(R"(The list must have the form {"releases": [{"versions": [...]}]})");
    writeExtraInfo(db, globalProfileId, entryTitle, wire::dump(list));
}

void addReleaseRoutes(Router &router)
{
    router.add(
        {{"GET", "v1/content/appstores/myket/{package}/", Access::Anyone, Body::None, releaseList, true}});
}

} // namespace server
