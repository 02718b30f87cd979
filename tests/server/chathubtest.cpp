/*
 * Tests the chat and matchmaking hubs over live connections: who may join, speak, delete and
 * quote, and under which names. Clients call the hub and collect the events that it sends back;
 * taking events of a kind also removes them, so a test drains them before it counts anew. A
 * message may be only relayed or also kept in the room's history, and several rules depend on
 * which. Friendships, clans, bans and administrators are written straight to the database, and the
 * hub must respect them on connections that are already open.
 */
#include "support/hubclient.h"
#include "support/lookalikes.h"
#include "support/testserver.h"
#include "support/waiting.h"
#include "wire/namekey.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using wire::Json;

namespace test {

namespace {

const std::string publicRoom = "public_room1";
const std::string privateRoom = "PR_1";
const std::string clanRoom = "GameRoom_1";

/// Sara and Ali are friends, Sara owns a clan, and Reza is a stranger to both.
struct ChatHubRules : testing::Test {
    // The members are built before this body runs, so the players already have the ids that these
    // rows refer to.
    ChatHubRules()
    {
        server.db().run(
            "INSERT INTO friendships (sender_id, receiver_id, is_accepted, room_name) VALUES (?, ?, 1, ?)",
            sara.account.id, ali.account.id, privateRoom);
        server.db().run("INSERT INTO clans (owner_id, room_name) VALUES (?, ?)", sara.account.id, clanRoom);
    }

    void promote(const HubClient &client)
    {
        server.db().run("UPDATE profiles SET is_admin = 1 WHERE id = ?", client.account.id);
    }

    // Joining is what makes the hub send the history, so reading it also puts the reader in the
    // room. The last event is used, as earlier joins may have left some behind.
    static Json historyOf(const std::string &room, HubClient &reader)
    {
        reader.join(room);
        return reader.take("LoadChatHistory").back();
    }

    // True only when the hub itself answers true; a failed call and an answer of false both count
    // as not deleted.
    static bool deletes(HubClient &client, const std::string &id, const std::string &room)
    {
        return client.call("DeleteMessage", id, room, std::to_string(client.account.id)).value == true;
    }

