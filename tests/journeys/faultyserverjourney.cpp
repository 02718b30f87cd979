/*
 * Runs the client against a proxy that can hang, refuse, answer with junk or pass requests on to
 * the real server, and checks that screens report the failure, settle and recover. Test data is
 * written directly to the database, and players connect while the proxy still passes, so a fault
 * strikes only the step under test. A mode holds until the next one is set, which is why it is
 * chosen just before the tap that sends the request. Journeys end with the proxy passing again, to
 * show that the same action then works.
 */
#include "chat/hub/websocketconnection.h"
#include "core/clock/serverclock.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/ports/chathub.h"
#include "core/ports/ports.h"
#include "menu/menucanvastransition.h"
#include "menu/screenids.h"
#include "support/world.h"
#include "wire/timetext.h"

namespace test {

namespace {

using Mode = FaultProxy::Mode;

/// What a broken server, or whatever stands in front of it, answers.
struct Rubbish {
    // Names the kind in the trace of a failed check, as the loops run the same steps for many
    // kinds.
    const char *what;
    // The complete raw reply, with its HTTP status and headers where there are any.
    QByteArray bytes;
};

// Some journeys pick kinds by position: 0 is no HTTP, 1 the HTML error page, 4 the wrong types and
// 6 the error 500. Add new kinds at the end, or those picks shift.
const std::vector<Rubbish> &rubbish()
{
    // Built on the first call and shared from then on. The first entry states its length because
    // it contains a zero byte, at which a plain C string would end.
    static const std::vector<Rubbish> kinds{
        {"bytes that are no HTTP", QByteArray("\x16\x03\x01\x02\x00\xff\xfe garbage\r\n\r\n", 20)},
        {"an HTML error page",
         FaultProxy::answer(502, "<html><body><h1>502 Bad Gateway</h1><p>nginx</p></body></html>",
                            "text/html")},
        {"HTML with status 200", FaultProxy::answer(200, "<!DOCTYPE html><html><b>Maintenance</b></html>")},
        {"truncated JSON", FaultProxy::answer(200, R"({"status":1,"data":[{"name":"سا)")},
        {"JSON of the wrong types",
         FaultProxy::answer(
             200,
             R"({"status":[],"remainingTime":{},"topPlayers":"x","items":"x","members":7,"totalCount":"many"})")},
        {"a JSON array", FaultProxy::answer(200, R"([[[null,true,-1e999]]])")},
        {"an error 500", FaultProxy::answer(500, R"({"message":"An error has occurred."})")},
        {"an error 503", FaultProxy::answer(503, "Service Unavailable", "text/plain")},
    };
    return kinds;
}

class FaultyServerJourney : public testing::Test
{
protected:
    // Returns only when the client has the server's time, which proves one successful exchange. A
    // fault set afterwards cannot spoil the player's start.
    Player &addPlayer(const QString &name = "سارا")
    {
        Player &player = world.addPlayer(name);
        world.waitFor([&] { return !player.services().clock.NowTime.isEmpty(); }, "the server's time");
        return player;
    }

    static bool isOnline(Player &player) { return player.services().ports.chatHub->isSocketOpened(); }
    // The junk journey reads the online count from the concrete connection. The cast throws
    // std::bad_cast if the port holds some other kind of hub.
    static chat::WebSocketConnection &hubOf(Player &player)
    {
        return dynamic_cast<chat::WebSocketConnection &>(*player.services().ports.chatHub);
    }

    /// No busy overlay is left up, and no server text leaked onto the screen.
    static void expectSettled(Player &player)
    {
        EXPECT_FALSE(player.services().busy.isShown());
        // These words come from the texts in rubbish(). A new kind with a readable message needs a
        // word of its own here, or its leak goes unnoticed.
        for (const char *leak : {"Bad Gateway", "Maintenance", "garbage", "Service Unavailable", "occurred"})
            EXPECT_FALSE(player.seesText(leak)) << leak;
    }

    /// The list offers its retry within the client's time-out, then after each kind of rubbish, and shows
    /// `loaded` again once the server is back.
    void expectRetriesThroughFaults(Player &player, const std::function<void()> &reload,
                                    const QString &loaded)
    {
        // The fault is set before the reload, so that the request itself meets it.
        proxy.set(Mode::Hang);
        reload();
        // Brackets the time-out: no retry after 18 seconds, but one after 18 + 3 = 21.
        world.advance(18s);
        EXPECT_FALSE(player.sees("retryButton")) << "The request has not timed out yet";
        world.advance(3s);
        player.reach("retryButton");
        expectSettled(player);

        for (const Rubbish &kind : rubbish()) {
            SCOPED_TRACE(kind.what);
            proxy.set(Mode::Rubbish, kind.bytes);
            player.tap("retryButton");
            // Gives the answer time to arrive, so that the button checked next belongs to this
            // failure and is not the one just tapped.
            world.advance(1s);
            player.reach("retryButton");
            expectSettled(player);
        }

        // The last kind of rubbish has left a retry button, and that same button must now bring
        // the real list.
        proxy.set(Mode::Pass);
        player.tap("retryButton");
        player.waitFor(loaded);
        expectSettled(player);
    }

    // Must stay declared before the proxy reference, which is initialised from it.
    World world;
    FaultProxy &proxy = world.proxy();
};

TEST_F(FaultyServerJourney, TheBoardsOfferARetryWithinTheTimeOutAndRecover)
{
    Player &sara = addPlayer();
    server::Database &db = world.server.db();
    const int clan = db.insert("INSERT INTO clans (owner_id, room_name, name, picture) VALUES (?, ?, ?, 1)",
                               sara.id(), "GameRoom_owls", "جغدها");
    // Dated by the server's own clock, so that the score falls on the day the server takes for
    // today.
    db.run("INSERT INTO scores VALUES (5, ?, ?, 900)", wire::formatDate(world.server.clock().localTime()),
           clan);
    sara.tap("boardsTab");
    sara.tap("board7");
    // The board loads once while the server is well. Choosing another period then forces the fresh
    // request that the faults are to hit.
    sara.waitFor("rank1");
    expectRetriesThroughFaults(
        sara, [&] { sara.tap("period2"); }, "rank1");
}

TEST_F(FaultyServerJourney, TheLikeListOffersARetryAndTakesNoRowFromRubbish)
{
    Player &sara = addPlayer();
    const int amir = addPlayer("امیر").id();
    world.server.db().run("INSERT INTO likes (liker_id, liked_id) VALUES (?, ?)", sara.id(), amir);
    expectRetriesThroughFaults(
        sara, [&] { sara.menu().open(menu::screens::likes); }, "player0/removeLike");
    // One like was stored, so one row must remain after eight bad answers; a row made from rubbish
    // would raise the count.
    EXPECT_EQ(sara.waitFor("LikeContent").property("count").toInt(), 1);
}

TEST_F(FaultyServerJourney, TheMemberListOffersARetryAndTakesNoRowFromRubbish)
{
    Player &sara = addPlayer();
    server::Database &db = world.server.db();
    const int clan = db.insert("INSERT INTO clans (owner_id, room_name, name, picture) VALUES (?, ?, ?, 1)",
                               sara.id(), "GameRoom_owls", "جغدها");
    // The owner needs a member row as well, since the list checked below is built from members.
    db.run("INSERT INTO clan_members (clan_id, profile_id) VALUES (?, ?)", clan, sara.id());
    sara.tap("clansButton");
    sara.tap("ownClansButton");
    sara.waitFor("clan0");
    expectRetriesThroughFaults(
        sara, [&] { sara.tap("clan0/membersButton"); }, "member0/ownerBadge");
    // Only the owner belongs to the clan, so a second row could come only from a bad answer.
    EXPECT_FALSE(sara.sees("member1"));
}

// Unlike the lists, this door has no retry button: a failure shows as a toast, the player stays
// outside and taps the same button again.
TEST_F(FaultyServerJourney, TheClansDoorSaysWhenTheServerFailsAndOpensOnceItIsBack)
{
    Player &sara = addPlayer();
    world.server.db().run("INSERT INTO clans (owner_id, room_name, name, picture) VALUES (?, ?, ?, 1)",
                          sara.id(), "GameRoom_owls", "جغدها");
    sara.tap("clansButton");

    proxy.set(Mode::Hang);
    sara.tap("allClansButton");
    world.advance(18s);
    EXPECT_TRUE(sara.toasts.isEmpty()) << "The request has not timed out yet";
    // Each turn first checks the fault set before it and then starts the next one. The first turn
    // therefore waits for the hanging request, and the last kind is checked after the loop.
    for (const Rubbish &kind : rubbish()) {
        SCOPED_TRACE(kind.what);
        sara.waitForToast(core::messages::serverError);
        // The toast may come while the overlay is still up, so its end is awaited separately.
        world.waitFor([&] { return !sara.services().busy.isShown(); }, "the busy overlay to go");
        expectSettled(sara);
        EXPECT_FALSE(sara.sees(menu::screens::clans));
        proxy.set(Mode::Rubbish, kind.bytes);
        sara.tap("allClansButton");
    }
    sara.waitForToast(core::messages::serverError);

    proxy.set(Mode::Pass);
    sara.tap("allClansButton");
    EXPECT_EQ(sara.text("clan0/GroupnameText"), "جغدها");
    expectSettled(sara);
}

TEST_F(FaultyServerJourney, AnEditThatFailsSaysSoAndChangesNothing)
{
    Player &sara = addPlayer();
    sara.menu().open(menu::screens::ownProfile);
    sara.tap("category2");

    // A selection is enough here: no answer at all, a refused connection, an HTML page, JSON of
    // the wrong types and an error 500.
    const std::vector<std::pair<Mode, QByteArray>> faults{{Mode::Hang, {}},
                                                          {Mode::Refuse, {}},
                                                          {Mode::Rubbish, rubbish()[1].bytes},
                                                          {Mode::Rubbish, rubbish()[4].bytes},
                                                          {Mode::Rubbish, rubbish()[6].bytes}};
    for (const auto &[mode, bytes] : faults) {
        SCOPED_TRACE(bytes.left(30).toStdString());
        proxy.set(mode, bytes);
        sara.tap("avatar2");
        sara.tap("btn_avatar");
        // For the hanging request this wait has to last until the client's time-out.
        sara.waitForToast(core::messages::serverError);
        world.waitFor([&] { return !sara.services().busy.isShown(); }, "the busy overlay to go");
        expectSettled(sara);
        // The player still has the 500 coins of the start and the old picture, so nothing was
        // changed ahead of the server's consent.
        EXPECT_EQ(sara.profile().coin, 500);
        EXPECT_NE(sara.profile().imageUrl, 2);
    }

    proxy.set(Mode::Pass);
    // The very same edit succeeds now, which shows that it failed above because of the faults and
    // not because of the choice.
    sara.tap("avatar2");
    sara.tap("btn_avatar");
    sara.waitForToast("ویرایش با موفقیت انجام شد");
    EXPECT_EQ(sara.profile().imageUrl, 2);
    expectSettled(sara);
}

TEST_F(FaultyServerJourney, TheChatRoomReconnectsAfterAHubThatHangsOrSendsJunk)
{
    Player &sara = addPlayer();
    Player &amir = addPlayer("امیر");
    for (Player *player : {&sara, &amir}) {
        player->menu().gate.OnChatButton();
        player->tap("publicRoom1");
        // Seeing their own entry online means that both have joined the room before the hub is
        // disturbed.
        player->waitFor("online" + QString::number(player->id()));
    }
    // Sara sends and Amir must read it, so one call proves that both connections carry messages.
    const auto say = [&](const QString &text) {
        sara.type("massageInput", text);
        sara.tap("sendButton");
        amir.waitForText(text);
    };

    proxy.set(Mode::Hang);
    sara.type("massageInput", "کسی هست؟");
    sara.tap("sendButton");
    // Five seconds short of the minute the hub has, so a client that gives up too early is caught
    // here.
    world.advance(55s);
    EXPECT_TRUE(sara.toasts.isEmpty())
        << "The hub has a minute to answer: " << sara.toasts.join(", ").toStdString();
    sara.waitForToast("در حال بررسی اینترنت");
    // The hub stays silent for another 20 seconds after the loss was noticed, so the client has to
    // recover from a lasting outage. It then reconnects without a tap.
    world.advance(20s);
    proxy.set(Mode::Pass);
    sara.waitForToast("اتصال برقرار شد");
    say("برگشتم!");
    expectSettled(sara);

    // The records go wrong at different depths: no JSON, no object, a field or argument of the
    // wrong type, broken JSON inside a string, a result for an unknown call, and bytes that are
    // not UTF-8.
    const QByteArrayList junk{
        "{no record at all",
        "[1,2,3]",
        R"({"type":"1","target":7})",
        R"({"type":1,"target":"SendPublicMessage","arguments":{"a":1}})",
        R"({"type":1,"target":"SendPublicMessage","arguments":[5,null,[],{"message":7}]})",
        R"({"type":1,"target":"LoadChatHistory","arguments":["[{\"id\":"]})",
        R"({"type":1,"target":"UpdatePublicOnlineCount","arguments":[{"x":"y"},-1]})",
        R"({"type":3,"invocationId":"999999","result":{}})",
        "\xff\xfe",
    };
    // The nine records get the markers 1001 to 1009. A new number each time means that an older
    // count cannot end the wait, and two players could never produce such a count themselves.
    for (int marker = 1000; const QByteArray &record : junk) {
        SCOPED_TRACE(record.toStdString());
        // The hub reads on a thread of its own: a count that follows the junk tells when it was read.
        ++marker;
        // The byte 0x1e ends a record in the hub's protocol. It closes the junk first and then the
        // marker, so the marker is read as a record of its own.
        proxy.slipIntoWebSockets(record +
                                 "\x1e{\"type\":1,\"target\":\"UserLeftPublicChat\",\"arguments\":[" +
                                 QByteArray::number(marker) + "]}\x1e");
        for (Player *player : {&sara, &amir}) {
            // A client may either skip the junk and read on or drop the connection; both end this
            // wait.
            world.waitFor([&] { return hubOf(*player).countOnline() == marker || !isOnline(*player); },
                          "the junk to be read");
        }
        // Whichever way it went, both must be connected again before the message is sent.
        world.waitFor([&] { return isOnline(sara) && isOnline(amir); }, "both hubs");
        // The marker makes the text unique, so an earlier message cannot be taken for this one.
        say("هنوز اینجام " + QString::number(marker));
    }
    expectSettled(sara);
    expectSettled(amir);
}

// The game's rounds run on the device, so spinning and scoring must carry on while the server is
// out of reach.
TEST_F(FaultyServerJourney, ThePartyGamePlaysOnWhateverTheServerDoes)
{
    Player &host = addPlayer();
    host.tap("startButton");
    host.tap("pack2");
    for (const QString name : {"سارا", "امیر", "نگار"}) {
        host.type("statementInput", name);
        host.press(Qt::Key_Return);
    }
    host.tap("playButton");
    host.waitFor("uiSpinButton");

    const std::vector<std::pair<Mode, QByteArray>> faults{{Mode::Hang, {}},
                                                          {Mode::Rubbish, rubbish().front().bytes},
                                                          {Mode::Rubbish, rubbish()[1].bytes},
                                                          {Mode::Refuse, {}}};
    for (const auto &[mode, bytes] : faults) {
        proxy.set(mode, bytes);
        host.tap("uiSpinButton");
        // Lets the spin finish before an answer is chosen.
        world.advance(8100ms);
        host.tap("dareButton");
        host.tap("okButton");
        // Longer than the time-out of about 20 seconds, so that a request that hangs has given up
        // before the screen is checked.
        world.advance(30s);
        expectSettled(host);
    }
    int total = 0;
    for (const auto &player : host.state().CustomPlayers)
        total += player.playerScore;
    // Four rounds, one for each fault, with the dare accepted in each: 40 points in all, ten a
    // round.
    EXPECT_EQ(total, 40);

    proxy.set(Mode::Pass);
    host.tap("uiEndMatchButton");
    host.waitFor("rank1/playerScore");
    host.tap("retryMatchButton");
    host.tap("playButton");
    host.waitFor("uiSpinButton");
    // Four failed attempts leave the hub to the player's next try.
    core::ChatHub &hub = *host.services().ports.chatHub;
    // Asking for the connection counts as that next try. A false result means that it is not open
    // yet, so the journey waits for it.
    if (!hub.ensureOpen())
        world.waitFor([&] { return hub.isSocketOpened(); }, "the chat hub");
    expectSettled(host);
}

} // namespace

} // namespace test
