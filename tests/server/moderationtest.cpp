/*
 * Sends sixteen console requests, first as two players without the administrator's role and then
 * as an administrator. The fixture fills the tables with targets for the acts, and acts() looks up
 * their ids. For the outsiders, a snapshot of those tables before and after must be equal; for the
 * administrator, the acts run in their listed order and must leave reports, photos and scores
 * empty. Room calls and photo notices go over hub connections and are checked beside the HTTP
 * requests.
 */
#include "server/operator/commands.h"
#include "support/hubclient.h"
#include "support/testserver.h"
#include "support/waiting.h"
#include "wire/crypto.h"
#include "wire/hub/protocol.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using wire::Json;

namespace test {

namespace {

/// What a game sends of one console act. Ids are filled in once the fixture has made its targets.
struct Act {
    const char *name;
    QByteArray method;
    QString path;
    Json body; ///< Sent signed when `isSigned`.
    bool isSigned = false;
    RestClient::Headers headers = {};
};

/// Reza and Negar are ordinary players; Negar's game has taken the console's password. Mina moderates.
struct ModerationRoutes : testing::Test {
    ModerationRoutes()
    {
        server.db().run(
            "INSERT INTO reports (reporter_id, reported_id, description, created_at) VALUES (?, ?, 'x', 0)",
            sara.id, amir.id);
        // Two uploads leave two pending photos, one to approve and one to reject. Sara's comes
        // first, which makes hers the photo at index 0 in acts().
        for (RestClient *player : {&sara, &amir})
            player->sendSigned("PUT", "Profile/Update", {{"tblProfile_Pic", wire::toBase64("\xFF\xD8\xFF")}});
        // Likewise one transfer to approve and one to delete.
        gift(sara, amir);
        gift(amir, sara);
        // The day lies before the 2001-01-01 that the board purge sends, so the purge removes this
        // score.
        server.db().run("INSERT INTO scores (owner_id, game, day, score) VALUES (?, 1, '2000-01-01', 5)",
                        sara.id);
    }

    void gift(RestClient &from, const RestClient &to)
    {
        // The inner signature covers the amount as text, so "50" must change along with
        // tblTransferredLog_Amount.
        const Json record{{"tblTransferredLog_SenderProfileID", from.id},
                          {"tblTransferredLog_Amount", 50},
                          {"tblReferralCode", to.inviteCode},
                          {"signature", from.signatureOf("50")},
                          {"tblTransferredLog_Type", 0},
                          {"tblTransferredLog_Status", 0}};
        ASSERT_EQ(from.sendSigned("POST", "TransferredLog/Insert", record).code(), "noerror");
    }

    std::vector<int> ids(const char *sql)
    {
        std::vector<int> found;
        // Reads the first member of each row, so a query should select a single column.
        for (const Json &row : server.db().rows(sql))
            found.push_back(wire::toInt(row.begin().value()));
        return found;
    }

    std::vector<Act> acts()
    {
        // The ids are read once, before the returned acts run. at() throws if a target is gone, so
        // call this while the fixture's rows are still there.
        const int report = ids("SELECT id FROM reports").at(0);
        const std::vector<int> photos = ids("SELECT id FROM pending_photos ORDER BY id");
        const std::vector<int> transfers = ids("SELECT id FROM transfers ORDER BY id");
        const auto ban = [&](int flag) {
            return Json{
                {"tblProfile_AppID", 1}, {"tblProfile_ID", amir.id}, {"tblProfile_PermanentlyBan", flag}};
        };
        // The order matters: a report is settled before it is deleted, and the ban precedes the
        // banned list and the unban.
        return {
            {"reports list", "GET", "UserReport/AllReport/1/50"},
            {"settle a report", "PUT", QString("UserReport/Update/%1").arg(report)},
            {"delete a report", "DELETE", QString("UserReport/Delete/%1").arg(report)},
            {"purge reports", "DELETE", "UserReport/DeleteAllInactive"},
            {"photos list", "GET", "UserReport/AllUserAvatarReport/0/50"},
            {"approve a photo", "PUT", QString("UserReport/AvatarReport/Update/%1").arg(photos.at(0))},
            {"reject a photo", "DELETE", QString("UserReport/AvatarReport/Delete/%1").arg(photos.at(1))},
            {"block", "POST", "BlockUser/Insert", {{"tblBlockUser_tblProfile_ID", amir.id}}},
            {"ban", "PUT", "Profile/Update", ban(1), true},
            {"banned list", "GET", "Profile/GetBannedUsers?count=100&Appid=1"},
            {"unban", "PUT", "Profile/Update", ban(0), true},
            {"ban from a card",
             "GET",
             "Profile/bannedByProfile",
             {},
             false,
             {{"profileid", QByteArray::number(sara.id)},
              {"signature", QByteArray::fromStdString(sara.signatureOf(std::to_string(sara.id)))}}},
            {"purge a board",
             "DELETE",
             "Profile/Leaderboard/DeleteBeforeDate",
             {},
             false,
             {{"tblDate", "2001-01-01"}, {"tblGameId", "1"}}},
            {"transfers list", "GET", "TransferredLog/AllTransferredLog/50"},
            {"approve a transfer", "PUT",
             QString("TransferredLog/GetTransferredLog/%1").arg(transfers.at(0))},
            {"delete a transfer", "DELETE",
             QString("TransferredLog/RecieveTransfer/%1").arg(transfers.at(1))},
        };
    }

