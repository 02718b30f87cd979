/*
 * Checks the parts that reach the network: which addresses are accepted, how pictures are cached,
 * how long the local server lives, and how a sign-in token travels from the provider to the game
 * server. The peers are real servers or processes started by the tests, so the tests pump the
 * event loop until an answer is in.
 */
#include "platform/device/files.h"
#include "platform/device/links.h"
#include "platform/identity/openidprovider.h"
#include "platform/net/localserver.h"
#include "platform/net/pictures.h"
#include "support/process.h"
#include "support/restclient.h"
#include "support/scriptedserver.h"
#include "support/world.h"

#include <QBuffer>
#include <QDir>

using namespace test;

namespace platform {

namespace {

// The client is built on the scheduler and therefore has to be declared after it.
struct Web : testing::Test {
    Scheduler scheduler;
    HttpClient http{scheduler};
    QTemporaryDir directory;
};

} // namespace

TEST_F(Web, OnlyWebAddressesAreOpenedOrFetched)
{
    Browser browser;
    for (const char *address : {"file:///etc/passwd", "mailto:a@b.c", "/etc/passwd", "javascript:alert(1)"}) {
        EXPECT_FALSE(OpenUrl(address));
        EXPECT_FALSE(resultOf(http.get(QUrl(address))).succeeded());
    }
    EXPECT_TRUE(OpenUrl("https://example.com/a"));
    EXPECT_EQ(browser.opened.size(), 1);
}

TEST_F(Web, PicturesAreCachedButFailuresAndDamageAreNot)
{
    ScriptedServer host;
    Pictures pictures(http, scheduler, directory.path());
    const QString url = host.url() + "a.png";
    // The host has no picture to give yet, so the result is null. That must not be remembered, as
    // the same address is asked for again below.
    EXPECT_TRUE(resultOf(pictures.DownloadTexture(url)).isNull());

    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png(&host.body);
    picture.save(&png, "PNG");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(resultOf(pictures.DownloadTexture(url)).width(), 3);
    // One request for the failure and one for the first good download; the second came from the
    // cache.
    EXPECT_EQ(host.requests.size(), 2);

    const QString hostileName = "../../escape";
    // A damaged file takes the place of the cached picture. The first call has to fetch it anew,
    // the third request, and the second call finds it repaired.
    ASSERT_TRUE(writeFile(pictures.filePath(hostileName, 1), "damaged"));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(resultOf(pictures.DownloadImage2(url, hostileName, 1)).width(), 3);
    EXPECT_EQ(host.requests.size(), 3);
    // The name with its upward steps must end up as a single file directly in this folder.
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(Web, TheLocalServerComesWithTheFirstGameAndGoesWithTheLast)
{
    wire::Settings settings;
    settings.localServerDir = directory.path().toStdString();
    // The temporary server is gone at the end of the statement and leaves behind a port that was
    // free a moment ago.
    settings.localServerPort = ScriptedServer().serverPort();
    auto first = std::make_optional<LocalServer>(settings, http, scheduler);
    const Task<> ready = first->ensureRunning();
    pumpUntil([&] { return !ready.isPending(); });
    auto second = std::make_optional<LocalServer>(settings, http, scheduler);
    first.reset();
    // The second game never started the server itself, yet it must still answer after the first
    // game has gone.
    EXPECT_EQ(resultOf(http.get(second->url())).status, 200);

    second.reset();
    wire::FileLock running(directory.filePath(wire::serverLockName).toStdString());
    // The lock can be taken exclusively only when the server no longer holds it, which shows that
    // the process has stopped.
    pumpUntil([&] { return running.tryExclusive(); }, "the server to stop");
}

TEST_F(Web, AnOpenIdSignInYieldsATokenThatTheServerVerifies)
{
    Process issuer("node", {Process::built("peers/identity.mjs")});
    wire::Settings settings;
    // The peer prints its address as its first line, and the settings need it before the server
    // and the provider are built.
    settings.oidcIssuer = issuer.nextLine().toStdString();
    settings.webClientId = "velqora";
    TestServer server(settings);
    RestClient client(server.url(), "sara");
    Browser browser;
    OpenIdProvider provider(settings, http, scheduler);

    // The peer spoils each token in the next of its ways, after the first.
    for (const std::string fault : {"", "audience", "issuer", "expired", "unverified"}) {
        const Task<SignInResult> signIn = provider.signIn();
        pumpUntil([&] { return !browser.opened.isEmpty(); });
        EXPECT_TRUE(browser.opened.first().query().contains("code_challenge_method=S256"));
        // Fetching the page stands in for the user's browser and lets the waiting sign-in finish.
        http.get(browser.opened.takeFirst());
        const SignInResult result = resultOf(signIn);
        // The sign-in delivers a result for spoiled tokens as well, so it is the server that has
        // to refuse them.
        ASSERT_EQ(result.email, "sara@example.com");

        const auto link = [&](const QString &idToken) {
            return client
                .sendSigned("PUT", "Profile/Update",
                            {{"tblProfile_Email", "sara@example.com"}, {"tblProfile_IsGuest", 0}},
                            {{"idtoken", idToken.toLatin1()}})
                .code();
        };
        EXPECT_EQ(link(result.idToken), fault.empty() ? "noerror" : "tokennotvalid") << fault;
        // Overwriting the last 12 characters breaks the token's signature, so even the good token
        // must be refused.
        EXPECT_EQ(link(result.idToken.chopped(12) + "AAAAAAAAAAAA"), "tokennotvalid");
    }
}

} // namespace platform
