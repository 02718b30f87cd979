/*
 * Drives the friendship, like, search, VIP and ban routes of a live test server over HTTP, as
 * three accounts that each test gets afresh. Most checks compare the code or the status of the
 * answer, so that a refusal is told apart by its kind. Profile entries are written straight to the
 * database with publish, and the clock and some columns are set by hand, since these decide what
 * the routes list and in which order. Later expectations in a test build on the requests before
 * them.
 */
#include "server/extrainfo/extrainfo.h"
#include "support/restclient.h"
#include "support/testserver.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using wire::Json;

namespace test {

namespace {

using Names = std::vector<std::string>;

Names namesOf(const Json &rows)
{
    Names names;
    for (const Json &row : rows)
        names.push_back(row.at("tblProfile_UserName"));
    return names;
}

RestClient::Headers senderId(const RestClient &player)
{
    return {{"SenderID", QByteArray::number(player.id)}};
}

struct SocialRoutes : testing::Test {
    void publish(const RestClient &player, const char *title, const char *json)
    {
        server::writeExtraInfo(server.db(), player.id, title, json);
    }

    // The sender in the body is given apart from the caller, so a test can ask in the name of
    // somebody else. The status in the body is "accept", yet the request still starts as pending.
    static std::string ask(RestClient &caller, int sender, int receiver)
    {
        const Json body{{"tblFriendShip_SenderID", sender},
                        {"tblFriendShip_ReceiverID", receiver},
                        {"tblFriendShip_RequestStatus", "accept"}};
        return caller.send("POST", "ChatRequest/Insert", body).code();
    }

    // As with ask, the liker named in the body need not be the caller who signs the request.
    static std::string like(RestClient &caller, int liker, int liked)
    {
        const Json body{{"tblProfileLike_LikerProfileID", liker},
                        {"tblProfileLike_LikedUserProfileID", liked}};
        return caller.sendSigned("POST", "ProfileLike/InsertNew", body).code();
    }

    Names search(const Json &filter)
    {
        return namesOf(sara.send("POST", "ChatRequest/SearchFilter/200", filter, senderId(sara)).json);
    }

    static Json published(const char *key, const char *value)
    {
        return {
            {"tblFilter_TableTitle", "PublicDataUsers"}, {"tblFilter_Key", key}, {"tblFilter_Value", value}};
    }

