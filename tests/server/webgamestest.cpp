/*
 * Fetches the web games from a live test server: pages, scripts, styles and fonts are served, and
 * anything else under the same path is answered with 404.
 */
#include "platform/net/http.h"
#include "support/testserver.h"
#include "support/waiting.h"

#include <gmock/gmock.h>

namespace test {

namespace {

class WebGames : public testing::Test
{
protected:
    platform::HttpResponse get(const QString &path) { return resultOf(http.get(QUrl(server.url() + path))); }

    TestServer server;
    // The client is built on the scheduler, which must be declared first and so outlives it.
    platform::Scheduler scheduler;
    platform::HttpClient http{scheduler};
};

TEST_F(WebGames, ServePagesScriptsAndFonts)
{
    EXPECT_THAT(get("WebGames/beads.html").body.toStdString(), testing::HasSubstr("<script src=\"kit.js\">"));
    EXPECT_THAT(get("WebGames/kit.js").body.toStdString(), testing::HasSubstr("window.Kit"));
    EXPECT_THAT(get("WebGames/kit.css").body.toStdString(), testing::HasSubstr("@font-face"));
    EXPECT_GT(get("WebGames/fonts/Lalezar.ttf").body.size(), 10'000);
}

TEST_F(WebGames, RefuseWhatIsNotAGameFile)
{
    // An encoded slash must not lead out of a folder, even to a file that is served under its
    // proper path, and a folder itself is not listed.
    for (const QString path : {"WebGames/nothing.html", "WebGames/..%2F..%2Fetc%2Fpasswd", "WebGames/fonts/",
                               "WebGames/fonts/..%2Fwebgames%2Fkit.js", "WebGames/"})
        EXPECT_EQ(get(path).status, 404) << path.toStdString();
}

} // namespace

} // namespace test
