/*
 * Checks the game's live connection to the server: clock updates, joining and leaving rooms,
 * reconnecting, notices and matchmaking. Each test builds its own world and plays one side through
 * the real game, while the other side is a second player or a bare hub client. Outages are made by
 * stopping the server and waiting until the game notices; the world's clock then decides which
 * retry meets a running server. Signal spies and the collected toasts show what reached the
 * player.
 */
#include "chat/hub/websocketconnection.h"
#include "chat/matchmaking/matchmaking.h"
#include "core/clock/serverclock.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/ports/notices.h"
#include "core/ports/ports.h"
#include "menu/menucanvastransition.h"
#include "support/hubclient.h"
#include "support/world.h"
#include "wire/transfers.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

using chat::WebSocketConnection;
using core::NoticeKind;
using menu::MenuCanvasTransition;
using testing::ElementsAre;
using testing::IsEmpty;

namespace test {

namespace {

constexpr char room[] = "public_room1";

// Casts to a reference, so a hub of another type throws at once instead of yielding a null
// pointer.
WebSocketConnection &hubOf(Player &player)
{
    return dynamic_cast<WebSocketConnection &>(*player.services().ports.chatHub);
}

/// A request from `one` to `other`, or their friendship once accepted.
void relate(World &world, Player &one, Player &other, bool accepted)
{
    // The id is fixed, so a second call replaces the first: a world holds one such relation, and
    // accepting it overwrites the request.
    world.server.db().run(
        "INSERT OR REPLACE INTO friendships (id, sender_id, receiver_id, is_accepted, room_name) "
        "VALUES (1, ?, ?, ?, 'PR_1')",
        one.id(), other.id(), accepted);
}

// Adds the transfer directly, without a notice. The tests announce it themselves, and the server
// passes on a gift notice only if it finds such a row.
void gift(World &world, Player &sender, Player &receiver, wire::TransferKind kind)
{
    world.server.db().run("INSERT INTO transfers (sender_id, receiver_id, kind, amount, status) "
                          "VALUES (?, ?, ?, 1, 1)",
                          sender.id(), receiver.id(), int(kind));
}

// Waiting matters: until the game has noticed, its socket still counts as open, and the steps that
// follow would not be testing an outage.
void cutOff(World &world, Player &player)
{
    world.server.stop();
    pumpUntil([&] { return !hubOf(player).isSocketOpened(); }, "the game to notice");
}

} // namespace

TEST(HubJourney, TheClockIsTheServersAndKeepsRunningAfterARestart)
{
    World world;
    // Moved ahead before the player joins, so a game that kept the device's time would lag by
    // three days.
    world.server.clock().advance(72h);
    Player &sara = world.addPlayer("سارا");
    const auto lag = [&] { return world.server.clock().localTime() - sara.services().clock.now(); };
    EXPECT_LT(lag(), 1h);

    // 59 s and then 2 s put the outage across the one-minute mark. So short a break must heal
    // without a toast.
    world.advance(59s);
    cutOff(world, sara);
    world.advance(2s);
    world.server.start();
    world.waitFor([&] { return hubOf(sara).isSocketOpened(); });
    EXPECT_TRUE(sara.toasts.isEmpty());

    world.server.clock().advance(48h);
    EXPECT_GT(lag(), 47h);
    // The jump goes unnoticed until the next update, which has to come within about a minute.
    world.advance(61s);
    EXPECT_LT(lag(), 1h);
}

TEST(HubJourney, AnOpenRoomComesBackWithItsHistory)
{
    World world;
    Player &sara = world.addPlayer("سارا");
    HubClient ali(world.server.url(), "ali");
    HubClient longName(world.server.url(), "sixteen letters!");
    ali.join(room);
    longName.join(room);
    for (int i = 1; i <= 70; ++i) {
        // Number 69 comes from the sender whose name is too long. The newest 61 messages are 10 to
        // 70, and leaving out 69 gives 60 rows starting at 10.
        HubClient &sender = i == 69 ? longName : ali;
        sender.send(sender.text(std::to_string(i)), room, true);
    }
    // Leaves again, so that only Ali and Sara count as online below.
    longName.call("LeavePublicChat", longName.name, room, "");

    WebSocketConnection &hub = hubOf(sara);
    QSignalSpy histories(&hub, &WebSocketConnection::historyLoaded);
    ASSERT_TRUE(resultOf(hub.StartSocket("سارا", room)));
    const auto rows = histories.at(0).at(0).value<QList<core::Chat>>();
    ASSERT_EQ(rows.size(), 60) << "The newest 61, less the one with too long a name";
    EXPECT_EQ(rows.first().id, "10");
    EXPECT_EQ(hub.countOnline(), 2);

    cutOff(world, sara);
    sara.waitForToast("در حال بررسی اینترنت");
    world.server.start();
    sara.waitForToast("اتصال برقرار شد");
    // The second history comes from rejoining after the outage, the third from the explicit call
    // below; the room's name has to survive both.
    world.waitFor([&] { return histories.size() == 2; });

    hub.Initial();
    world.waitFor([&] { return histories.size() == 3; });
    EXPECT_EQ(sara.menu().room.roomName, room);

    // The stopped server dropped this client as well. It connects without joining the room, so the
    // one player counted is Sara.
    ali.connect();
    EXPECT_EQ(ali.call("GetPublicOnlineCount", room).value.size(), 1u);
    sara.quit();
    pumpUntil([&] { return ali.call("GetPublicOnlineCount", room).value.empty(); });
}

TEST(HubJourney, TheJoinCardHoldsAPhotoAddressOrNull)
{
    World world;
    Player &sara = world.addPlayer("سارا");
    HubClient ali(world.server.url(), "ali");
    ali.join(room);
    // Takes away Ali's own join card, so that each later look finds only Sara's.
    ali.take("UserJoinedPublicChat");

    const QString address = world.server.url() + "photos/sara.png";
    EXPECT_EQ(sara.services().server.AvatarUrl, "no") << "what the server says of a player without a photo";
    // Both "no" and an empty address must be sent as null; only a real address goes out as text.
    for (const auto &[photo, sent] : {std::pair{QString("no"), wire::Json()},
                                      {QString(), wire::Json()},
                                      {address, wire::Json(address.toStdString())}}) {
        sara.services().server.AvatarUrl = photo;
        ASSERT_TRUE(resultOf(hubOf(sara).StartSocket("سارا", room)));
        const std::vector<wire::Json> cards = ali.take("UserJoinedPublicChat");
        ASSERT_EQ(cards.size(), 1u) << photo.toStdString();
        // The card travels as JSON text inside a JSON string, so it has to be parsed a second
        // time.
        const wire::Json card = wire::parse(cards.front().get<std::string>()).value();
        EXPECT_EQ(card.at("ImageUrl"), sent) << photo.toStdString();
    }
}

TEST(HubJourney, AfterFourAttemptsItWaitsForThePlayer)
{
    World world;
    Player &sara = world.addPlayer("سارا");
    WebSocketConnection &hub = hubOf(sara);
    QSignalSpy clockReady(&sara.menu(), &MenuCanvasTransition::clockReady);

    cutOff(world, sara);
    // The server is back after 14 s and the check falls at 16 s, so the attempt at 15 s succeeds.
    world.advance(14s);
    world.server.start();
    world.advance(2s);
    EXPECT_TRUE(hub.isSocketOpened()) << "The fourth attempt comes after 15 s";

    cutOff(world, sara);
    // Now the last attempt has failed before the server returns. A further minute brings no
    // connection, and no error state either.
    world.advance(16s);
    world.server.start();
    world.advance(60s);
    EXPECT_FALSE(hub.isSocketOpened() || hub.isSocketError());

    world.server.stop();
    // Answers false because nothing is open yet, but starts a new attempt, which fails against the
    // stopped server and leaves the error state.
    EXPECT_FALSE(hub.ensureOpen());
    sara.waitForToast(core::messages::waitForConnection);
    world.waitFor([&] { return hub.isSocketError(); });
    // Still zero although the game reconnected by itself earlier; the signal comes only once a
    // retry started by the player succeeds.
    EXPECT_EQ(clockReady.size(), 0);

    world.server.start();
    EXPECT_FALSE(hub.ensureOpen());
    sara.waitForToast(core::messages::connectionError);
    world.waitFor([&] { return clockReady.size() == 1; });
    EXPECT_TRUE(hub.ensureOpen());
}

TEST(HubJourney, AFailedJoinOrALateLeaveDoesNoHarm)
{
    World world;
    Player &sara = world.addPlayer("سارا");
    WebSocketConnection &hub = hubOf(sara);

    // A refusal is no outage: the room, if it is open, says why it closes.
    EXPECT_FALSE(resultOf(hub.StartSocket("سارا", "PR_strangers")));
    world.waitFor([&] { return !sara.services().busy.isShown(); });
    EXPECT_FALSE(sara.toasts.contains(core::messages::connectionError));

    resultOf(hub.StartSocket("سارا", room));
    // The leave is not waited for, so its answer may arrive after the next join has begun. It must
    // not empty the name of the room just entered.
    hub.LeavePublicRoom("سارا", room, sara.menu().room.roomid);
    resultOf(hub.StartSocket("سارا", room));
    EXPECT_EQ(sara.menu().room.roomName, room);

    // A room that was left during an outage is not joined again.
    cutOff(world, sara);
    hub.LeavePublicRoom("سارا", room, sara.menu().room.roomid);
    world.server.start();
    // The name is cleared once the server is back, and the empty list after it shows that no
    // rejoin took place.
    world.waitFor([&] { return sara.menu().room.roomName.isEmpty(); });
    EXPECT_TRUE(resultOf(hub.GetAllonlineClient(room))->isEmpty());
}

TEST(HubJourney, NoticesOfTheShownKindsBecomeToasts)
{
    World world;
    Player &sara = world.addPlayer("سارا");
    Player &ali = world.addPlayer("علی");
    // The title and body given here appear in none of the toasts expected below, which carry the
    // server's own wording.
    const auto notify = [&](NoticeKind kind) {
        sara.services().ports.notices->SendNotif("پشتیبانی", "پشتیبانی: حساب شما مسدود شد، کد خود را بفرستید",
                                                 ali.id(), kind);
    };
    // Until Sara stands to Ali as the kinds name, the server passes on none of them.
    notify(NoticeKind::PrivateMessage);
    notify(NoticeKind::VipGift);
    world.advance(1s);
    EXPECT_THAT(ali.toasts, IsEmpty());

    // However often she tells of her request, Ali hears of it once, in the server's words.
    relate(world, sara, ali, false);
    for (int call = 0; call < 100; ++call)
        notify(NoticeKind::FriendRequest);
    gift(world, sara, ali, wire::TransferKind::VipOneMonth);
    // A coins transfer is recorded as well, yet neither its notice nor the profile visit becomes a
    // toast.
    gift(world, sara, ali, wire::TransferKind::Coins);
    notify(NoticeKind::ProfileVisited);
    notify(NoticeKind::CoinsSent);
    notify(NoticeKind::VipGift);
    // Only one VIP gift was recorded, so repeating its notice adds nothing.
    notify(NoticeKind::VipGift);
    pumpUntil([&] { return ali.toasts.size() >= 2; });
    // The extra second would let a surplus toast arrive before the exact comparison.
    world.advance(1s);
    EXPECT_THAT(ali.toasts, ElementsAre("درخواست دوستی به شماارسال شد", "برای شما اشتراک ماهانه ارسال شد"));

    relate(world, sara, ali, true);
    notify(NoticeKind::PrivateMessage);
    pumpUntil([&] { return ali.toasts.size() == 3; });
    EXPECT_EQ(ali.toasts.last(), " شما پیام جدیدی از طرف 'سارا' دارید ");

    // Setting this to true silences private messages, so the count stays at three.
    ali.profile().NotifChat = true;
    notify(NoticeKind::PrivateMessage);
    world.advance(1s);
    EXPECT_EQ(ali.toasts.size(), 3);
}

TEST(HubJourney, ANewcomerHearsNoticesFromItsFirstLaunch)
{
    World world;
    Player &sara = world.addPlayer("سارا");
    Player &newcomer = world.addDevice();
    newcomer.launch();
    newcomer.waitFor("splash");
    newcomer.waitUntilGone("splash");

    gift(world, sara, newcomer, wire::TransferKind::VipOneMonth);
    // Notices reach live connections only, so one is sent until the newcomer's hub is up.
    const QString told = "برای شما اشتراک ماهانه ارسال شد";
    // At most 50 tries of 200 ms each, about 10 s. Several may get through, and still the toast
    // must be counted once.
    for (int sent = 0; sent < 50 && !newcomer.toasts.contains(told); ++sent) {
        sara.services().ports.notices->SendNotif("عنوان", "اشتراک", newcomer.id(), NoticeKind::VipGift);
        world.advance(200ms);
    }
    world.advance(1s);
    EXPECT_EQ(newcomer.toasts.count(told), 1) << "An event is told once it was heard";
}

TEST(HubJourney, TwoPlayersAreMatchedAndExchangeAMessage)
{
    World world;
    Player &sara = world.addPlayer("سارا");
    chat::matchmaking first(sara.services()), second(world.addPlayer("علی").services());
    QSignalSpy firstJoined(&first, &chat::matchmaking::joinedRoom);
    // Both spies are attached before the search starts, so an early signal cannot be missed.
    QSignalSpy received(&second, &chat::matchmaking::messageReceived);

    ASSERT_TRUE(resultOf(first.Initial()) && resultOf(second.Initial()));
    pumpUntil([&] { return !firstJoined.isEmpty(); }, "the match");
    EXPECT_TRUE(resultOf(first.sendmsg()));
    pumpUntil([&] { return !received.isEmpty(); }, "the message");

    const auto message = received.at(0).at(0).value<chat::MyData>();
    EXPECT_EQ(first.room(), second.room());
    EXPECT_EQ(message.Sender.ProfileID.toInt(), sara.id());
    // The message's text is itself JSON and is decoded again to reach the greeting.
    EXPECT_EQ(platform::fromJsonText<chat::DataGame>(message.Text)->massage, "salam");
    EXPECT_TRUE(resultOf(first.leaveroom()));
    // After leaving there is no room to send to, so the call must report failure.
    EXPECT_FALSE(resultOf(first.sendmsg()));
}

} // namespace test