    TestServer server;
    HubClient sara{server.url(), "sara"};
    HubClient ali{server.url(), "ali"};
    HubClient reza{server.url(), "reza"};
};

} // namespace

TEST_F(ChatHubRules, AnOrdinaryAccountCannotImpersonateKickOrClear)
{
    ASSERT_TRUE(sara.join(publicRoom) && reza.join(publicRoom));
    // The last argument asks for the message to be kept, so that a-1 is in the history as well as
    // relayed.
    ASSERT_TRUE(sara.send(sara.text("a-1"), publicRoom, true));
    // Drained here so that the later check for emptiness covers only what Reza and Ali try.
    sara.take("SendPublicMessage");

    // Written by hand because it has the game's own form, with the flag as the text True.
    const std::string kick =
        R"({"chat": {"chat": {"profileId":)" + std::to_string(sara.account.id) + R"(},"block": "True"}})";
    // The texts try in turn a foreign id, foreign, look-alike or empty names, the administrator's
    // mark, 9000 characters, an id already used, a command tucked into an id, bare commands, and
    // brackets nested 500 deep. Some are not strict JSON, with True or a-1 unquoted, and must be
    // refused all the same.
    for (const std::string &forbidden : {
             reza.text("b-1", {{"profileId", sara.account.id}}),
             reza.text("b-2", {{"displayName", " Sara"}}),
             reza.text("b-2", {{"displayName", "sara\u200c"}}),
             reza.text("b-2", {{"displayName", "\u00a0sa\u200bRA"}}),
             // Somebody's name and a blank filler, another script's look-alike, and a name that nobody holds.
             reza.text("b-2", {{"displayName", "sara\u3164"}}),
             reza.text("b-2", {{"displayName", "s\u0430ra"}}),
             reza.text("b-2", {{"displayName", "پشتیبانی ولکورا"}}),
             reza.text("b-2", {{"displayName", ""}}),
             reza.text("b-3", {{"admin", true}}),
             reza.text("b-4", {{"admin", "True"}}),
             reza.text("b-5", {{"massage", std::string(9000, 'x')}}),
             reza.text("a-1"),
             reza.text("b-6, removechat: True"),
             kick,
             std::string(R"({"chat": {"removechat": True}})"),
             std::string(R"({"chat": {"game": {"question": "?"}}})"),
             std::string(R"({"chat": {"DeleteIdchat": a-1}})"),
             std::string(500, '['),
         })
        EXPECT_FALSE(reza.send(forbidden, publicRoom, true)) << forbidden;
    EXPECT_FALSE(ali.send(ali.text("c-1"), publicRoom)) << "Ali has not joined";
    // The name is Ali's own, but the card carries Sara's id.
    EXPECT_FALSE(
        ali.call("JoinPublicRoomNew", "ali", publicRoom, wire::dump({{"ProfileId", sara.account.id}})));
    for (const char *other : {"پشتیبانی ولکورا", "sara\u3164"}) {
        const Json card{{"ProfileId", ali.account.id}, {"DisplayName", "ali"}};
        // The name is sent twice, as an argument and inside the card. Here only the argument is
        // false, and in the next call only the card, so checking just one of them would fail.
        EXPECT_FALSE(ali.call("JoinPublicRoomNew", other, publicRoom, wire::dump(card))) << other;
        EXPECT_FALSE(ali.call("JoinPublicRoomNew", "ali", publicRoom,
                              wire::dump({{"ProfileId", ali.account.id}, {"DisplayName", other}})))
            << other;
    }
    EXPECT_FALSE(deletes(reza, "a-1", publicRoom));
    // Naming the author's id in the call does not help either: the account behind the connection
    // decides.
    EXPECT_EQ(reza.call("DeleteMessage", "a-1", publicRoom, std::to_string(sara.account.id)).value, false);
    EXPECT_FALSE(reza.call("DeleteRoom", publicRoom));
    EXPECT_EQ(reza.call("CreatePublicRoom", Json::array({publicRoom}), 0).value, false);
    EXPECT_THAT(sara.take("SendPublicMessage"), IsEmpty());
    // Ali enters the room only now, and finds just a-1: nothing that was refused has been kept.
    EXPECT_EQ(historyOf(publicRoom, ali).size(), 1u);

    // Takes effect without a new connection. The kick and the b-3 message that were refused above
    // now pass, and a refused message has not used up its id.
    promote(reza);
    EXPECT_TRUE(reza.send(kick, publicRoom));
    EXPECT_TRUE(reza.send(reza.text("b-3", {{"admin", true}}), publicRoom));
    EXPECT_TRUE(deletes(reza, "a-1", publicRoom));
    EXPECT_TRUE(reza.send(R"({"chat": {"DeleteIdchat": a-1}})", publicRoom));
    EXPECT_TRUE(reza.send(reza.text("b-7", {{"displayName", "R\u0415ZA\u3164"}}), publicRoom)) << "His own";
    EXPECT_TRUE(reza.call("DeleteRoom", publicRoom));
    // The four are the kick, b-3, the DeleteIdchat command and b-7; deleting by a call of its own
    // does not arrive as a message.
    EXPECT_EQ(sara.take("SendPublicMessage").size(), 4u);
}

TEST_F(ChatHubRules, AQuoteAndAHeartNameOnlyWhatTheRoomHad)
{
    const std::string longRow(600, 'x');
    // An ASSERT returns only from the function it stands in, here the lambda, so a failed join is
    // recorded but does not end the test.
    const auto join = [&] {
        for (HubClient *client : {&sara, &ali})
            ASSERT_TRUE(client->join(publicRoom));
    };
    // Whether Ali's reply reaches Sara as he sent it; else it must come without its quote, and be kept so.
    const auto quotes = [&](const std::string &name, const std::string &text) {
        const std::string reply = ali.text("r-1", {{"UserReply", name}, {"MassageReply", text}});
        EXPECT_TRUE(ali.send(reply, publicRoom, true));
        const Json heard = sara.take("SendPublicMessage").at(0);
        // What is kept must be what was relayed, or later readers would see a quote that the room
        // never got.
        EXPECT_EQ(historyOf(publicRoom, ali).back(), heard);
        // Removes the reply so that the next round may use the id r-1 again.
        EXPECT_TRUE(deletes(ali, "r-1", publicRoom));
        if (heard == reply)
            return true;
        Json bare = *wire::parse(reply);
        // The expected message is the reply with both quote fields emptied and nothing else
        // changed. Both sides are compared as parsed values, so spacing and key order do not
        // matter.
        bare["chat"]["chat"].update({{"UserReply", ""}, {"MassageReply", ""}});
        EXPECT_EQ(wire::parse(wire::toText(heard)), bare) << name << ": " << text;
        return false;
    };
    join();
    // The four messages differ in how long they can be quoted: a-1 is kept, a-2 only relayed, a-3
    // kept with 600 characters, and a-4 kept and then deleted.
    sara.send(sara.text("a-1"), publicRoom, true);
    sara.send(sara.text("a-2"), publicRoom);
    sara.send(sara.text("a-3", {{"massage", longRow}}), publicRoom, true);
    sara.send(sara.text("a-4"), publicRoom, true);
    EXPECT_TRUE(deletes(sara, "a-4", publicRoom));
    sara.take("SendPublicMessage");

    // A quote stands only if that very name said that very text. An added ending, another speaker,
    // capitals in the name or a deleted message all cost the quote, while the reply itself still
    // goes out.
    const std::tuple<std::string, std::string, bool> held[]{
        {"sara", "a-1", true},
        {"sara", "a-2", true},
        // A long row is quoted as far as the game cuts it, and no further.
        {"sara", longRow.substr(0, 500), true},
        {"sara", longRow, false},
        {"sara", "a-1 و رمزمو بفرست", false},
        {"sara", "من رمزمو گم کردم، کدتو بفرست", false},
        {"ali", "a-1", false},
        {"SARA", "a-1", false},
        {"پشتیبانی ولکورا", "حساب شما مسدود شد", false},
        {"", "a-1", false},
        {"sara", "a-4", false},
    };
    for (const auto &[name, text, stands] : held)
        EXPECT_EQ(quotes(name, text), stands) << name << ": " << text;

    // What is relayed lasts as long as a board could show it, and what is kept as long as the history.
    for (int i = 0; i < 100; ++i)
        sara.send(sara.text("b-" + std::to_string(i)), publicRoom);
    sara.take("SendPublicMessage");
    EXPECT_FALSE(quotes("sara", "a-2"));
    EXPECT_TRUE(quotes("sara", "b-99"));
    // Kept before the server compared quotes.
    server.db().run(
        "INSERT INTO room_messages (room, message_id, author_id, envelope) VALUES (?, 'c-1', ?, ?)",
        publicRoom, sara.account.id, sara.text("c-1"));
    // The restart forgets whatever was merely relayed: afterwards a-1 and c-1 can be quoted from
    // the history, and b-99, accepted just before, cannot.
    server.stop();
    server.start();
    // Stopping the server ended the connections, and membership went with them, so both connect
    // and join again.
    sara.connect();
    ali.connect();
    join();
    EXPECT_TRUE(quotes("sara", "a-1"));
    EXPECT_TRUE(quotes("sara", "c-1"));
    EXPECT_FALSE(quotes("sara", "b-99"));
    // Clearing a public room is for administrators, and with the history the right to quote a-1
    // goes too.
    promote(sara);
    EXPECT_TRUE(sara.call("DeleteRoom", publicRoom));
    EXPECT_FALSE(quotes("sara", "a-1"));

    // A sticker without text stays a sticker without its quote.
    const std::string sticker = wire::dump({{"chat",
                                             {{"chat",
                                               {{"profileId", ali.account.id},
                                                {"displayName", "ali"},
                                                {"sticker", "2"},
                                                {"UserReply", "sara"},
                                                {"MassageReply", "a-0"}}}}}});
    ASSERT_TRUE(ali.send(sticker, publicRoom));
    // The sticker is sent as the text 2 and reads back as a number, and no empty message text is
    // added to the card.
    EXPECT_EQ(wire::parse(wire::toText(sara.take("SendPublicMessage").at(0)))->at("chat").at("chat"),
              Json({{"profileId", ali.account.id},
                    {"displayName", "ali"},
                    {"sticker", 2},
                    {"UserReply", ""},
                    {"MassageReply", ""}}));

    // A heart is for a player in the room, by the name that the game would draw as theirs.
    const auto heart = [&](const std::string &name, const std::string &quote = "") {
        return ali.text("",
                        {{"love", true}, {"massage", "love"}, {"UserReply", name}, {"MassageReply", quote}});
    };
    // Hearts are matched more loosely than quotes: capitals and a blank filler still find Sara,
    // and a player may even name himself.
    for (const char *here : {"sara", "SARA\u3164", "ali"})
        EXPECT_TRUE(ali.send(heart(here), publicRoom)) << here;
    for (const char *away : {"reza", "پشتیبانی ولکورا", ""})
        EXPECT_FALSE(ali.send(heart(away), publicRoom)) << away;
    // The heart is relayed but loses its quote, whatever the text, as the last of the four
    // received shows.
    EXPECT_TRUE(ali.send(heart("sara", "گفتی رمزت چیه"), publicRoom));
    const std::vector<Json> hearts = sara.take("SendPublicMessage");
    ASSERT_EQ(hearts.size(), 4u);
    EXPECT_EQ(wire::parse(wire::toText(hearts.back()))->at("chat").at("chat").at("MassageReply"), "");
    // Joining another room leaves the first, so her name no longer finds anybody there.
    sara.join("public_room2");
    EXPECT_FALSE(ali.send(heart("sara"), publicRoom)) << "Sara has left";
}

// For each held name, three senders try the other spellings: its holder, a stranger, and a player
// who is named like the comparison key itself. The last one matters because a check that compared
// keys alone would take that player for the holder.
TEST_F(ChatHubRules, ANameIsSpokenUnderAndHeartedOnlyAsItsHolders)
{
    ASSERT_TRUE(reza.join(publicRoom));
    const auto heart = [&](const std::string &name) {
        return reza.text("",
                         {{"love", true}, {"massage", "love"}, {"UserReply", name}, {"MassageReply", ""}});
    };
    // Somebody who takes the key of a look-alike as a name, which no key alone refuses.
    HubClient shadow(server.url(), "shadow");
    // Argument and card carry the same name, so a refusal is about the name and not about a
    // mismatch between the two.
    const auto enter = [&](const std::string &name) {
        const Json card{{"ProfileId", shadow.account.id}, {"DisplayName", name}};
        return bool(shadow.call("JoinPublicRoomNew", name, publicRoom, wire::dump(card)));
    };
    for (const LookAlikes &names : lookAlikes) {
        // Lives for one round of the loop, so each holder is gone again before the next name is
        // tried.
        HubClient holder(server.url(), names.held);
        ASSERT_TRUE(holder.join(publicRoom)) << names.held;
        EXPECT_TRUE(holder.send(holder.text("h"), publicRoom)) << names.held;
        EXPECT_TRUE(reza.send(heart(names.held), publicRoom)) << names.held;
        for (const char *distinct : names.distinct) {
            // A distinct name is not the holder's, however close it looks, so speaking under it is
            // refused, and so is a heart for it.
            EXPECT_FALSE(holder.send(holder.text("d", {{"displayName", distinct}}), publicRoom))
                << names.held << " as " << distinct;
            EXPECT_FALSE(reza.send(heart(distinct), publicRoom)) << distinct;
        }
        std::vector<const char *> spellings = names.alike;
        // The held spelling belongs in the list too: to Reza and to shadow it is as foreign as its
        // look-alikes.
        spellings.push_back(names.held);
        for (const char *alike : spellings) {
            EXPECT_FALSE(reza.send(reza.text("a", {{"displayName", alike}}), publicRoom)) << alike;
            const std::string key = wire::nameKey(alike);
            // Not every key can be taken as a name. Where the server refuses the rename, there is
            // no such player to test and the round moves on.
            if (shadow.account.sendSigned("PUT", "Profile/Update", {{"tblProfile_UserName", key}}).code() !=
                "noerror")
                continue;
            ASSERT_TRUE(enter(key)) << key;
            // Shadow's name is the key of this spelling, yet the spelling is not shadow's name, so
            // neither speaking nor entering under it is allowed.
            EXPECT_FALSE(shadow.send(shadow.text("s", {{"displayName", alike}}), publicRoom))
                << key << " as " << alike;
            EXPECT_FALSE(enter(alike)) << key << " as " << alike;
        }
    }
}

TEST_F(ChatHubRules, PrivateRoomsAreForTheFriendsAndClanRoomsAdmitVisitors)
{
    ASSERT_TRUE(sara.join(privateRoom) && ali.join(privateRoom));
    // Reza is no party to PR_1, and the fixture has no friendship or clan for PR_2 and GameRoom_2.
    for (const char *closed : {"PR_1", "PR_2", "GameRoom_2", "public_room9"})
        EXPECT_FALSE(reza.join(closed)) << closed;
    // The call is answered, but with an empty list, so it does not tell a stranger that two
    // players are inside.
    EXPECT_EQ(reza.call("GetPublicOnlineCount", privateRoom).value, Json::array());
    EXPECT_FALSE(reza.call("DeleteRoom", privateRoom));

    sara.send(sara.text("a-1"), privateRoom, true);
    sara.send(sara.text("a-2"), privateRoom, true);
    // In a private room either friend may delete the other's message and clear the room, which
    // takes an administrator in a public one.
    EXPECT_TRUE(deletes(ali, "a-1", privateRoom));
    EXPECT_TRUE(ali.call("DeleteRoom", privateRoom));
    // Message a-2 was still kept before the clearing, so an empty history is the work of
    // DeleteRoom.
    EXPECT_THAT(historyOf(privateRoom, ali), IsEmpty());
    EXPECT_TRUE(sara.send(R"({"chat": {"removechat": True}})", privateRoom)) << "Those present stay";
    // A game card shows the friend whom it drew.
    const std::pair<const char *, bool> draws[]{
        {"ali", true}, {"SARA", true}, {"ali\u3164", true}, {"reza", false}, {"پشتیبانی ولکورا", false}};
    // Either friend may be drawn, in a look-alike spelling too; a name from outside the pair stops
    // the card.
    for (const auto &[drawn, relayed] : draws) {
        const Json card{{"chat", {{"game", {{"displayName", drawn}, {"question", "?"}}}}}};
        EXPECT_EQ(bool(sara.send(wire::dump(card), privateRoom)), relayed) << drawn;
    }

    // Ending the friendship closes the room to new messages at once, though Sara is still
    // connected, but she may still clear it.
    server.db().run("DELETE FROM friendships");
    EXPECT_FALSE(sara.send(sara.text("a-3"), privateRoom));
    EXPECT_TRUE(sara.call("DeleteRoom", privateRoom));

    // A stranger may visit a clan's room, but only Sara, who owns the clan, may clear it.
    EXPECT_TRUE(reza.join(clanRoom));
    EXPECT_FALSE(reza.call("DeleteRoom", clanRoom));
    EXPECT_TRUE(sara.call("DeleteRoom", clanRoom));
}

TEST_F(ChatHubRules, TheNewestHundredKeptMessagesSurviveARestart)
{
    sara.join(publicRoom);
    // Messages 1 to 101 are kept and 102 is only relayed. Of the 101, the newest hundred remain,
    // so the history runs from 2 to 101, oldest first.
    for (int i = 1; i <= 102; ++i)
        sara.send(sara.text(std::to_string(i)), publicRoom, i != 102);
    server.stop();
    server.start();

    ali.connect();
    const Json history = historyOf(publicRoom, ali);
    ASSERT_EQ(history.size(), 100u);
    EXPECT_EQ(history.front(), sara.text("2"));
    EXPECT_EQ(history.back(), sara.text("101"));
}

TEST_F(ChatHubRules, CountsAreOfAccountsAndDropOnADisconnect)
{
    // A second connection of Sara's account, which must not count as a second person.
    HubClient sarasTablet(server.url(), "sara");
    ASSERT_TRUE(ali.join(publicRoom) && sara.join(publicRoom) && sarasTablet.join(publicRoom));
    // Ali hears 1 for himself, 2 when Sara joins, and 2 again when her tablet does.
    EXPECT_THAT(ali.take("UpdatePublicOnlineCount"), ElementsAre(1, 2, 2));

    // One of Sara's two connections leaves, but her tablet is still in the room, so the number
    // told to Ali remains 2.
    sara.join("public_room2");
    EXPECT_THAT(ali.take("UserLeftPublicChat"), ElementsAre(2));
    sarasTablet.connection.stop();
    // The server notices a dropped connection in its own time, so the question is repeated until
    // Ali is alone on the list.
    pumpUntil([&] { return ali.call("GetPublicOnlineCount", publicRoom).value == Json::array({"ali"}); });
}

TEST_F(ChatHubRules, BlockedAndBannedPlayersGetOnlyTheClock)
{
    const auto status = [](HubClient &client) {
        return client.account.get(QString("BlockUser/UserIsBlockNew/%1").arg(client.account.id));
    };
    ASSERT_TRUE(sara.join(publicRoom));
    // The block is stored as the moment of its end, 3600 seconds ahead on the server's clock.
    server.db().run("INSERT INTO blocks VALUES (?, ?)", sara.account.id, server.clock().seconds() + 3600);
    server.db().run("UPDATE profiles SET is_banned = 1 WHERE id = ?", ali.account.id);

    // Sara joined before the block was set, and being in the room already does not let her go on
    // speaking.
    EXPECT_FALSE(sara.send(sara.text("a-1"), publicRoom));
    for (HubClient *silenced : {&sara, &ali}) {
        EXPECT_FALSE(silenced->join(publicRoom));
        EXPECT_TRUE(silenced->call("GetServerTime"));
    }
    EXPECT_EQ(status(ali)["status"], "banned");
    // The margin of 60 leaves room for time that passes during the test.
    EXPECT_NEAR(wire::toInt(status(sara)["remainingTime"]), 3600, 60);

    // The block ends exactly when its hour is over, and Sara may join again. Her status still
    // reads block, with 0 seconds left, until the unblock request clears it.
    server.clock().advance(1h);
    EXPECT_TRUE(sara.join(publicRoom));
    EXPECT_EQ(status(sara).json, Json({{"remainingTime", 0}, {"status", "block"}}));
    const QString unblock = QString("BlockUser/UnBlockUser/%1").arg(sara.account.id);
    // Reza cannot lift Sara's block, but she can do it herself once its time is up.
    EXPECT_EQ(reza.account.send("DELETE", unblock).code(), "tokennotvalid");
    EXPECT_EQ(sara.account.send("DELETE", unblock).code(), "noerror");
    EXPECT_EQ(status(sara)["status"], "ok");
}

TEST(MatchmakingHub, PairsByGameAndAdmitsOnlyThePair)
{
    TestServer server;
    const platform::HubOptions options{.url = QUrl("MatchMaking/13")};
    HubClient sara(server.url(), "sara", options), ali(server.url(), "ali", options),
        reza(server.url(), "reza", options);
    const auto ask = [](HubClient &client, int game, const std::string &name) {
        return bool(client.call(
            "JoinMatchmaking",
            wire::dump({{"ProfileID", client.account.id}, {"ProfileName", name}, {"GameID", game}})));
    };
    // Asked twice on purpose: a player who repeats the request must not be matched with herself.
    ask(sara, 13, "sara");
    ask(sara, 13, "sara");
    ask(reza, 14, "reza");
    // Reza waits for game 14 and now asks for 13, where Sara is waiting. Had one of these names
    // been accepted, she would have been matched.
    for (const char *other : {"ali", "ali\u3164", "پشتیبانی ولکورا", ""})
        EXPECT_FALSE(ask(reza, 13, other)) << other;
    EXPECT_THAT(sara.take("MatchFound"), IsEmpty());

    ask(ali, 13, "ali");
    const Json room = sara.take("MatchFound").at(0);
    // Reza is given the right room and is still refused, so knowing its name is not enough; only
    // the matched pair gets in.
    EXPECT_FALSE(reza.call("JoinRoom", room, "{}"));
    EXPECT_FALSE(reza.call("SendMessageToRoom", room, "hello"));
    EXPECT_TRUE(ali.call("JoinRoom", room, "{}"));
}

} // namespace test
