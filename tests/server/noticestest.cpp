#include "wire/hub/notices.h"
#include "support/hubclient.h"
#include "support/testserver.h"
#include "wire/hub/protocol.h"
#include "wire/transfers.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using wire::Json;
using wire::NoticeKind;

namespace test {

namespace {

/// Whether the hub took a notice, and whether its receiver heard it.
using Outcome = std::pair<bool, bool>;
const Outcome refused{false, false};
const Outcome relayed{true, true};

struct NoticeRelay : testing::Test {
    static platform::HubOptions noticesHub() { return {.url = QString(wire::hub::notificationPath)}; }

    static Outcome tell(HubClient &from, HubClient &to, NoticeKind kind)
    {
        const Json notice{{"profileId", to.account.id}, {"hami", int(kind)}, {"massage", "سلام"}};
        const std::string payload = R"({"Notif": )" + wire::dump(notice) + "}";
        const bool taken = bool(from.call("SendNotification", std::to_string(to.account.id), payload));
        return {taken, !to.take("ReceiveNotification").empty()};
    }

    static void ask(HubClient &from, HubClient &to)
    {
        const Json body{{"tblFriendShip_SenderID", from.account.id},
                        {"tblFriendShip_ReceiverID", to.account.id}};
        ASSERT_EQ(from.account.send("POST", "ChatRequest/Insert", body).code(), "noerror");
    }

    /// The request that waits for `receiver`.
    static int requestOf(HubClient &receiver)
    {
        const QByteArray id = QByteArray::number(receiver.account.id);
        return receiver.account.get("ChatRequest/AllRequest/pend", {{"SenderID", id}})
            .json.at(0)
            .at("tblFriendShip_ID");
    }

    static void refuse(HubClient &receiver)
    {
        const Json body{{"tblFriendShip_ID", requestOf(receiver)}};
        ASSERT_EQ(receiver.account.sendSigned("DELETE", "ChatRequest/Delete", body).code(), "noerror");
    }

    static void gift(HubClient &from, HubClient &to, wire::TransferKind kind)
    {
        const bool vip = kind >= wire::TransferKind::VipOneMonth;
        const int amount = vip ? 1 : wire::minCoinGift;
        const Json record{{"tblTransferredLog_SenderProfileID", from.account.id},
                          {"tblTransferredLog_Amount", amount},
                          {"tblReferralCode", to.account.inviteCode},
                          {"signature", from.account.signatureOf(std::to_string(amount))},
                          {"tblTransferredLog_Type", int(kind)},
                          {"tblTransferredLog_Status", int(vip)}};
        const char *path = vip ? "TransferredLog/InsertNew" : "TransferredLog/Insert";
        ASSERT_EQ(from.account.sendSigned("POST", path, record).code(), "noerror");
    }

    TestServer server;
    HubClient sara{server.url(), "sara", noticesHub()};
    HubClient amir{server.url(), "amir", noticesHub()};
    HubClient reza{server.url(), "reza", noticesHub()};
};

} // namespace

TEST_F(NoticeRelay, ANoticeComesOnlyFromWhomItsKindNames)
{
    for (const NoticeKind kind : {NoticeKind::FriendRequest, NoticeKind::RequestAnswered,
                                  NoticeKind::PrivateMessage, NoticeKind::PictureReviewed,
                                  NoticeKind::CoinsSent, NoticeKind::VipGift, NoticeKind(0), NoticeKind(8)})
        EXPECT_EQ(tell(reza, sara, kind), refused) << "from a stranger, kind " << int(kind);
    EXPECT_EQ(tell(reza, sara, NoticeKind::ProfileVisited), relayed);

    ask(reza, sara);
    EXPECT_EQ(tell(reza, sara, NoticeKind::FriendRequest), relayed);
    EXPECT_EQ(tell(reza, sara, NoticeKind::PrivateMessage), refused) << "before an answer";
    refuse(sara);
    EXPECT_EQ(tell(sara, reza, NoticeKind::RequestAnswered), relayed) << "after the refusal removed it";
    EXPECT_EQ(tell(sara, reza, NoticeKind::RequestAnswered), refused) << "a refusal is told once";
    EXPECT_EQ(tell(reza, sara, NoticeKind::FriendRequest), refused);
    ask(reza, sara);
    refuse(sara);
    server.clock().advance(11min);
    EXPECT_EQ(tell(sara, reza, NoticeKind::RequestAnswered), refused) << "long after the refusal";

    ask(amir, sara);
    const QString accept = QString("ChatRequest/Accept/%1").arg(requestOf(sara));
    ASSERT_EQ(sara.account.send("PUT", accept).code(), "noerror");
    EXPECT_EQ(tell(sara, amir, NoticeKind::RequestAnswered), relayed);
    EXPECT_EQ(tell(amir, sara, NoticeKind::PrivateMessage), relayed);
    EXPECT_EQ(tell(sara, amir, NoticeKind::PrivateMessage), relayed);
    EXPECT_EQ(tell(amir, sara, NoticeKind::CoinsSent), refused) << "a friend has sent nothing";
    EXPECT_EQ(tell(reza, amir, NoticeKind::PrivateMessage), refused) << "the friend of a friend";

    gift(reza, sara, wire::TransferKind::Coins);
    EXPECT_EQ(tell(reza, sara, NoticeKind::CoinsSent), relayed);
    EXPECT_EQ(tell(reza, sara, NoticeKind::VipGift), refused) << "coins are no plan";
    EXPECT_EQ(tell(sara, reza, NoticeKind::CoinsSent), refused) << "the receiver sent nothing";
    gift(reza, sara, wire::TransferKind::VipThreeMonths);
    EXPECT_EQ(tell(reza, sara, NoticeKind::VipGift), relayed);

    EXPECT_EQ(tell(reza, sara, NoticeKind::PictureReviewed), refused);
    server.db().run("UPDATE profiles SET is_admin = 1 WHERE id = ?", reza.account.id);
    EXPECT_EQ(tell(reza, sara, NoticeKind::PictureReviewed), relayed);
}

TEST_F(NoticeRelay, NobodyReportsOrLikesItself)
{
    for (HubClient *reported : {&sara, &amir}) {
        const Json report{{"tblUserReport_ReporterID", sara.account.id},
                          {"tblUserReport_ReportedID", reported->account.id},
                          {"tblUserReport_Description", "x"}};
        const Json like{{"tblProfileLike_LikerProfileID", sara.account.id},
                        {"tblProfileLike_LikedUserProfileID", reported->account.id}};
        const char *expected = reported == &sara ? "badrequest" : "noerror";
        EXPECT_EQ(sara.account.sendSigned("POST", "UserReport/Insert", report).code(), expected);
        EXPECT_EQ(sara.account.sendSigned("POST", "ProfileLike/InsertNew", like).code(), expected);
    }
    EXPECT_EQ(server.db().value("SELECT count(*) FROM reports"), 1);
    EXPECT_EQ(server.db().value("SELECT count(*) FROM likes"), 1);
}

} // namespace test
