#include "server/routes.h"
#include "wire/machine.h"

#include <fstream>

// The web games' pages, scripts and fonts, for the game's web view.
namespace server {

namespace {

std::string contentTypeOf(const std::filesystem::path &file)
{
    static const std::map<std::string, std::string> types{
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".ttf", "font/ttf"},
    };
    const auto type = types.find(file.extension().string());
    return type == types.end() ? "application/octet-stream" : type->second;
}

/// A file of `folder` whose name equals the route's. The name is only compared, so it cannot lead out.
HttpResponse fileFrom(const std::string &folder, const std::string &name)
{
    std::error_code missing;
    for (const auto &entry :
         std::filesystem::directory_iterator(wire::resourceDirectory() / folder, missing)) {
        if (entry.path().filename() != name || contentTypeOf(entry.path()) == "application/octet-stream")
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        return {.body = {std::istreambuf_iterator<char>(file), {}},
                .contentType = contentTypeOf(entry.path())};
    }
    return {.status = 404};
}

} // namespace

void addWebGameRoutes(Router &router)
{
    router.add({
        {"GET", "WebGames/{name}", Access::Anyone, Body::None,
         [](const Call &call) -> Answer { return fileFrom("webgames", call.parameter("name")); }},
        {"GET", "WebGames/fonts/{name}", Access::Anyone, Body::None,
         [](const Call &call) -> Answer { return fileFrom("fonts", call.parameter("name")); }},
    });
}

} // namespace server
