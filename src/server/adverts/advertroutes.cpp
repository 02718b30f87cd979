#include "server/adverts/advertroutes.h"

#include "server/routes.h"
#include "wire/machine.h"

#include <fstream>

namespace server {

namespace {

Answer getPicture(const Call &call)
{
    // The name is only compared, so it cannot lead out of the folder. A server without the folder has no
    // pictures, which is no failure.
    std::error_code missing;
    for (const auto &entry :
         std::filesystem::directory_iterator(wire::resourceDirectory() / "adverts", missing)) {
        if (entry.path().filename() != call.parameter("name"))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        return HttpResponse{.body = {std::istreambuf_iterator<char>(file), {}}, .contentType = "image/jpeg"};
    }
    return HttpResponse{.status = 404};
}

} // namespace

std::string withServerAddress(std::string entry, const std::string &publicUrl)
{
    constexpr std::string_view mark = "{server}";
    for (auto at = entry.find(mark); at != std::string::npos; at = entry.find(mark, at + publicUrl.size()))
        entry.replace(at, mark.size(), publicUrl);
    return entry;
}

void addAdvertRoutes(Router &router)
{
    router.add({{"GET", "Adverts/{name}", Access::Anyone, Body::None, getPicture}});
}

} // namespace server
