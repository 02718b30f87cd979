/*
 * Sends requests through the REST client to a scripted server, on a scheduler whose time moves
 * only when a test advances it. The tests count the requests the server received, which shows when
 * a retry or a sync pass took place.
 */
#include "core/account/profilesync.h"
#include "core/rest/apimanager.h"
#include "core/rest/signer.h"
#include "platform/device/preferences.h"
#include "support/scriptedserver.h"
#include "support/world.h"

using namespace test;

namespace core {

namespace {

struct Rest : testing::Test {
    Rest() { save.profile.Token = "account-token"; }

    void settle()
    {
        pumpUntil([this] { return !scheduler.hasTransfers(); });
    }

    QTemporaryDir directory;
    wire::Settings settings;
    ScriptedServer server;
    platform::Scheduler scheduler{platform::Scheduler::Pace::Manual};
    platform::HttpClient http{scheduler};
    SaveSystem save{directory.path(), settings};
    ServerLogic logic;
    Signer signer{settings, logic};
    // Comes last because members are built in declaration order, and this one is given the
    // server's address, the scheduler, the signer and the profile from above.
    APIManager api{server.url(), settings, http, scheduler, signer, save.profile};
};

} // namespace

TEST_F(Rest, PostRetriesAfterTwoAndFourSeconds)
{
    server.status = 500;
    server.body = R"({"errorCode":"noerror"})";
    const auto task = api.Post(Request("a").attempts(3));
    // Each pair is a pause and the total sent by its end: nothing at 1999 ms, a second request at
    // 2000, a third 4000 ms later.
    for (const auto &[pause, sent] : {std::pair{1999ms, 1}, {1ms, 2}, {3999ms, 2}, {1ms, 3}}) {
        settle();
        scheduler.advance(pause);
        settle();
        EXPECT_EQ(server.requests.size(), sent);
    }
    EXPECT_FALSE(resultOf(task));
}

TEST_F(Rest, AnEmptyOrBrokenReplyIsNothingAndIsNotRetried)
{
    for (const char *body : {"", "<html>"}) {
        server.body = body;
        EXPECT_FALSE(resultOf(api.Put(Request("a").attempts(3))));
    }
    EXPECT_EQ(server.requests.size(), 2);
    EXPECT_TRUE(server.requests.first().contains("token: account-token"));
}

TEST_F(Rest, SyncsAskedForDuringAPassMakeOneMore)
{
    server.body = R"({"errorCode":"NoError"})";
    platform::Preferences preferences(directory.path());
    ProfileSync sync(save, api, preferences, scheduler);
    sync.setEnabled(true);
    for (int i = 0; i < 4; ++i)
        sync.SendRequestOnQuit();
    settle();

    // A pass sends two requests, so four calls made two passes: the later three calls share one.
    ASSERT_EQ(server.requests.size(), 4);
    EXPECT_TRUE(server.requests[0].contains(
        R"({"data":"{\"tblProfile_AppID\":1,\"tblProfile_Gem\":0,\"tblProfile_Level\":0,\"tblProfile_Email\":null,)"));
    EXPECT_TRUE(server.requests[1].startsWith("POST /ExtraInfo/Insert"));
}

} // namespace core
