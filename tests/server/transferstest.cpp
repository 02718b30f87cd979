/*
 * Drives gifts of coins and VIP plans, and profile photos, through a live test server. A gift goes
 * from sara to amir by his invite code, waits until it is approved, is then listed for him and
 * disappears when he claims it. Approval has no route here: the tests call the server's functions
 * on the same database. A photo likewise waits for approval before the profile shows it. The
 * limits on sending depend on the server's clock, which the tests move forward themselves.
 */
#include "server/transfers/transfers.h"
#include "server/photos/photos.h"
#include "support/restclient.h"
#include "support/servercontext.h"
#include "wire/crypto.h"

#include <QDir>

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using wire::Json;

namespace test {

namespace {

struct TransferRoutes : testing::Test {
    TestServer server;
    RestClient sara{server.url(), "sara"};
    RestClient amir{server.url(), "amir"};
    RestClient negar{server.url(), "negar"};

    /// A coin gift from Sara to Amir, but for what `changes` says.
    std::string send(const Json &changes = Json::object(), const char *path = "TransferredLog/Insert")
    {
        // Read before the merge because the signature covers the amount: with a change to 60, the
        // text "60" is signed. A test of a bad signature has to pass its own in the changes.
        const int amount = changes.value("tblTransferredLog_Amount", 50);
        Json record{{"tblTransferredLog_SenderProfileID", sara.id},
                    {"tblTransferredLog_Amount", amount},
                    {"tblReferralCode", amir.inviteCode},
                    {"signature", sara.signatureOf(std::to_string(amount))},
                    {"tblTransferredLog_Type", 0},
                    {"tblTransferredLog_Status", 0}};
        // Comes last, so that the changes win over the defaults above.
        record.update(changes);
        return sara.sendSigned("POST", path, record).code();
    }

    static Response giftsOf(const RestClient &receiver, RestClient &asker)
    {
        return asker.get("TransferredLog/GetTransferredLog",
                         {{"receiverID", QByteArray::number(receiver.id)}});
    }

    static std::string claim(RestClient &claimant, int id)
    {
        return claimant.send("DELETE", "TransferredLog/RecieveTransfer/" + QString::number(id)).code();
    }

    // With nothing pending, at throws and the test fails here.
    int oldestPending() { return server::pendingTransfers(server.db(), 1).at(0)["tblTransferredLog_ID"]; }
};

// Borrows the server and the accounts of the transfer tests. The two references point into calls,
// which must therefore be declared before them.
struct PhotoRoutes : TransferRoutes {
    ServerContext calls{server};
    server::Context &context = calls.context;
    const std::string &url = calls.url;

    std::string upload(const std::string &bytes)
    {
        return sara.sendSigned("PUT", "Profile/Update", {{"tblProfile_Pic", wire::toBase64(bytes)}}).code();
    }

