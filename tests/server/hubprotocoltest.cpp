#include "support/hubclient.h"
#include "support/lookalikes.h"
#include "support/process.h"
#include "support/scriptedserver.h"
#include "support/testserver.h"
#include "support/waiting.h"
#include "wire/hub/protocol.h"
#include "wire/lenient.h"
#include "wire/namekey.h"
#include "wire/settings.h"

#include <QFile>
#include <QScopeGuard>
#include <QSslConfiguration>

#include <gmock/gmock.h>

#include <future>

using namespace std::chrono_literals;
using platform::HubConnection;
using platform::HubTransports;
using testing::HasSubstr;
using wire::Json;

namespace test {

namespace {

const std::string room = "public_room1";

/// The look-alike table as the client reads it, with the key of each look-alike, which a stranger may take as
/// a name.
QString writeLookAlikes(const TestServer &server)
{
    Json names = Json::array();
    for (const LookAlikes &entry : lookAlikes) {
        Json keys = Json::array();
        for (const char *alike : entry.alike)
            keys.push_back(wire::nameKey(alike));
        names.push_back(
            {{"held", entry.held}, {"alike", entry.alike}, {"distinct", entry.distinct}, {"keys", keys}});
    }
    const QString path = server.directory() + "/lookalikes.json";
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(
        wire::dump({{"signingSuffix", wire::Settings().signingSuffix}, {"names", names}})));
    return path;
}

int runIndependentClient(const TestServer &server, const QString &scenario, const QString &transport)
{
    QStringList arguments{Process::built("peers/hubs.mjs"), server.url(), scenario, transport,
                          writeLookAlikes(server)};
    for (const char *name : {"sara", "ali"}) {
        const RestClient account(server.url(), name);
        arguments << QString("%1:%2").arg(account.id).arg(account.token.c_str());
    }
    return Process("node", arguments).finish();
}

void restart(TestServer &server)
{
    server.stop();
    server.start();
}

/// Long polling by hand.
struct Poller {
    explicit Poller(const RestClient &account)
        : token(account.token.c_str()), hub(account.url + wire::hub::chatPath)
    {
        // With no version named, the connection's id is all that a client gets.
        const auto offer = resultOf(http.send({"POST", hub + "/negotiate?access_token=" + token}));
        id = wire::toText(wire::parse(offer.body.toStdString())->at("connectionId")).c_str();
    }

    platform::Task<platform::HttpResponse> begin(const QByteArray &method, const std::string &body = {})
    {
        return http.send({method, hub + "?id=" + id, {{"Authorization", "Bearer " + token}}, body.c_str()});
    }

    int status(const QByteArray &method, const std::string &body = {})
    {
        return resultOf(begin(method, body)).status;
    }
    std::string poll() { return resultOf(begin("GET")).body.toStdString(); }

    platform::Scheduler scheduler;
    platform::HttpClient http{scheduler};
    QByteArray token;
    QString hub;
    QString id;
};

} // namespace

