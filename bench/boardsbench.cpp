/*
 * Times how fast the server answers two leaderboard requests for the player ranked last of
 * 100,000. The rows go straight into the test server's database with SQL, and the timed requests
 * then go through the REST client. The inventory rows are copied from the scores, so the scores
 * must be filled in first, and both boards hold the same values.
 */
#include "figures.h"
#include "support/restclient.h"
#include "support/testserver.h"

namespace bench {

TEST(Boards, ReadQuicklyWithAHundredThousandPlayers)
{
    constexpr int reads = 200;
    test::TestServer server;
    test::RestClient last(server.url(), "last");
    server::Database &db = server.db();
    db.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
           "INSERT INTO profiles (name, invite_code) SELECT 'player' || i, 'code' || i FROM n");
    // The reader comes last, since counting that rank takes longest.
    db.run("INSERT INTO scores SELECT 1, '2026-01-05', id, iif(id = ?, 1, 2 + id * 7919 % 50000) "
           "FROM profiles WHERE id > 1",
           last.id);
    db.run("INSERT INTO extra_info SELECT owner_id, 'inventory', json_object('bo8', score) FROM scores");

    const test::RestClient::Headers headers{{"tblDate", "2026-01-05"},
                                            {"tblProfile_ID", QByteArray::number(last.id)},
                                            {"tblGameId", "1"},
                                            {"leaderboardType", "daily"}};
    const auto p95 = [&](const char *path) {
        std::vector<double> times;
        for (int i = 0; i < reads; ++i)
            times.push_back(
                millisecondsOf([&] { EXPECT_EQ(last.get(path, headers)["topPlayers"].size(), 51); }));
        // Of 200 sorted times this takes index int(0.95 * 199) = 189, so the ten slowest are
        // passed over.
        return percentile(times, 0.95);
    };
    // Checks the data before anything is timed: the reader has 1 and the others 2 to 50,001, so
    // 99,999 players stand above.
    EXPECT_EQ(last.get("Profile/Leaderboard?count=51", headers)["myRank"], 100'000);
    report("A board of 100,000 players with own rank, p95", p95("Profile/Leaderboard?count=51"), 50, "ms");
    report("The inventory board of 100,000 with own rank, p95", p95("Profile/GetTopInventory?count=51"), 50,
           "ms");
}

} // namespace bench
