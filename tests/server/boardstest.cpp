/*
 * Tests the score tables and what is paid or deleted by them: daily boards, inventory totals, clan
 * periods, the prizes for yesterday and the purging of old days. Scores are inserted straight into
 * the database, dated relative to the server's own clock, and then read through the routes that
 * the game calls. Four players join in a fixed order, and that order matters, because equal scores
 * are ranked by id.
 */
#include "server/operator/commands.h"
#include "support/restclient.h"
#include "support/testserver.h"

#include <climits>

using testing::ElementsAre;
using wire::Json;

namespace test {

namespace {

class Boards : public testing::Test
{
protected:
    // Counts from the server's clock and not the machine's, so that test and server agree on what
    // today is.
    QByteArray day(int fromToday)
    {
        return QByteArray::fromStdString(
            wire::formatDate(server.clock().localTime() + std::chrono::days(fromToday)));
    }

    void score(int game, int fromToday, int owner, int points)
    {
        server.db().run("INSERT INTO scores VALUES (?, ?, ?, ?)", game, day(fromToday).toStdString(), owner,
                        points);
    }

    // The count of 2 cuts the list only; the reader's own rank is still worked out among all
    // players.
    Response board(RestClient &reader, const QByteArray &date)
    {
        return reader.get("Profile/Leaderboard?count=2", {{"tblDate", date},
                                                          {"tblProfile_ID", QByteArray::number(reader.id)},
                                                          {"tblGameId", "1"},
                                                          {"leaderboardType", "daily"}});
    }

    static std::vector<int> column(const Json &rows, const char *key)
    {
        std::vector<int> values;
        for (const Json &row : rows)
            values.push_back(row.at(key));
        return values;
    }