TEST(LenientReader, ReadsBareWordsAsTextAndLeavesTheRestAlone)
{
    EXPECT_EQ(
        wire::parseLenient(R"({"a": True, "b": 12345678-1e34, "c": [true, null, -1.5e3], "d": "x \" True"})"),
        wire::parse(R"({"a": "True", "b": "12345678-1e34", "c": [true, null, -1.5e3], "d": "x \" True"})"));
    for (const std::string &broken : {std::string(R"({"a": })"), std::string(R"({"a": "\)"),
                                      std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_FALSE(wire::parseLenient(broken));
}

TEST(IndependentHubClient, DrivesEveryHubOverItsTransports)
{
    for (const auto &[scenario, transport] : {std::pair{"chat", "WebSockets"},
                                              {"chat", "LongPolling"},
                                              {"notices", "WebSockets"},
                                              {"matchmaking", "LongPolling"},
                                              {"names", "WebSockets"}})
        EXPECT_EQ(runIndependentClient(TestServer(), scenario, transport), 0) << scenario << ' ' << transport;
}

TEST(HubProtocol, LongPollingKeepsItsRules)
{
    TestServer server;
    const RestClient sara(server.url(), "sara"), ali(server.url(), "ali");
    Poller poller(sara);
    EXPECT_EQ(poller.poll(), "");

    // The handshake shares its body with a call that wants no reply and half of one that does.
    const std::string call =
        wire::hub::encode({wire::hub::Type::Invocation, "7", "LeavePublicChat", {"", room, ""}});
    poller.status("POST", wire::hub::handshakeRequest() +
                              wire::hub::encodeCall("GetServerTime", Json::array()) + call.substr(0, 20));
    EXPECT_EQ(poller.poll(), "{}\x1e");
    poller.status("POST", call.substr(20));
    EXPECT_EQ(poller.poll(), "{\"type\":3,\"invocationId\":\"7\"}\x1e");

    Poller thief(ali);
    thief.id = poller.id;
    EXPECT_EQ(thief.status("GET"), 404);

    const auto one = poller.begin("GET"), other = poller.begin("GET");
    pumpUntil([&] { return !one.isPending() || !other.isPending(); }, "one poll to end the other");
    EXPECT_EQ(poller.status("DELETE"), 202);
    EXPECT_EQ(resultOf(one).status, 204);
    EXPECT_EQ(resultOf(other).status, 204);
    EXPECT_EQ(poller.status("GET"), 404);
}

TEST(HubProtocol, BadInputEndsThatConnectionWithAReason)
{
    TestServer server;
    const RestClient sara(server.url(), "sara");
    const std::string handshake = wire::hub::handshakeRequest();
    for (const std::string &input : {std::string("{\"protocol\":\"messagepack\",\"version\":1}\x1e"),
                                     handshake + "{\"type\":1,\"target\":\"GetServerTime\"}\x1e",
                                     handshake + "nonsense\x1e", std::string(200'000, 'x')}) {
        Poller poller(sara);
        poller.poll();
        const auto one = poller.begin("GET"), other = poller.begin("GET");
        pumpUntil([&] { return !one.isPending() || !other.isPending(); }, "a poll to be waiting");
        poller.status("POST", input);
        EXPECT_THAT((resultOf(one).body + resultOf(other).body).toStdString(), HasSubstr("\"error\""));
        EXPECT_EQ(poller.status("GET"), 404);
    }
}

TEST(HubProtocol, EachSidePingsAndGivesUpOnSilence)
{
    TestServer server;
    HubClient impatient(server.url(), "reza", {.serverTimeout = 200ms});
    pumpUntil([&] { return !impatient.connection.isConnected(); }, "the client to give up");

    server.config().hubKeepAlive = 50ms;
    server.config().hubClientTimeout = 2s;
    restart(server);
    HubClient lively(server.url(), "mina", {.serverTimeout = 2s, .keepAlive = 50ms});
    EXPECT_EQ(runIndependentClient(server, "silence", "WebSockets"), 0);
    EXPECT_TRUE(lively.call("GetServerTime")) << "It has been idle for longer than the other";
}

TEST(HubProtocol, AMemberWhoStopsReadingIsDroppedAndTheOthersMissNothing)
{
    TestServer server;
    HubClient speaker(server.url(), "sara"), listener(server.url(), "ali"), stalled(server.url(), "reza");
    std::promise<void> wakeUp;
    stalled.connection.on("ReceiveAudio", [woken = wakeUp.get_future().share()](const Json &) {
        woken.wait();
        return platform::HubAction();
    });
    stalled.connect();
    ASSERT_TRUE(speaker.join(room) && listener.join(room) && stalled.join(room));

    const std::string padding(60'000, 'A');
    for (int sent = 0; sent < 1000 && listener.take("UserLeftPublicChat").empty(); ++sent) {
        const Json chunk = std::to_string(sent) + padding;
        speaker.connection.stream("StreamAudio", {room, "0"}, {chunk});
        speaker.call("GetServerTime");
        EXPECT_TRUE(listener.take("ReceiveAudio") == std::vector{chunk});
    }
    EXPECT_EQ(listener.call("GetPublicOnlineCount", room).value, Json::array({"sara", "ali"}));
    wakeUp.set_value();
}

TEST(HubConnection, FallsBackOnLongPollingAndSendsNoTokenInTheClear)
{
    ScriptedServer hub;
    hub.body =
        R"({"connectionId":"a","availableTransports":[{"transport":"WebSockets"},{"transport":"LongPolling"}]})";
    platform::Scheduler scheduler;
    HubConnection connection(scheduler);
    connection.start({.url = hub.url() + "hub"});
    pumpUntil([&] { return hub.requests.size() >= 4; }, "a poll");
    EXPECT_TRUE(hub.requests[1].contains("Upgrade: websocket"));
    EXPECT_TRUE(hub.requests[3].startsWith("GET /hub?id=a ") && !hub.requests[3].contains("Upgrade"));

    EXPECT_TRUE(resultOf(connection.start({.url = QUrl("http://hub.invalid/hub")})).error.contains("TLS"));
}

TEST(HubConnection, SpeaksTlsOnlyWithAServerThatItCanVerify)
{
    TestServer server;
    const QString certificate = server.directory() + "/cert.pem", key = server.directory() + "/key.pem";
    ASSERT_EQ(Process("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                  "-nodes", "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1",
                                  "-keyout", key, "-out", certificate})
                  .finish(),
              0);
    const RestClient account(server.url(), "reza");
    server.config().certificateFile = certificate.toStdString();
    server.config().keyFile = key.toStdString();
    restart(server);

    platform::Scheduler scheduler;
    HubConnection wary(scheduler);
    const auto transports = {HubTransports::WebSocketsWithoutNegotiation, HubTransports::LongPolling};
    for (const HubTransports transport : transports)
        EXPECT_FALSE(
            resultOf(wary.start({server.url() + wire::hub::chatPath, account.token.c_str(), transport})));

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(usual); });
    QSslConfiguration trusting = usual;
    trusting.setCaCertificates(QSslCertificate::fromPath(certificate));
    QSslConfiguration::setDefaultConfiguration(trusting);
    for (const HubTransports transport : transports)
        EXPECT_TRUE(HubClient(server.url(), "sara", {.transports = transport}).call("GetServerTime"));
}

} // namespace test