    Json pending() { return server::pendingPhotos(context, 0, 50)["records"]; }
    std::string picture() { return sara.get("Profile/GetInfo")["tblProfile_Pic"]; }
    int statusOf(const std::string &path) { return amir.get(QString::fromStdString(path)).status; }
};

} // namespace

TEST_F(TransferRoutes, AGiftIsClaimedOnceByItsReceiverOnlyAfterApproval)
{
    // Lower case and a space after the second character: a code typed carelessly must still find
    // its owner.
    const std::string sloppyCode =
        QString::fromStdString(amir.inviteCode).toLower().insert(2, ' ').toStdString();
    ASSERT_EQ(send({{"tblReferralCode", sloppyCode}}), "noerror");
    const int id = oldestPending();
    // Until it is approved, the gift is neither listed for its receiver nor open to a claim.
    EXPECT_EQ(giftsOf(amir, amir).json, Json::array());
    EXPECT_EQ(claim(amir, id), "itemnotfound");

    ASSERT_TRUE(server::approveTransfer(server.db(), id));
    EXPECT_EQ(giftsOf(amir, amir).json.at(0)["tblUsername"], "sara");
    EXPECT_EQ(giftsOf(amir, negar).status, 401);
    server.db().run("UPDATE profiles SET is_admin = 1 WHERE id = ?", negar.id);
    // Even an administrator cannot claim an approved gift that is meant for another.
    EXPECT_EQ(claim(negar, id), "itemnotfound");
    EXPECT_EQ(claim(sara, id), "itemnotfound");
    EXPECT_EQ(claim(amir, id), "noerror");
    EXPECT_EQ(claim(amir, id), "itemnotfound");
}

TEST_F(TransferRoutes, RefusesWhatNoPlayerMaySend)
{
    // Each case differs from a valid gift in what it names. Amounts of 15 and 195 lie between 10
    // and 200, which are both accepted below, and are refused all the same. The last three cases
    // concern rights: a status that skips approval, a sender who is not the caller, and a
    // signature over another amount.
    const std::pair<Json, const char *> cases[] = {
        {{{"tblTransferredLog_Amount", 210}}, "badrequest"},
        {{{"tblTransferredLog_Amount", 15}}, "badrequest"},
        {{{"tblTransferredLog_Amount", 195}}, "badrequest"},
        {{{"tblTransferredLog_Amount", 5}}, "badrequest"},
        {{{"tblTransferredLog_Amount", 0}}, "badrequest"},
        {{{"tblTransferredLog_Amount", -10}}, "badrequest"},
        {{{"tblTransferredLog_Type", 7}}, "badrequest"},
        {{{"tblTransferredLog_Status", 2}, {"tblTransferredLog_Amount", 60}}, "badrequest"},
        {{{"tblReferralCode", sara.inviteCode}}, "badrequest"},
        {{{"tblReferralCode", "-"}}, "itemnotfound"},
        {{{"tblTransferredLog_Status", 1}}, "tokennotvalid"},
        {{{"tblTransferredLog_SenderProfileID", negar.id}}, "tokennotvalid"},
        {{{"signature", sara.signatureOf("10")}}, "tokennotvalid"},
    };
    for (const auto &[changes, code] : cases)
        EXPECT_EQ(send(changes), code) << changes;
    EXPECT_EQ(send(), "noerror") << "A refusal must not use up the sender's turn";
    for (const int amount : {10, 200}) {
        // The wait since the previous gift has to pass before each send, or the answer would be
        // "timestillremaining".
        server.clock().advance(240s);
        EXPECT_EQ(send({{"tblTransferredLog_Amount", amount}}), "noerror") << amount;
    }
}

TEST_F(TransferRoutes, LimitsOutlastTheTransfersThatCausedThem)
{
    server.db().run("UPDATE profiles SET is_admin = 1 WHERE id = ?", negar.id);
    const Json invitation{{"tblTransferredLog_Status", 2}};
    // A gift and an invitation do not hold each other up, so both are sent without a pause. The
    // administrator's claim removes each one while it is still pending.
    for (const Json &transfer : {Json::object(), invitation}) {
        EXPECT_EQ(send(transfer), "noerror");
        EXPECT_EQ(claim(negar, oldestPending()), "noerror");
    }
    // The first gift is gone, but the wait that it started still runs. It ends after 240 seconds,
    // whereas the invitation stays refused.
    EXPECT_EQ(send(), "timestillremaining");
    server.clock().advance(240s);
    EXPECT_EQ(send(), "noerror");
    EXPECT_EQ(send(invitation), "allreadyexist");
}

TEST_F(TransferRoutes, OnlyVipGiftsSkipApprovalAndARetryIsFiledOnce)
{
    // The GUID is the same in each call, which makes a second call with the same kind a retry.
    const auto sendAtOnce = [this](int kind) {
        return send({{"tblTransferredLog_Type", kind},
                     {"tblTransferredLog_Status", 1},
                     {"tblTransferredLog_Amount", 1},
                     {"GUID", "g"}},
                    "TransferredLog/InsertNew");
    };
    EXPECT_EQ(sendAtOnce(7), "badrequest");
    const Json vip{
        {"tblTransferredLog_Type", 8}, {"tblTransferredLog_Status", 1}, {"tblTransferredLog_Amount", 1}};
    // Each change spoils one thing in an otherwise valid plan, so the refusal can only come from
    // that.
    for (const Json &other :
         {Json{{"tblReferralCode", sara.inviteCode}}, Json{{"tblTransferredLog_Amount", 2}}}) {
        Json gift = vip;
        gift.update(other);
        EXPECT_EQ(send(gift, "TransferredLog/InsertNew"), "badrequest")
            << "a plan for oneself, or more than one";
    }
    EXPECT_EQ(sendAtOnce(9), "noerror");
    // The retry is answered like the first call, but only one gift is listed, and that without any
    // approval.
    EXPECT_EQ(sendAtOnce(9), "noerror");
    EXPECT_EQ(giftsOf(amir, amir).json.size(), 1u);
}

TEST_F(PhotoRoutes, APhotoWaitsForApprovalAndLeavesNoFileBehind)
{
    EXPECT_EQ(upload("<script>"), "badrequest");
    // The space also ends the hex escape: without it, the f of "first" would be read as another
    // hex digit.
    ASSERT_EQ(upload("\xFF\xD8\xFF first"), "noerror");
    const Json replaced = pending().at(0);
    ASSERT_EQ(upload("\xFF\xD8\xFF second"), "noerror");
    // The second upload has taken the place of the first, whose id can no longer be approved.
    EXPECT_FALSE(server::approvePhoto(context, replaced["tblProfileAvatar_ID"]));
    const Json waiting = pending().at(0);
    // The waiting photo can be fetched at its address, but the profile still answers "no" for a
    // picture.
    EXPECT_EQ(statusOf(waiting["tblProfileAvatar_AvatarURL"]), 200);
    EXPECT_EQ(picture(), "no");

    ASSERT_TRUE(server::approvePhoto(context, waiting["tblProfileAvatar_ID"]));
    ASSERT_THAT(picture(), testing::StartsWith(url));
    // The profile gives a full address, while get takes a path, so the server's part is cut off.
    EXPECT_EQ(statusOf(picture().substr(url.size())), 200);
    // Approval gives the photo a new address, and the one it waited under stops working.
    EXPECT_EQ(statusOf(waiting["tblProfileAvatar_AvatarURL"]), 404);
    EXPECT_EQ(statusOf("photos/..%2Fvelqora.db"), 404);

    // Each asker signs sara's id with their own key, so amir is refused for who he is and not for
    // a malformed signature.
    const auto clear = [this](RestClient &asker) {
        const QByteArray signature = QByteArray::fromStdString(asker.signatureOf(std::to_string(sara.id)));
        return asker.get("Profile/ClearAvatar/" + QString::number(sara.id), {{"signature", signature}})
            .code();
    };
    EXPECT_EQ(clear(amir), "tokennotvalid");
    EXPECT_EQ(clear(sara), "noerror");
    EXPECT_EQ(picture(), "no");
    // Neither the replaced photo, nor the waiting one, nor the approved one may leave a file.
    EXPECT_TRUE(QDir(server.directory() + "/photos").isEmpty());
}

} // namespace test