    TestServer server;
    RestClient ali{server.url(), "ali"};
    RestClient bita{server.url(), "bita"};
    RestClient dara{server.url(), "dara"};
    RestClient sara{server.url(), "sara"};
};

TEST_F(Boards, RankOneGameAndDayWithTiesToTheLowerId)
{
    // Dara's 50 goes in before Bita's, so an order by insertion would put her ahead; by id Bita
    // comes second and Dara third. Sara's 900 points belong to another day and another game and
    // must not show.
    score(1, 0, dara.id, 50);
    score(1, 0, bita.id, 50);
    score(1, 0, ali.id, 70);
    score(1, -1, sara.id, 900);
    score(2, 0, sara.id, 900);

    const Response reply = board(dara, day(0));
    EXPECT_THAT(column(reply["topPlayers"], "tblProfile_ID"), ElementsAre(ali.id, bita.id));
    EXPECT_EQ(reply["topPlayers"][0]["tblProfile_ReferralCode"], ali.inviteCode);
    EXPECT_EQ(reply["myRank"], 3);
    EXPECT_EQ(reply["myScore"], 50);
    // Without a score on this board the rank is 0.
    EXPECT_EQ(board(sara, day(0))["myRank"], 0);
    EXPECT_EQ(board(sara, "today").status, 400);
}

TEST_F(Boards, InventoryTotalsFollowTheEntries)
{
    const auto store = [](RestClient &owner, const char *json) {
        const Json record{{"tblExtraInfo_tblProfileID_ID", owner.id},
                          {"tblExtraInfo_Title", "inventory"},
                          {"tblExtraInfo_Json", json}};
        EXPECT_EQ(owner.sendSigned("POST", "ExtraInfo/Insert", record).code(), "noerror");
    };
    const auto read = [](RestClient &reader) {
        return reader.get("Profile/GetTopInventory?count=51",
                          {{"tblProfile_ID", QByteArray::number(reader.id)}});
    };
    store(ali, R"({"bo8":90})");
    // Replaces the 90 stored before it. The total is 2 + 3 = 5, as neither the 500 under bo18 nor
    // the negative amount counts.
    store(ali, R"({"bo8":2,"bo17":3,"bo18":500,"bo9":-4})");
    // Two of the largest 64-bit numbers would overflow when added; the total must stop at
    // 2147483647 instead.
    store(bita, R"({"bo12":9223372036854775807,"bo13":9223372036854775807})");
    // Text that is no JSON is stored without complaint, but it earns no place, so Dara's own entry
    // is null below.
    store(dara, "no JSON");

    EXPECT_THAT(column(read(ali)["topPlayers"], "totalScore"), ElementsAre(2147483647, 5));
    EXPECT_EQ(read(ali)["currentUser"], (Json{{"rank", 2}, {"totalScore", 5}}));
    EXPECT_TRUE(read(dara)["currentUser"].is_null());
}

TEST_F(Boards, ClansAreRankedOverTheLastDayWeekOrMonth)
{
    const int clan =
        server.db().insert("INSERT INTO clans (owner_id, room_name) VALUES (?, 'GameRoom_1')", ali.id);
    // The powers of ten show which ages were added: 1 for the day, 1 + 10 for the week, and 1 + 10
    // + 100 + 1000 for the month. Age 29 is the last one inside, and the 10,000 at age 30 stays
    // out.
    for (const auto &[age, points] : {std::pair{0, 1}, {6, 10}, {7, 100}, {29, 1000}, {30, 10'000}})
        score(5, -age, clan, points);

    for (const auto &[period, total] : {std::pair{"daily", 1}, {"weekly", 11}, {"monthly", 1111}}) {
        const Response reply =
            ali.get("GameRoom/LeaderboardClan?count=51",
                    {{"tblDate", day(0)}, {"tblGameId", "5"}, {"leaderboardType", period}});
        EXPECT_THAT(column(reply["topPlayers"], "totalScore"), ElementsAre(total));
    }
}

TEST_F(Boards, YesterdaysPodiumIsPaidOnceAndCapped)
{
    for (const RestClient *player : {&ali, &bita, &dara, &sara}) {
        // Yesterday the highest id wins and today the lowest, so paying by the wrong day would
        // reward other players.
        score(2, -1, player->id, player->id);
        score(2, 0, player->id, 100 - player->id);
        // Game 3 has scores for yesterday as well, so its refusal below is not for want of
        // players.
        score(3, -1, player->id, 1);
    }
    const auto post = [&](int game, int fromToday, int first) {
        const Json record{{"tblScoreP1", first},
                          {"tblScoreP2", 150},
                          {"tblScoreP3", 90},
                          {"tblDate", day(fromToday).toStdString()},
                          {"tblGameId", game}};
        return ali.sendSigned("POST", "Profile/Leaderboard/Setreward", record).code();
    };
    // A prize stops the balance at the largest int, and the answer says that some was dropped.
    server.db().run("UPDATE profiles SET plus = ? WHERE id = ?", INT_MAX - 50, sara.id);
    EXPECT_EQ(post(2, 1, 200), "timestillremaining");
    EXPECT_EQ(post(3, 0, 200), "badrequest");
    EXPECT_EQ(post(2, 0, -5), "badrequest");
    // This call does pay, though its answer is not noerror: Sara had room for 50 more and stops at
    // the largest int.
    EXPECT_EQ(post(2, 0, 999'999), "enoughexist");
    // The second request pays nobody; otherwise Bita would have 180 and Dara 300 in the check
    // below.
    EXPECT_EQ(post(2, 0, 200), "allreadyexist");
    EXPECT_THAT(column(server.db().rows("SELECT plus FROM profiles WHERE id > 1 ORDER BY id"), "plus"),
                ElementsAre(0, 90, 150, INT_MAX));
}

TEST_F(Boards, AdministratorsPurgeOldDaysAndOperatorsClearAGame)
{
    score(1, -1, ali.id, 1);
    score(1, 0, ali.id, 2);
    score(2, -1, ali.id, 3);
    const auto purge = [&] {
        return ali.send("DELETE", "Profile/Leaderboard/DeleteBeforeDate", {},
                        {{"tblDate", day(0)}, {"tblGameId", "1"}});
    };
    const auto scores = [&] {
        return column(server.db().rows("SELECT score FROM scores ORDER BY score"), "score");
    };

    EXPECT_EQ(purge().code(), "tokennotvalid");
    server::setAdministrator(server.db(), ali.id, true);
    EXPECT_EQ(purge().code(), "noerror");
    // The score 1 is gone. The 2 stays because it is from the given day itself and not before it,
    // and the 3 because it belongs to game 2.
    EXPECT_THAT(scores(), ElementsAre(2, 3));
    // The operator's call takes a whole game, whatever the day, so only the 2 of game 1 is left.
    server::clearBoard(server.db(), 2);
    EXPECT_THAT(scores(), ElementsAre(2));
}

} // namespace

} // namespace test
