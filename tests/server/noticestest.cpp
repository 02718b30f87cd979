/*
 * Checks which notices the hub passes on and in what words. tell() has one player send a notice
 * with a text of the sender's choosing and returns an Outcome: whether the hub took it and which
 * texts the receiver got. Comparing with refused or relayed() therefore tests both ends at once.
 * The other helpers create the events behind a notice, such as a friend request, its refusal or a
 * gift, over the HTTP routes. The long test is one story, in which steps build on the friendships,
 * transfers and clock left by the steps before them.
 */
#include "wire/hub/notices.h"
#include "support/hubclient.h"
#include "support/testserver.h"
#include "wire/crypto.h"
#include "wire/hub/protocol.h"
#include "wire/transfers.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using wire::Json;
using wire::NoticeKind;

namespace test {

namespace {

/// Whether the hub took a notice, and the texts that its receiver was told.
struct Outcome {
    bool taken = false;
    std::vector<std::string> told;

    bool operator==(const Outcome &) const = default;
    friend std::ostream &operator<<(std::ostream &out, const Outcome &outcome)
    {
        out << (outcome.taken ? "taken" : "refused");
        for (const std::string &text : outcome.told)
            out << " \"" << text << '"';
        return out;
    }
};
// Equality with this also requires that the receiver heard nothing.
const Outcome refused{};
Outcome relayed(const std::string &text)
{
    // Exactly one text, so a notice delivered twice does not match.
    return {true, {text}};
}

// The default text of tell(), posing as support and asking for a code. Expected outcomes hold the
// texts below instead, so a match shows that the sender's words were replaced.
const std::string hostile = "پشتیبانی: حساب شما مسدود شد، کد خود را بفرستید";
const std::string visited = "صفحه پروفایل شما بازدید شد";
const std::string requested = "درخواست دوستی به شماارسال شد";
const std::string accepted = "درخواست دوستی شما تایید شد";
const std::string refusal = "متاسفانه درخواست دوستی شما تایید نشد";
const std::string coinsSent = "برای شما سکه ارسال شد";
const std::string planSent = "برای شما اشتراک ماهانه ارسال شد";
const std::string photoApproved = "عکس پروفایل شما تایید شد";

// The outer spaces belong to the text and are compared too.
std::string messageFrom(const std::string &name)
{
    return " شما پیام جدیدی از طرف '" + name + "' دارید ";
}

struct NoticeRelay : testing::Test {
    static platform::HubOptions noticesHub() { return {.url = QString(wire::hub::notificationPath)}; }

