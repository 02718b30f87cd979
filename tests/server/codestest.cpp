#include "platform/device/files.h"
#include "platform/device/outbox.h"
#include "support/restclient.h"
#include "support/testserver.h"
#include "support/waiting.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace test {

namespace {

constexpr char number[] = "09121234567";

class Codes : public testing::Test
{
protected:
    int request(RestClient &account, const std::string &mobile = number)
    {
        return account.send("POST", "Profile/Otp/Request", {{"Mobile", mobile}}).status;
    }

    std::string freshCode()
    {
        const platform::Outbox outbox(
            QString::fromStdString(wire::toText(sara.get("Local/Outbox")["outbox"])));
        EXPECT_EQ(request(sara), 200);
        return outbox.messageTo(number).right(5).toStdString();
    }

    static bool verifies(RestClient &account, const std::string &code, const std::string &mobile = number)
    {
        return account.send("POST", "Profile/Otp/Verify", {{"Mobile", mobile}, {"Code", code}}).status == 200;
    }

    TestServer server;
    RestClient sara{server.url(), "sara"};
    RestClient amir{server.url(), "amir"};
};

TEST_F(Codes, ServeOneAccountAndNumberOnce)
{
    const std::string code = freshCode();
    EXPECT_FALSE(verifies(amir, code));
    EXPECT_FALSE(verifies(sara, code, "09120000000"));
    EXPECT_TRUE(verifies(sara, code));
    EXPECT_FALSE(verifies(sara, code));
    EXPECT_EQ(sara.get("Profile/GetInfo")["tblProfile_Mobile"], number);
}

TEST_F(Codes, EndWithTimeTriesOrANewerCode)
{
    std::string code = freshCode();
    server.clock().advance(122s);
    EXPECT_FALSE(verifies(sara, code));

    code = freshCode();
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_FALSE(verifies(sara, "00000"));
    EXPECT_FALSE(verifies(sara, code));

    code = freshCode();
    EXPECT_EQ(request(sara, "09120000000"), 200);
    EXPECT_FALSE(verifies(sara, code));
    EXPECT_EQ(sara.get("Profile/GetInfo")["tblProfile_Mobile"], "");
}

TEST_F(Codes, AreRefusedForBadNumbersStrangersAndFloods)
{
    for (const char *bad : {"", "0912", "--help-me-now", "0912 123 4567", "09121234567;ls"})
        EXPECT_EQ(request(sara, bad), 400) << bad;

    for (int sent = 0; sent < 5; ++sent)
        freshCode();
    EXPECT_EQ(request(sara, "09120000000"), 400);
    EXPECT_EQ(request(amir), 400);
    server.clock().advance(61min);
    EXPECT_EQ(request(amir), 200);

    amir.token.clear();
    EXPECT_EQ(request(amir), 401);
}

TEST(CodeSender, GetsNumberAndCodeAsArguments)
{
    const QTemporaryDir directory;
    const QString script = directory.filePath("send");
    platform::writeFile(script, "echo \"$1 $2\" > \"$0.out\"\n");

    server::Config config{.dataDirectory = directory.path().toStdString()};
    config.settings.codeSender = "sh " + script.toStdString();
    const server::Clock clock;
    server::Server remote(config, clock);
    const std::jthread serving([&](const std::stop_token &end) {
        const std::stop_callback stop(end, [&] { remote.stop(); });
        remote.run();
    });

    RestClient sara(QString::fromStdString(remote.url()), "sara");
    EXPECT_EQ(sara.send("POST", "Profile/Otp/Request", {{"Mobile", number}}).status, 200);
    QByteArray sent;
    pumpUntil([&] { return (sent = platform::readFile(script + ".out").value_or("")).endsWith('\n'); });
    const wire::Json check{{"Mobile", number}, {"Code", sent.trimmed().right(5).toStdString()}};
    EXPECT_TRUE(sent.startsWith(number));
    EXPECT_EQ(sara.send("POST", "Profile/Otp/Verify", check).status, 200);
    EXPECT_TRUE(sara.get("Local/Outbox")["outbox"].is_null()) << "Only a local server has an outbox";
}

} // namespace

} // namespace test
