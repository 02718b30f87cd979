#include "support/lookalikes.h"
#include "support/restclient.h"
#include "support/testserver.h"
#include "support/waiting.h"
#include "wire/signing.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using wire::Json;

namespace test {

namespace {

struct ClanRoutes : testing::Test {
    static std::string found(RestClient &owner, const std::string &name, int capacity = 30)
    {
        const Json body{{"tblGameRoom_tblProfile_ID", owner.id},
                        {"tblGameRoom_Name", name},
                        {"tblGameRoom_RoomPic", 3},
                        {"tblGameRoom_RoomType", "Public"},
                        {"tblGameRoom_RoomCapacity", capacity},
                        {"tbltblGameRoom_Type", 0},
                        {"tbltblGameRoom_level", 9}};
        return owner.sendSigned("POST", "GameRoom/Insert", body).code();
    }

    static Json joinBody(const RestClient &player, int clan)
    {
        return {{"tblGameRoom_ID", clan},
                {"tblGameRoomJoin_tblProfile_ID", player.id},
                {"tblGameRoom_RoomCapacity", 99}};
    }

    static std::string join(RestClient &player, int clan)
    {
        return player.sendSigned("POST", "GameRoom/JoinGameInsert", joinBody(player, clan)).code();
    }

    static std::string leave(RestClient &caller, int clan, int leaving)
    {
        const Json body{{"tblGameRoom_ID", clan}, {"tblGameRoom_tblProfile_ID", leaving}};
        return caller.sendSigned("DELETE", "GameRoom/LeavGame", body).code();
    }

    static Json myClan(RestClient &player)
    {
        const Json rows = player.get(QString("GameRoom/GetMyRooms/%1").arg(player.id)).json;
        return rows.empty() ? Json() : rows[0];
    }

    /// A member as the game has no screen for: straight into the database.
    int addMember(int clan)
    {
        const std::string number = std::to_string(++m_members);
        const int id = server.db().insert("INSERT INTO profiles (name, invite_code) VALUES (?, ?)",
                                          "member" + number, "M" + number);
        server.db().run("INSERT INTO clan_members (clan_id, profile_id) VALUES (?, ?)", clan, id);
        return id;
    }