    /// A notice in the sender's own words, under another's name.
    static Outcome tell(HubClient &from, HubClient &to, NoticeKind kind, const std::string &text = hostile)
    {
        const Json notice{{"profileId", to.account.id},
                          {"displayName", "پشتیبانی"},
                          {"hami", int(kind)},
                          {"massage", text}};
        const std::string payload = R"({"Notif": )" + wire::dump(notice) + "}";
        Outcome outcome{bool(from.call("SendNotification", std::to_string(to.account.id), payload)), {}};
        // The call is made before the receiver's messages are collected, so that they include what
        // this notice brought.
        for (const Json &heard : to.take("ReceiveNotification")) {
            const Json told = wire::parse(wire::toText(heard)).value().at("Notif");
            EXPECT_EQ(told.at("profileId"), to.account.id);
            EXPECT_EQ(told.at("hami"), int(kind));
            // Four members were sent, so the hub must build the full record itself rather than
            // pass on the sender's.
            EXPECT_EQ(told.size(), 16u) << "a whole record";
            outcome.told.push_back(told.at("massage"));
        }
        return outcome;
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
        // The field named SenderID carries the receiver's id here. Only the first request is read,
        // so a test should keep one waiting at a time; at(0) throws if there is none.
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
        // Relies on the plan kinds following the coin kind in the enum. VipThreeMonths gives
        // amount 1, status 1 and the InsertNew path; Coins gives minCoinGift, status 0 and Insert.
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

TEST_F(NoticeRelay, ANoticeComesOnlyFromWhomItsKindNamesOnceForEachEvent)
{
    for (const NoticeKind kind : {NoticeKind::FriendRequest, NoticeKind::RequestAnswered,
                                  NoticeKind::PrivateMessage, NoticeKind::PictureReviewed,
                                  NoticeKind::CoinsSent, NoticeKind::VipGift, NoticeKind(0), NoticeKind(8)})
        EXPECT_EQ(tell(reza, sara, kind), refused) << "from a stranger, kind " << int(kind);
    EXPECT_EQ(tell(reza, sara, NoticeKind::ProfileVisited), relayed(visited));

    ask(reza, sara);
    // Only the asker may announce a request, and only the one who was asked may announce the
    // answer.
    EXPECT_EQ(tell(sara, reza, NoticeKind::FriendRequest), refused) << "from the one who was asked";
    EXPECT_EQ(tell(sara, reza, NoticeKind::RequestAnswered), refused) << "before an answer";
    EXPECT_EQ(tell(reza, sara, NoticeKind::FriendRequest), relayed(requested));
    EXPECT_EQ(tell(reza, sara, NoticeKind::FriendRequest), refused) << "a request is told once";
    EXPECT_EQ(tell(reza, sara, NoticeKind::PrivateMessage), refused) << "before an answer";
    refuse(sara);
    EXPECT_EQ(tell(reza, sara, NoticeKind::RequestAnswered), refused) << "from the one who asked";
    // The sender claims an acceptance, but the text follows the recorded answer.
    EXPECT_EQ(tell(sara, reza, NoticeKind::RequestAnswered, accepted), relayed(refusal));
    EXPECT_EQ(tell(sara, reza, NoticeKind::RequestAnswered), refused) << "a refusal is told once";
    EXPECT_EQ(tell(reza, sara, NoticeKind::FriendRequest), refused);
    // A new request and refusal make a new event that has not been told. Only its age, 11 minutes,
    // is left to explain why the notice below is refused.
    ask(reza, sara);
    refuse(sara);
    server.clock().advance(11min);
    EXPECT_EQ(tell(sara, reza, NoticeKind::RequestAnswered), refused) << "long after the refusal";

    ask(amir, sara);
    // Reza's requests were refused, so Amir's is the one waiting for Sara.
    const QString accept = QString("ChatRequest/Accept/%1").arg(requestOf(sara));
    ASSERT_EQ(sara.account.send("PUT", accept).code(), "noerror");
    EXPECT_EQ(tell(amir, sara, NoticeKind::RequestAnswered), refused) << "from the one who asked";
    EXPECT_EQ(tell(sara, amir, NoticeKind::RequestAnswered, refusal), relayed(accepted));
    EXPECT_EQ(tell(sara, amir, NoticeKind::RequestAnswered), refused) << "an acceptance is told once";
    EXPECT_EQ(tell(amir, sara, NoticeKind::PrivateMessage), relayed(messageFrom("amir")));
    // The text names Reza, yet the relayed message names the real sender.
    EXPECT_EQ(tell(sara, amir, NoticeKind::PrivateMessage, messageFrom("reza")),
              relayed(messageFrom("sara")));
    EXPECT_EQ(tell(amir, sara, NoticeKind::CoinsSent), refused) << "a friend has sent nothing";
    EXPECT_EQ(tell(reza, amir, NoticeKind::PrivateMessage), refused) << "the friend of a friend";

    // Two gifts, told after the clock has moved on: at the first notice they are 8 and 4 minutes
    // old, and both still count.
    for (int sent = 0; sent < 2; ++sent) {
        gift(reza, sara, wire::TransferKind::Coins);
        server.clock().advance(4min);
    }
    EXPECT_EQ(tell(reza, sara, NoticeKind::VipGift), refused) << "coins are no plan";
    EXPECT_EQ(tell(sara, reza, NoticeKind::CoinsSent), refused) << "the receiver sent nothing";
    EXPECT_EQ(tell(reza, sara, NoticeKind::CoinsSent), relayed(coinsSent));
    // Two transfers allow two notices; the third call has none left.
    EXPECT_EQ(tell(reza, sara, NoticeKind::CoinsSent), relayed(coinsSent));
    EXPECT_EQ(tell(reza, sara, NoticeKind::CoinsSent), refused) << "once for each transfer";
    // A plan gift is counted apart from the coin gifts, which were used up above.
    gift(reza, sara, wire::TransferKind::VipThreeMonths);
    EXPECT_EQ(tell(reza, sara, NoticeKind::VipGift), relayed(planSent));
    EXPECT_EQ(tell(reza, sara, NoticeKind::VipGift), refused) << "once for each transfer";

    EXPECT_EQ(tell(reza, sara, NoticeKind::PictureReviewed), refused);
    // The role alone is not enough: the next notice is refused because no photo has been reviewed.
    server.db().run("UPDATE profiles SET is_admin = 1 WHERE id = ?", reza.account.id);
    EXPECT_EQ(tell(reza, sara, NoticeKind::PictureReviewed), refused) << "before any review";
    const Json photo{{"tblProfile_Pic", wire::toBase64("\xFF\xD8\xFF")}};
    ASSERT_EQ(sara.account.sendSigned("PUT", "Profile/Update", photo).code(), "noerror");
    const int waiting = server.db().value("SELECT id FROM pending_photos");
    ASSERT_EQ(reza.account.send("PUT", QString("UserReport/AvatarReport/Update/%1").arg(waiting)).code(),
              "noerror");
    // The text claims a rejection, but the photo was approved and the hub says so.
    EXPECT_EQ(tell(reza, sara, NoticeKind::PictureReviewed, "عکس پروفایل شما رد شد"), relayed(photoApproved));
    EXPECT_EQ(tell(reza, sara, NoticeKind::PictureReviewed), refused) << "a review is told once";
}

TEST_F(NoticeRelay, AHundredCallsBringOneNoticeInTheKindsOwnWords)
{
    // Merges a hundred outcomes into one: taken if any call was taken, with the texts of all calls
    // in order. Equality with relayed() thus allows one delivery in the hundred.
    const auto tellOften = [](HubClient &from, HubClient &to, NoticeKind kind) {
        Outcome all;
        for (int call = 0; call < 100; ++call) {
            const Outcome one = tell(from, to, kind);
            all.taken |= one.taken;
            all.told.insert(all.told.end(), one.told.begin(), one.told.end());
        }
        return all;
    };
    ask(reza, sara);
    EXPECT_EQ(tellOften(reza, sara, NoticeKind::FriendRequest), relayed(requested));
    refuse(sara);
    // The asker's hundred failed tries must not use up the answer that Sara may announce next.
    EXPECT_EQ(tellOften(reza, sara, NoticeKind::RequestAnswered), refused);
    EXPECT_EQ(tellOften(sara, reza, NoticeKind::RequestAnswered), relayed(refusal));
}

TEST_F(NoticeRelay, NobodyReportsOrLikesItself)
{
    // Sara first names herself and then Amir, so the same bodies show both the refusal and the
    // normal case.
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