    static Response perform(RestClient &caller, const Act &act, RestClient::Headers extra = {})
    {
        // Extra headers join those the act needs, so an outsider's password goes out with each
        // request.
        RestClient::Headers headers = act.headers + extra;
        return act.isSigned ? caller.sendSigned(act.method, act.path, act.body, headers)
                            : caller.send(act.method, act.path, act.body, headers);
    }

    /// The notice that tells a player of the decision on a photo, sent as the console sends it.
    platform::HubResult tellOfPhoto(HubClient &from, int to)
    {
        // A second connection is needed because the fixture's hub clients are made without the
        // notification path. It lives only for this call.
        platform::HubConnection notices(from.scheduler);
        const QString address = QString("%1?userId=%2").arg(wire::hub::notificationPath).arg(from.account.id);
        const platform::HubResult started = resultOf(notices.start(
            {.url = server.url() + address, .accessToken = QString::fromStdString(from.account.token)}));
        // A refused connection counts as a refused notice, since callers look only at the result.
        if (!started)
            return started;
        const Json notice{
            {"Notif", {{"profileId", to}, {"hami", 5}, {"massage", "عکس پروفایل شما تایید شد"}}}};
        // The notice travels as a string of JSON inside the argument list, not as an object.
        return resultOf(
            notices.invoke("SendNotification", Json::array({std::to_string(to), wire::dump(notice)})));
    }

    /// Everything that an act may change, as one value.
    Json state()
    {
        server::Database &db = server.db();
        // The bans are reduced to a sum, so other columns of a profile may change without
        // affecting the comparison.
        return Json::array({db.rows("SELECT * FROM reports"), db.rows("SELECT * FROM pending_photos"),
                            db.rows("SELECT * FROM transfers"), db.rows("SELECT * FROM blocks"),
                            db.rows("SELECT * FROM scores"),
                            db.value("SELECT sum(is_banned) FROM profiles")});
    }

    TestServer server;
    RestClient sara{server.url(), "sara"};
    RestClient amir{server.url(), "amir"};
    HubClient reza{server.url(), "reza"};
    HubClient negar{server.url(), "negar"};
    HubClient mina{server.url(), "mina"};
};

} // namespace

TEST_F(ModerationRoutes, EveryActRefusesAnyoneWithoutTheRoleAndWorksForAnAdministrator)
{
    const RestClient::Headers password{{"password", "the console's password"}};
    const std::vector<std::pair<HubClient *, RestClient::Headers>> outsiders{{&reza, {}}, {&negar, password}};
    const Json before = state();
    for (const auto &[outsider, extra] : outsiders) {
        for (const Act &act : acts()) {
            const Response response = perform(outsider->account, act, extra);
            // A refusal may come with status 200 and an error code. An empty code at 200 counts as
            // success.
            const bool refused =
                response.status != 200 || !testing::Value(response.code(), testing::AnyOf("", "noerror"));
            EXPECT_TRUE(refused) << outsider->name << ": " << act.name << " answered " << response.json;
        }
        EXPECT_FALSE(outsider->call("DeleteRoom", "public_room1")) << outsider->name;
        // This call completes and answers false, where DeleteRoom fails as a call.
        EXPECT_EQ(outsider->call("CreatePublicRoom", Json::array({"public_room1"}), 100).value, false);
        EXPECT_FALSE(tellOfPhoto(*outsider, sara.id)) << outsider->name;
    }
    EXPECT_EQ(state(), before) << "A refusal changes nothing";

    // Mina's account and client already exist, so the new role has to take effect without signing
    // in again.
    server::setAdministrator(server.db(), mina.account.id, true);
    for (const Act &act : acts()) {
        const Response response = perform(mina.account, act);
        EXPECT_EQ(response.status, 200) << act.name;
        EXPECT_THAT(response.code(), testing::AnyOf("", "noerror")) << act.name << " " << response.json;
    }
    // Deleting first frees the name that the next call creates again.
    EXPECT_TRUE(mina.call("DeleteRoom", "public_room1"));
    EXPECT_EQ(mina.call("CreatePublicRoom", Json::array({"public_room1"}), 100).value, true);
    // The approval above concerned Sara's photo, so this notice has an event behind it.
    EXPECT_TRUE(tellOfPhoto(mina, sara.id));
    EXPECT_EQ(server.db().value("SELECT count(*) FROM reports"), 0);
    EXPECT_EQ(server.db().value("SELECT count(*) FROM pending_photos"), 0);
    EXPECT_EQ(server.db().value("SELECT count(*) FROM scores"), 0);
}

} // namespace test
