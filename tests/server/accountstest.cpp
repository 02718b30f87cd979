/*
 * Exercises accounts through the server's HTTP routes: profile updates, names and their
 * look-alikes, stored entries, linked addresses, and survival of a killed process. Most tests use
 * a fixture with its own server and two players, send requests as one of them, and then read the
 * result back by a route or straight from the database. Rows are also written directly where a
 * test needs a state that the routes would refuse. The last test runs the built program instead,
 * because only a separate process can be killed.
 */
#include "server/operator/commands.h"
#include "support/lookalikes.h"
#include "support/process.h"
#include "support/restclient.h"
#include "support/testserver.h"
#include "wire/fold.h"
#include "wire/signing.h"

#include <gmock/gmock.h>

#include <deque>

using wire::Json;

namespace test {

namespace {

// One record shape serves inserting, deleting and reading; for the last two, owner and title pick
// the entry and the default text is just filler.
Json entry(int owner, const char *title, const char *json = "{}")
{
    return {
        {"tblExtraInfo_tblProfileID_ID", owner}, {"tblExtraInfo_Title", title}, {"tblExtraInfo_Json", json}};
}

struct AccountRoutes : testing::Test {
    // Declared before the players, since their initialisers ask it for its address, and so
    // destroyed after them.
    TestServer server;
    RestClient sara{server.url(), "sara"};
    RestClient amir{server.url(), "amir"};
};

} // namespace

TEST_F(AccountRoutes, AnUpdateChangesOnlyWhatItMayAndNames)
{
    const auto update = [&](const Json &record) {
        return sara.sendSigned("PUT", "Profile/Update", record).code();
    };
    // The answer is noerror although Plus is not the player's to set: the 99 is dropped and reads
    // as 0 below, while the 40 is stored.
    EXPECT_EQ(update({{"tblProfile_Gem", 40}, {"tblProfile_Plus", 99}, {"tblProfile_Email", "x@y.z"}}),
              "noerror");
    // Refused as a whole: AMIR clashes with amir despite its case, and the 1 must not be stored on
    // the way. The 40 read at the end proves that for this and the following refusals.
    EXPECT_EQ(update({{"tblProfile_Gem", 1}, {"tblProfile_UserName", "AMIR"}}), "duplicateusername");
    EXPECT_EQ(update({{"tblProfile_Gem", "many"}}), "badrequest");
    EXPECT_EQ(update({{"tblProfile_Gem", 2}, {"tblProfile_Email", "x@y.z"}, {"tblProfile_IsGuest", 0}}),
              "tokennotvalid");

    const std::string data = R"({"tblProfile_Gem":3})";
    // The token is Sara's real one and only the signing key is wrong, so the refusal can come from
    // nothing but the signature.
    const wire::SignedEnvelope forged{data, wire::signatureOf(data, "guessed"), sara.token};
    EXPECT_EQ(sara.send("PUT", "Profile/Update", wire::toJson(forged)).code(), "signaturenotvalid");

    const Response info = sara.get("Profile/GetInfo");
    EXPECT_EQ(info["tblProfile_Gem"], 40);
    EXPECT_EQ(info["tblProfile_Plus"], 0);
    EXPECT_EQ(info["tblProfile_IsGuest"], 1);
    // The hash column must not contain the token in the form that the client sends.
    EXPECT_FALSE(server.db().exists("SELECT 1 FROM tokens WHERE hash = ?", sara.token));
}

TEST_F(AccountRoutes, ANameThatLooksLikeATakenOneIsTaken)
{
    const auto rename = [](RestClient &player, const std::string &name) {
        return player.sendSigned("PUT", "Profile/Update", {{"tblProfile_UserName", name}}).code();
    };
    // A deque grows at its end without moving the clients already in it. All holders exist before
    // the first rename, so each name is tried against the complete set.
    std::deque<RestClient> holders;
    for (const LookAlikes &names : lookAlikes)
        holders.emplace_back(server.url(), names.held);
    for (const LookAlikes &names : lookAlikes) {
        for (const char *alike : names.alike)
            EXPECT_EQ(rename(sara, alike), "duplicateusername") << names.held << " as " << alike;
        for (const char *distinct : names.distinct)
            EXPECT_EQ(rename(sara, distinct), "noerror") << names.held << " beside " << distinct;
    }
    // A player's own name does not count as taken against that player.
    EXPECT_EQ(rename(holders[0], lookAlikes[0].held), "noerror") << "The holder sends it again";

    RestClient newcomer{server.url(), "newcomer"};
    // The client came with a token; it is emptied so that the registrations below are sent by
    // somebody without an account.
    newcomer.token.clear();
    const auto registered = [&](const std::string &name) {
        const Json registration{{"tblProfile_UserName", name},
                                {"tblProfile_DeviceID", "elsewhere"},
                                {"tblProfile_AvatarID", 0},
                                {"tblProfile_Gem", 0},
                                {"tblProfile_AppID", 1}};
        return newcomer.sendSigned("POST", "Profile/RegisterNew", registration).code();
    };
    EXPECT_EQ(registered("كيميا٧"), "duplicateusername");
    for (const char *blank : blankNames) {
        EXPECT_EQ(rename(amir, blank), "badrequest") << blank;
        EXPECT_EQ(registered(blank), "badrequest") << blank;
    }

    // A Persian name holds its own non-joiner, and then nobody takes the same name without it.
    EXPECT_EQ(rename(sara, "بهار\u200cجان"), "noerror");
    // Repeating the name exactly is accepted from its holder. Two lines on, it still reads back
    // with its non-joiner, so folding affects the comparison and not the stored name.
    EXPECT_EQ(rename(sara, "بهار\u200cجان"), "noerror");
    EXPECT_EQ(rename(amir, "بهارجان"), "duplicateusername");
    EXPECT_EQ(sara.get("Profile/GetInfo")["tblProfile_UserName"], "بهار\u200cجان");

    // Names stored before they were compared so stay, and their holders keep them.
    server.db().run("UPDATE profiles SET name = ?1, name_key = name_key(?1) WHERE id = ?2", "کیمیا۷",
                    amir.id);
    EXPECT_EQ(rename(amir, "کیمیا۷"), "noerror");
    EXPECT_EQ(amir.get("Profile/GetInfo")["tblProfile_UserName"], "کیمیا۷");
    // Only the exact stored spelling is spared. Another first letter makes it a new choice, which
    // is compared like any other and refused.
    EXPECT_EQ(rename(amir, "كیمیا۷"), "duplicateusername");
    server.db().run("UPDATE profiles SET name = ?1, name_key = name_key(?1) WHERE id = ?2", blankNames[0],
                    amir.id);
    EXPECT_EQ(rename(amir, blankNames[0]), "noerror");
    // Holding one blank name gives no right to change to another.
    EXPECT_EQ(rename(amir, blankNames[1]), "badrequest");

    // A key that misses, as one made with other Unicode data may, still leaves the same name taken.
    server.db().run("UPDATE profiles SET name_key = name, caseless_key = name WHERE id = ?", holders[1].id);
    // The plain ? is the first parameter, and ?2 fills the name and both keys with the one second
    // value.
    server.db().run("INSERT INTO clans (owner_id, room_name, name, name_key, caseless_key) "
                    "VALUES (?, 'GameRoom_old', ?2, ?2, ?2)",
                    holders[1].id, "Sara١");
    EXPECT_EQ(rename(amir, "sara١"), "duplicateusername");
    EXPECT_EQ(registered("Sara١"), "duplicateusername");

    // A database keyed with other Unicode data is keyed anew at the start, and its names stay as they were.
    server.db().run("UPDATE name_key_versions SET version = '71.1/14.0'");
    server.stop();
    server.start();
    // The second letter is Cyrillic. It can clash with the stored name only through a fresh key,
    // as the keys were spoiled above.
    EXPECT_EQ(rename(amir, "s\u0430ra1"), "duplicateusername");
    EXPECT_EQ(holders[1].get("Profile/GetInfo")["tblProfile_UserName"], "Sara١");
    // The clan's keys must equal those of a different spelling of its name, which shows that clans
    // are keyed anew along with profiles.
    EXPECT_EQ(
        server.db().row("SELECT name_key, caseless_key FROM clans WHERE room_name = 'GameRoom_old'"),
        server.db().row("SELECT name_key(?1) AS name_key, caseless_key(?1) AS caseless_key", "s\u0430ra1"));
    EXPECT_EQ(server.db().value("SELECT version FROM name_key_versions"), wire::foldVersion());
}

TEST_F(AccountRoutes, AWriteWithAGuidTakesEffectOnce)
{
    for (const int coins : {5, 6})
        EXPECT_EQ(sara.sendSigned("PUT", "Profile/Update", {{"tblProfile_Gem", coins}, {"GUID", "g"}}).code(),
                  "noerror");
    // Both requests carry the GUID g and both are answered noerror, but the second changes
    // nothing: 5 stays and 6 is not stored.
    EXPECT_EQ(sara.get("Profile/GetInfo")["tblProfile_Gem"], 5);
}

TEST_F(AccountRoutes, EntriesBelongToTheirOwner)
{
    // The two titles differ in who may read them: Data is for its owner alone, while Hami is open
    // to Amir too. Writing and deleting stay with the owner for both.
    for (const char *title : {"Data", "Hami"})
        sara.sendSigned("POST", "ExtraInfo/Insert", entry(sara.id, title, "mine"));
    for (const int owner : {sara.id, 1})
        EXPECT_EQ(amir.sendSigned("POST", "ExtraInfo/Insert", entry(owner, "Data")).code(), "tokennotvalid");
    EXPECT_EQ(amir.sendSigned("DELETE", "ExtraInfo/Delete", entry(sara.id, "Hami")).code(), "tokennotvalid");

    const auto read = [](RestClient &reader, const Json &query) {
        return reader.send("POST", "ExtraInfo/GetInfo", query);
    };
    EXPECT_EQ(read(sara, entry(sara.id, "Data"))["tblExtraInfo_Json"], "mine");
    EXPECT_EQ(read(amir, entry(sara.id, "Data")).code(), "tokennotvalid");
    EXPECT_EQ(read(amir, entry(sara.id, "Hami"))["tblExtraInfo_Json"], "mine");
    // Absence has two answers: null for this title of another player, and itemnotfound for the
    // reader's own missing entry.
    EXPECT_TRUE(read(amir, entry(sara.id, "LockRequestFrens")).json.is_null());
    EXPECT_EQ(read(amir, entry(amir.id, "Data")).code(), "itemnotfound");

    // One administrator is appointed by a separate process working on the running server's
    // directory, the other by a direct call. The list read afterwards must name both, joined by an
    // ampersand.
    EXPECT_EQ(
        Process(Process::built("velqora-server"), {"admin", "grant", "2", "--data-dir", server.directory()})
            .finish(),
        0);
    server::setAdministrator(server.db(), amir.id, true);
    EXPECT_EQ(read(amir, entry(1, "admin"))["tblExtraInfo_Json"], R"({"users":"2&3"})");
}

TEST_F(AccountRoutes, KnowingTheDeviceIdDoesNotOpenALinkedAccount)
{
    sara.linkAddress("sara@example.com");
    // The third argument is Sara's device, which is enough to reach her account's id but, once an
    // address is linked, not to write to it.
    RestClient holder(server.url(), "anyone", "sara");
    ASSERT_EQ(holder.id, sara.id);
    const auto canWrite = [&] {
        return holder.sendSigned("PUT", "Profile/Update", {{"tblProfile_Gem", 1}}).code() == "noerror";
    };
    EXPECT_FALSE(canWrite());

    // Made before the clock moves two hours, so it has expired when sent. Amir's token is made
    // after the move and is current, so it fails for its address alone.
    const QByteArray stale = holder.localIdToken("sara@example.com");
    server.clock().advance(std::chrono::hours(2));
    for (const QByteArray &wrong : {holder.localIdToken("amir@example.com"), stale, QByteArray("a.b.c")})
        holder.get("Profile/GetInfo", {{"idtoken", wrong}});
    EXPECT_FALSE(canWrite());

    // Proving the address once, on a read, is what lets this client's later writes through.
    holder.get("Profile/GetInfo", {{"idtoken", holder.localIdToken("sara@example.com")}});
    EXPECT_TRUE(canWrite());
}

TEST(ServerProcess, KeepsEveryAcknowledgedWriteThroughAKillAndStopsCleanly)
{
    const QTemporaryDir directory;
    const QString program = Process::built("velqora-server");
    // Port 0 lets the system pick a free port, so the address has to be read from the line that
    // the program prints.
    const QStringList arguments{"--data-dir", directory.path(), "--listen", "127.0.0.1:0"};
    const auto urlOf = [](Process &process) { return process.nextLine().remove("listening on "); };

    Process first(program, arguments);
    RestClient client(urlOf(first), "sara");
    // The real program issues no local id token, unlike the test server above.
    EXPECT_TRUE(client.localIdToken("sara@example.com").isEmpty());
    for (int coins = 1; coins <= 30; ++coins)
        ASSERT_EQ(client.sendSigned("PUT", "Profile/Update", {{"tblProfile_Gem", coins}}).code(), "noerror");
    // Killed straight after the last answer, with no chance to finish anything: all that was
    // acknowledged must already be on disk.
    first.kill();
    first.finish();

    Process second(program, arguments);
    // The port may differ after the restart, so the client takes the new address and keeps its
    // token.
    client.url = urlOf(second);
    EXPECT_EQ(client.get("Profile/GetInfo")["tblProfile_Gem"], 30);
    second.terminate();
    EXPECT_EQ(second.finish(), 0);

    // Asked to listen on all interfaces, the program exits with 1.
    EXPECT_EQ(Process(program, {"--data-dir", directory.path(), "--listen", "0.0.0.0:0"}).finish(), 1);
}

} // namespace test
