/*
 * Times profile searches by each kind of filter among 100,000 generated profiles. The profiles are
 * written to the database directly, and every search is then a real request to the test server. A
 * Filter turns a round number into a request body, so that the rounds ask for different values and
 * every run asks for the same ones.
 */
#include "figures.h"
#include "support/restclient.h"
#include "support/testserver.h"

#include <gmock/gmock.h>

using wire::Json;

namespace bench {

namespace {

constexpr int profileCount = 100'000;
constexpr int searchesPerFilter = 60;

/// Every value is a number below the count of its field's options.
void addProfiles(server::Database &db)
{
    db.transaction([&] {
        db.run(R"(
            WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?)
            INSERT INTO profiles (name, invite_code, last_seen)
            SELECT 'بازیکن ' || n, 'C' || n, abs(random() % 1000000) FROM numbers)",
               profileCount);
        // SQLite's random() is signed, so the remainder by 14 runs from -13 to 13, and abs brings
        // it to 0 to 13. The remainder comes first because abs fails on the lowest 64-bit integer.
        db.run(R"(
            INSERT INTO extra_info SELECT id, 'PublicDataUsers', json_object(
                'Gender', abs(random() % 2), 'Job', abs(random() % 14), 'Education', abs(random() % 6),
                'Relationship', abs(random() % 4), 'Age_Year', abs(random() % 54),
                'Province', abs(random() % 31), 'City', abs(random() % 1145))
            FROM profiles WHERE id > 1)");
        db.run(R"(
            INSERT INTO extra_info SELECT id, 'TagDataUsers', json_array(json_object('name', abs(random() % 30)),
                json_object('name', abs(random() % 30)), json_object('name', abs(random() % 30)))
            FROM profiles WHERE id > 1)");
        db.run(
            R"(INSERT INTO extra_info SELECT id, 'Vip', '{"type":1,"time":""}' FROM profiles WHERE id % 5 = 0)");
    });
}

using Filter = std::function<Json(int round)>;

// The rounds cycle through the options: for two they ask 0, 1, 0, 1. With 1,145 cities, 60 rounds
// reach only values 0 to 59.
Filter published(const char *key, int options)
{
    return [=](int round) {
        return Json{{"tblFilter_TableTitle", "PublicDataUsers"},
                    {"tblFilter_Key", key},
                    {"tblFilter_Value", std::to_string(round % options)}};
    };
}

Json tags(int round)
{
    // Round 45 asks for tags 15 and 22. Over 60 rounds both stay within the stored 0 to 29, and
    // only in rounds 0 and 59 are they the same.
    const Json own =
        Json::array({{{"name", std::to_string(round % 30)}}, {{"name", std::to_string(round / 2)}}});
    return {{"tblFilter_TableTitle", "TagDataUsers"}, {"tblFilter_Tags", wire::dump(own)}};
}

} // namespace

TEST(Search, AnswersQuicklyAmongManyProfiles)
{
    test::TestServer server;
    addProfiles(server.db());
    test::RestClient asker(server.url(), "asker");
    const test::RestClient::Headers headers{{"SenderID", QByteArray::number(asker.id)}};

    const std::pair<std::string, Filter> filters[] = {
        {"nothing", [](int) { return Json::object(); }},
        // Few names match, so every one must be read.
        {"name",
         [](int round) {
             // The end of the generated names' word with a number: round 7 asks for 1007, which is
             // found in the names numbered 1007 and 10070 to 10079.
             return Json{{"tblFilter_Username", "کن " + std::to_string(1000 + round)}};
         }},
        {"gender", published("Gender", 2)},
        {"job", published("Job", 14)},
        {"education", published("Education", 6)},
        {"relationship", published("Relationship", 4)},
        {"birth year", published("Age_Year", 54)},
        {"tags", tags},
        {"province", published("Province", 31)},
        {"city", published("City", 1145)},
    };
    for (const auto &[name, filter] : filters) {
        std::vector<double> times;
        for (int round = 0; round < searchesPerFilter; ++round) {
            const Json body = filter(round);
            test::Response found;
            // Only the request is timed; its body is built before and its answer checked after.
            times.push_back(millisecondsOf(
                [&] { found = asker.send("POST", "ChatRequest/SearchFilter/200", body, headers); }));
            // An empty answer could come quickly and flatter the figure, so it ends the test.
            ASSERT_TRUE(found.json.is_array() && !found.json.empty()) << name;
        }
        // Of 60 sorted times this takes index int(0.95 * 59) = 56, so the three slowest are passed
        // over.
        report(("Search of 100,000 profiles by " + name + ", p95").c_str(), percentile(times, 0.95), 50,
               "ms");
    }
}

} // namespace bench