    TestServer server;
    RestClient sara{server.url(), "sara"};
    RestClient amir{server.url(), "amir"};
    RestClient reza{server.url(), "reza"};

private:
    int m_members = 0;
};

} // namespace

TEST_F(ClanRoutes, AClanIsFoundedAtTheServersCapacityAndLevelOnce)
{
    EXPECT_EQ(found(sara, "جغدهای شب"), "noerror");
    EXPECT_EQ(found(amir, "جغدهای شب"), "allreadyexist");
    EXPECT_EQ(found(sara, "Night Owls"), "duplicateusername");
    EXPECT_EQ(found(amir, "Night Owls"), "noerror");
    EXPECT_EQ(found(reza, "night owls"), "allreadyexist");
    for (const char *alike :
         {"جغدهای\u00a0شب", "جغدها\u200cی شب\u200f", "\u200bnight  owls", "Night Owls\u2060"})
        EXPECT_EQ(found(reza, alike), "allreadyexist") << alike;
    // A key that misses, as one made with other Unicode data may, still leaves the same name taken.
    server.db().run("UPDATE clans SET name_key = 'stale', caseless_key = 'stale' WHERE name = 'Night Owls'");
    EXPECT_EQ(found(reza, "night owls"), "allreadyexist");
    EXPECT_EQ(found(reza, "ج غ"), "badrequest");
    EXPECT_EQ(found(reza, "جغدهای شب کوچولوی ما"), "badrequest");
    for (const char *blank : blankNames)
        EXPECT_EQ(found(reza, blank), "badrequest") << blank;
    for (int owner = 0; const LookAlikes &names : lookAlikes) {
        RestClient holder{server.url(), "owner" + std::to_string(++owner)};
        ASSERT_EQ(found(holder, names.held), "noerror") << names.held;
        for (const char *alike : names.alike)
            EXPECT_EQ(found(reza, alike), "allreadyexist") << names.held << " as " << alike;
        for (int other = 0; const char *distinct : names.distinct) {
            RestClient founder{server.url(),
                               "founder" + std::to_string(owner) + "_" + std::to_string(++other)};
            EXPECT_EQ(found(founder, distinct), "noerror") << names.held << " beside " << distinct;
        }
    }

    const Json clan = myClan(sara);
    EXPECT_EQ(clan["roomCapacity"], 8);
    EXPECT_EQ(clan["roomLevel"], 1);
    EXPECT_EQ(clan["roomPic"], 3);
    EXPECT_EQ(clan["memberCount"], 1);
    EXPECT_THAT(wire::toText(clan["socketRoomName"]), testing::StartsWith("GameRoom_"));
    EXPECT_EQ(join(sara, clan["roomID"]), "duplicateusername");
}

TEST_F(ClanRoutes, OfTwoPlayersRacingForTheLastPlaceExactlyOneGetsIt)
{
    found(sara, "جغدهای شب");
    const int clan = myClan(sara)["roomID"];
    for (int i = 0; i < 6; ++i)
        addMember(clan);

    platform::Scheduler scheduler;
    platform::HttpClient http{scheduler};
    std::vector<platform::Task<platform::HttpResponse>> racing;
    for (RestClient *player : {&amir, &reza}) {
        const std::string data = wire::dump(joinBody(*player, clan));
        const Json envelope = wire::toJson(wire::SignedEnvelopeNoToken{data, player->signatureOf(data)});
        racing.push_back(http.send({"POST",
                                    player->url + "GameRoom/JoinGameInsert",
                                    {{"token", QByteArray::fromStdString(player->token)}},
                                    QByteArray::fromStdString(wire::dump(envelope))}));
    }
    std::vector<std::string> codes;
    for (const auto &request : racing)
        codes.push_back(wire::toText(wire::parse(resultOf(request).body.toStdString())->at("errorCode")));

    EXPECT_THAT(codes, UnorderedElementsAre("noerror", "enoughexist"));
    EXPECT_EQ(myClan(sara)["memberCount"], 8);
}

TEST_F(ClanRoutes, OnlyTheOwnerRemovesOthersAndDeletes)
{
    found(sara, "جغدهای شب");
    const int clan = myClan(sara)["roomID"];
    join(amir, clan);
    join(reza, clan);

    EXPECT_EQ(leave(reza, clan, amir.id), "tokennotvalid");
    EXPECT_EQ(leave(amir, clan, sara.id), "badrequest");
    EXPECT_EQ(leave(sara, clan, sara.id), "badrequest");
    EXPECT_EQ(leave(sara, clan, amir.id), "noerror");
    EXPECT_EQ(leave(reza, clan, reza.id), "noerror");
    EXPECT_EQ(leave(reza, clan, reza.id), "itemnotfound");

    join(amir, clan);
    const Json body{{"tblGameRoom_ID", clan}};
    EXPECT_EQ(amir.sendSigned("DELETE", "GameRoom/DeleteRoom", body).code(), "tokennotvalid");
    EXPECT_EQ(sara.sendSigned("DELETE", "GameRoom/DeleteRoom", body).code(), "noerror");
    EXPECT_TRUE(myClan(amir).is_null());
}

TEST_F(ClanRoutes, MembersLevelTheClanUpAndScoreOnItsList)
{
    found(sara, "جغدهای شب");
    const int clan = myClan(sara)["roomID"];
    join(amir, clan);
    const auto levelUp = [&](RestClient &player, int level) {
        const Json body{{"GameRoom_ID", clan}, {"Profile_ID", player.id}, {"GameRoom_Level", level}};
        return player.sendSigned("POST", "GameRoom/levelup", body).code();
    };
    EXPECT_EQ(levelUp(amir, 0), "noerror");
    EXPECT_EQ(levelUp(amir, 1), "noerror");
    EXPECT_EQ(levelUp(amir, 5), "badrequest");
    EXPECT_EQ(levelUp(reza, 1), "tokennotvalid");
    EXPECT_EQ(myClan(sara)["roomLevel"], 2);

    const RestClient::Headers fed{{"profileid", QByteArray::number(amir.id)}, {"score", "85"}};
    EXPECT_EQ(amir.send("POST", "GameRoom/Update", {}, fed).code(), "noerror");
    EXPECT_EQ(reza.send("POST", "GameRoom/Update", {}, fed).code(), "tokennotvalid");

    const Json members = sara.get(QString("GameRoom/membersclan/%1").arg(clan)).json;
    EXPECT_EQ(members["admin"]["profileID"], sara.id);
    std::vector<std::pair<std::string, int>> rows;
    for (const Json &member : members["members"])
        rows.emplace_back(member["userName"], member["score"]);
    EXPECT_THAT(rows,
                ElementsAre(std::pair<std::string, int>{"sara", 0}, std::pair<std::string, int>{"amir", 85}));
    EXPECT_EQ(members["members"][0]["isAdmin"], 1);
}

TEST_F(ClanRoutes, TheListOfAllClansSortsByEachFilter)
{
    found(sara, "کم‌جمعیت");
    found(amir, "شلوغ");
    const int busy = myClan(amir)["roomID"];
    join(reza, busy);
    server.db().run("UPDATE clans SET level = 5 WHERE id = ?", myClan(sara)["roomID"].get<int>());
    const auto names = [&](int filter) {
        const QString path =
            QString("GameRoom/GetPublicRooms?typefilter=%1?profileId=%2?StartIndex=0?count=100"
                    "?minMembers=8?gameRoom_Type=0")
                .arg(filter)
                .arg(reza.id);
        std::vector<std::string> listed;
        for (const Json &row : reza.get(path).json)
            listed.push_back(wire::toText(row["roomName"]) + (row["isMember"] == true ? "*" : ""));
        return listed;
    };
    EXPECT_THAT(names(0), ElementsAre("شلوغ*", "کم‌جمعیت"));
    EXPECT_THAT(names(1), ElementsAre("کم‌جمعیت", "شلوغ*"));
    EXPECT_THAT(names(2), ElementsAre("شلوغ*", "کم‌جمعیت"));
    EXPECT_THAT(names(3), ElementsAre("کم‌جمعیت", "شلوغ*"));
}

} // namespace test