    TestServer server;
    RestClient sara{server.url(), "sara"};
    RestClient amir{server.url(), "amir"};
    RestClient samira{server.url(), "samira"};
};

} // namespace

TEST_F(SocialRoutes, OnlyTheReceiverAcceptsAndOnlyTheTwoEndAFriendship)
{
    const auto status = [](RestClient &asker, int other) {
        const QString path = QString("ChatRequest/RequestInfo/%1/%2").arg(asker.id).arg(other);
        return wire::toText(asker.get(path)["tblFriendShip_RequestStatus"]);
    };
    // An empty object under this title is enough for requests to samira to be refused.
    publish(samira, "LockRequestFrens", "{}");
    EXPECT_EQ(ask(sara, sara.id, samira.id), "badrequest");
    EXPECT_EQ(ask(sara, sara.id, sara.id), "badrequest");
    EXPECT_EQ(ask(samira, sara.id, amir.id), "tokennotvalid");
    EXPECT_EQ(status(sara, amir.id), "");

    EXPECT_EQ(ask(sara, sara.id, amir.id), "noerror");
    // A pair has one friendship whichever side asks, so a request in the other direction finds the
    // first one.
    EXPECT_EQ(ask(amir, amir.id, sara.id), "allreadyexist");
    // The status depends on who asks: "pend" for the one who sent the request, "pendme" for the
    // one who must answer it.
    EXPECT_EQ(status(sara, amir.id), "pend");
    EXPECT_EQ(status(amir, sara.id), "pendme");
    EXPECT_EQ(samira.get("ChatRequest/AllRequest/pend", senderId(amir)).status, 401);

    // The id comes from the receiver's own list, as Insert answers with a code only as far as ask
    // reports. Both lambdas below capture it.
    const int id = amir.get("ChatRequest/AllRequest/pend", senderId(amir)).json.at(0).at("tblFriendShip_ID");
    const auto accept = [&](RestClient &caller) {
        return caller.send("PUT", QString("ChatRequest/Accept/%1").arg(id)).code();
    };
    const auto end = [&](RestClient &caller) {
        return caller.sendSigned("DELETE", "ChatRequest/Delete", {{"tblFriendShip_ID", id}}).code();
    };
    // A stranger learns nothing of the friendship and gets "itemnotfound", while the sender, who
    // is part of it, is told that she may not accept.
    EXPECT_EQ(accept(samira), "itemnotfound");
    EXPECT_EQ(accept(sara), "tokennotvalid");
    EXPECT_EQ(accept(amir), "noerror");
    EXPECT_EQ(accept(amir), "allreadyexist");

    EXPECT_EQ(end(samira), "itemnotfound");
    EXPECT_EQ(status(sara, amir.id), "accept");
    EXPECT_EQ(end(sara), "noerror");
    EXPECT_EQ(amir.get("ChatRequest/AllRequest/accept", senderId(amir)).json, Json::array());
}

TEST_F(SocialRoutes, ALikeTogglesAndIsCountedListedAndRanked)
{
    EXPECT_EQ(like(sara, amir.id, samira.id), "tokennotvalid");
    EXPECT_EQ(like(sara, sara.id, amir.id), "noerror");
    EXPECT_EQ(like(samira, samira.id, amir.id), "noerror");
    // Amir now has two likes and sara one, which gives the ranking below; samira has none and is
    // not listed.
    EXPECT_EQ(like(amir, amir.id, sara.id), "noerror");
    EXPECT_THAT(namesOf(sara.get("ProfileLike/GetTopLikers?count=50?Appid=1").json),
                ElementsAre("amir", "sara"));

    // With one row to a page, the second page holds one of the two likers while totalCount still
    // says 2. Amir has liked sara back, so her row says so. The list is for its owner: sara gets
    // 401 for the same path.
    const QString secondPage = QString("ProfileLike/GetLikeUsers/%1/likedme/2/1").arg(amir.id);
    const Response page = amir.get(secondPage);
    EXPECT_EQ(page["totalCount"], 2);
    ASSERT_THAT(namesOf(page["items"]), ElementsAre("sara"));
    EXPECT_EQ(page["items"][0]["iLikedThem"], true);
    EXPECT_EQ(sara.get(secondPage).status, 401);

    // Amir asks for nothing after this, so two hours, or 7200 seconds, is the least that his card
    // can report as lastSeen.
    server.clock().advance(std::chrono::hours(2));
    // A second like takes the first one back and is answered with "allreadyexist". Amir's count
    // falls from 2 to 1, samira's like being the one left.
    EXPECT_EQ(like(sara, sara.id, amir.id), "allreadyexist");
    const Response card = sara.get(QString("ProfileLike/GetLikeCount/%1/%2").arg(sara.id).arg(amir.id));
    EXPECT_EQ(card["likeCount"], 1);
    EXPECT_EQ(card["profileIsLiked"], false);
    EXPECT_GE(card["lastSeen"], 7200);
}

TEST_F(SocialRoutes, SearchFollowsWhatIsPublishedAndSurvivesBrokenEntries)
{
    // Fixes the order of the results: samira has a higher id than amir and so counts as seen later
    // and is listed first.
    server.db().run("UPDATE profiles SET last_seen = id");
    publish(sara, "PublicDataUsers", R"({"Job":"a"})");
    publish(amir, "PublicDataUsers", R"({"Job":"old","Info":"a"})");
    // Replaces the entry above, so "old" must no longer be found. The repeated key must not list
    // amir twice, and the year, stored as a number, must match the text "1380".
    publish(amir, "PublicDataUsers", R"({"Job":"a","Job":"a","Age_Year":1380})");
    // A repeated tag and elements that are no objects must not keep the two proper tags from
    // matching.
    publish(amir, "TagDataUsers", R"([{"name":"x"},{"name":"y"},{"name":"y"},"odd",7])");
    publish(amir, "Vip", R"({"type":2,"time":"then"})");
    for (const char *title : {"PublicDataUsers", "TagDataUsers", "Vip", "Hami"})
        publish(samira, title, "{broken");

    // The searcher is not among the results, though sara has published the same job. A name is
    // trimmed, matched without regard to case and found inside longer names: " AMIR" finds samira
    // too, but the exact match goes first. A percent sign is an ordinary character, and a quote in
    // the key cannot change the query.
    const std::pair<Json, Names> cases[] = {
        {Json::object(), {"samira", "amir"}},
        {{{"tblFilter_Username", " AMIR"}}, {"amir", "samira"}},
        {{{"tblFilter_Username", "%"}}, {}},
        {published("Job", "a"), {"amir"}},
        {published("Job", "old"), {}},
        {published("Age_Year", "1380"), {"amir"}},
        {published("Job') OR 1 --", "a"), {}},
        {{{"tblFilter_TableTitle", "TagDataUsers"}, {"tblFilter_Tags", R"([{"name":"x"},{"name":"y"}])"}},
         {"amir"}},
    };
    for (const auto &[filter, found] : cases)
        EXPECT_EQ(search(filter), found) << filter;
    // A title that is not open to search is refused with 400, not answered with an empty list.
    const Json privateEntry{{"tblFilter_TableTitle", "Data"}};
    EXPECT_EQ(sara.send("POST", "ChatRequest/SearchFilter/200", privateEntry, senderId(sara)).status, 400);

    // A name without an account is left out and does not fail the request.
    const Json online = sara.send("POST", "Profile/SelectedProfiles", {"samira", "nobody", "amir"}).json;
    ASSERT_THAT(namesOf(online), ElementsAre("samira", "amir"));
    EXPECT_EQ(online[1]["vip_Type"], 2);
    EXPECT_EQ(online[1]["vip_Time"], "then");
}

TEST_F(SocialRoutes, APlanThatHasEndedIsListedAsNoVip)
{
    // Counts back from the server's own clock, which also decides whether a plan has ended. After
    // 40 days a plan of one month is over and listed as 0, while one of three months still runs.
    const auto daysAgo = [&](int days) {
        return wire::formatTime(server.clock().localTime() - std::chrono::days(days));
    };
    // Plans 1, 2 and 3 run for 1, 3 and 6 months.
    const std::tuple<RestClient *, int, std::string, int> plans[]{
        {&amir, 1, daysAgo(40), 0},
        {&samira, 3, daysAgo(40), 3},
    };
    for (const auto &[player, plan, start, listed] : plans)
        publish(*player, "Vip", wire::dump({{"type", plan}, {"time", start}}).c_str());
    // The requests put both players into sara's pending list, so that the two routes below can be
    // held to the same rule.
    ASSERT_EQ(ask(amir, amir.id, sara.id), "noerror");
    ASSERT_EQ(ask(samira, samira.id, sara.id), "noerror");

    const Json online = sara.send("POST", "Profile/SelectedProfiles", {"amir", "samira"}).json;
    const Json asking = sara.get("ChatRequest/AllRequest/pend", senderId(sara)).json;
    for (const Json &rows : {online, asking}) {
        ASSERT_EQ(rows.size(), 2u) << rows;
        for (const Json &row : rows) {
            // Finds the plan by name, so the check does not depend on the order of the rows.
            const auto &[player, plan, start, listed] =
                plans[row.at("tblProfile_UserName") == "amir" ? 0 : 1];
            EXPECT_EQ(row.at("vip_Type"), listed) << row;
            // An ended plan loses its start time as well as its type.
            EXPECT_EQ(row.at("vip_Time"), listed ? start : "") << row;
        }
    }
}

TEST_F(SocialRoutes, OnlyAnAdministratorBansAndTheBannedAreNotFound)
{
    const auto ban = [&](int id) {
        const std::string text = std::to_string(id);
        const RestClient::Headers headers{{"profileid", text.c_str()},
                                          {"signature", sara.signatureOf(text).c_str()}};
        return sara.get("Profile/bannedByProfile", headers).code();
    };
    EXPECT_EQ(ban(amir.id), "tokennotvalid");
    // Sara's client stays as it is: the right is read from the database at the next request,
    // without a new login.
    server.db().run("UPDATE profiles SET is_admin = 1 WHERE id = ?", sara.id);
    EXPECT_EQ(ban(999), "itemnotfound");
    EXPECT_EQ(ban(amir.id), "noerror");
    // The same filter would find amir first if he were not banned; samira matches because her name
    // contains his.
    EXPECT_THAT(search({{"tblFilter_Username", "amir"}}), ElementsAre("samira"));
}

} // namespace test
