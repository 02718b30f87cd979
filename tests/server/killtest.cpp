/*
 * Starts the built server as a real process, lets three players write to it, kills it after a
 * random delay and compares the database on disk with what each player was told. Each Writer runs
 * its own thread and records the writes that were acknowledged and at most one that is still
 * pending. The main thread reads those records only after the kill and the join, so they need no
 * lock. A pending write goes out again, unchanged, to the next server. After the last kill one
 * more server must accept the old accounts and exit with 0.
 */
#include "support/process.h"
#include "support/restclient.h"
#include "wire/signing.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <QDateTime>
#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>

#include <mutex>
#include <random>
#include <thread>

using wire::Json;

namespace test {

namespace {

namespace http = boost::beast::http;

constexpr int entrySlots = 20;

/// One write, which the client sends again after a kill until it is acknowledged.
struct Write {
    // The number alone decides kind and slot: 4 gives 4 % 3 = 1, an entry, in slot 4 / 3 % 20 = 1.
    // Number 64 lands in slot 1 too, so entries are overwritten after 60 writes.
    int number = 0;
    std::string path;
    std::string data;

    enum Kind { Coins, Entry, Score };
    Kind kind() const { return Kind(number % 3); }
    int slot() const { return number / 3 % entrySlots; }
};

/// A player that writes as fast as the server answers, on a thread of its own, with the blocking client
/// that Beast offers: the game's client needs the event loop of the thread that made it.
class Writer
{
public:
    Writer(RestClient &account) : m_account(account) {}

    void start(const QString &url)
    {
        const QUrl address(url);
        m_running = true;
        // The conditional makes a copy even of the pending write, because its other arm is a
        // temporary. So send() can reset m_pending without touching its own argument. A pending
        // write left by the last kill goes out before a new one is made.
        m_thread = std::thread([this, host = address.host().toStdString(), port = address.port()] {
            while (m_running && send(host, port, m_pending ? *m_pending : next()))
                ;
        });
    }

    void stop()
    {
        // Called after the server has been killed, so a blocked read fails and the thread ends.
        // The join also makes the writer's records visible to the thread that calls check().
        m_running = false;
        m_thread.join();
    }

    std::size_t acknowledged() const { return m_acknowledged.size(); }

    /// Fails the test where the database lacks an acknowledged write, or holds one that was never sent.
    void check(SQLite::Database &db) const
    {
        const int id = m_account.id;
        SCOPED_TRACE("player " + std::to_string(id) + " after " + std::to_string(m_acknowledged.size()));
        // The last acknowledged value, or the one that was on its way; coins start at 0, entries absent.
        const auto acceptable = [this](Write::Kind kind, int slot) {
            std::vector<int> values{kind == Write::Coins ? 0 : -1};
            for (const Write &write : m_acknowledged) {
                if (write.kind() == kind && (kind != Write::Entry || write.slot() == slot))
                    values.front() = write.number;
            }
            // The kill may have come before or after the server stored this one, so both values
            // pass. With 0 to 8 acknowledged and 9 pending, coins may be 6 or 9.
            if (m_pending && m_pending->kind() == kind && (kind != Write::Entry || m_pending->slot() == slot))
                values.push_back(m_pending->number);
            return values;
        };

        const int coins = db.execAndGet("SELECT coins FROM profiles WHERE id = " + std::to_string(id));
        EXPECT_THAT(acceptable(Write::Coins, 0), testing::Contains(coins)) << "coins";

        for (int slot = 0; slot < entrySlots; ++slot) {
            SQLite::Statement entry(db, "SELECT json FROM extra_info WHERE profile_id = ? AND title = ?");
            entry.bind(1, id);
            entry.bind(2, "slot" + std::to_string(slot));
            // A missing row reads as -1, which no write can produce, as numbers start at 0.
            const int value = entry.executeStep() ? std::stoi(entry.getColumn(0).getString()) : -1;
            EXPECT_THAT(acceptable(Write::Entry, slot), testing::Contains(value)) << "slot " << slot;
        }

        // Every score is sent with a GUID of its own, and counts once however often it is retried.
        const auto scores = std::ranges::count(m_acknowledged, Write::Score, &Write::kind);
        const int total = db.execAndGet("SELECT coalesce(sum(score), 0) FROM scores WHERE owner_id = " +
                                        std::to_string(id));
        // Each score adds 1, so the sum is a count. The flag adds 0 or 1: with four acknowledged
        // and one pending, 4 or 5 passes.
        const bool pendingScore = m_pending && m_pending->kind() == Write::Score;
        EXPECT_THAT(total, testing::AnyOf(scores, scores + pendingScore)) << "scores";
    }

private:
    Write next()
    {
        // Numbers go on across restarts, so with the player's id they make a GUID that is not used
        // twice. It sits inside the data, and a retry therefore carries the same GUID as the first
        // attempt.
        const int number = m_nextNumber++;
        const std::string guid = std::to_string(m_account.id) + "-" + std::to_string(number);
        Write write{.number = number};
        switch (write.kind()) {
        case Write::Coins:
            write.path = "/Profile/Update";
            write.data = wire::dump({{"tblProfile_Gem", number}, {"GUID", guid}});
            break;
        case Write::Entry:
            write.path = "/ExtraInfo/Insert";
            write.data = wire::dump({{"tblExtraInfo_tblProfileID_ID", m_account.id},
                                     {"tblExtraInfo_Title", "slot" + std::to_string(write.slot())},
                                     {"tblExtraInfo_Json", std::to_string(number)},
                                     {"GUID", guid}});
            break;
        case Write::Score:
            write.path = "/Profile/Leaderboard/Insert";
            write.data = wire::dump({{"tblGameId", 1},
                                     {"tblProfile_ID", m_account.id},
                                     {"tblScore", 1},
                                     {"tblDate", QDate::currentDate().toString(Qt::ISODate).toStdString()},
                                     {"GUID", guid}});
            break;
        }
        // Remembered before it is sent, so that a kill during the exchange leaves it to be
        // repeated, and to be allowed for in check().
        m_pending = write;
        return write;
    }

    /// False once the server has gone.
    bool send(const std::string &host, int port, const Write &write)
    {
        const Json body{{"data", write.data}, {"signature", m_account.signatureOf(write.data)}};
        http::request<http::string_body> request(write.path.ends_with("Update") ? http::verb::put
                                                                                : http::verb::post,
                                                 write.path, 11, wire::dump(body));
        request.set(http::field::host, host);
        request.set(http::field::content_type, "application/json");
        request.set("token", m_account.token);
        request.prepare_payload();
        try {
            boost::asio::io_context context;
            boost::beast::tcp_stream stream(context);
            stream.connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address(host), port));
            http::write(stream, request);
            boost::beast::flat_buffer buffer;
            http::response<http::string_body> response;
            http::read(stream, buffer, response);
            const std::string code =
                wire::toText(wire::member(wire::parse(response.body()).value_or(nullptr), "errorCode"));
            if (code != "noerror") {
                ADD_FAILURE() << write.path << " was refused: " << code;
                return false;
            }
        } catch (const boost::system::system_error &) {
            // The write stays pending here, since the server may have stored it before the
            // connection broke.
            return false;
        }
        m_acknowledged.push_back(write);
        m_pending.reset();
        return true;
    }

    RestClient &m_account;
    std::thread m_thread;
    std::atomic<bool> m_running = false;
    int m_nextNumber = 0;
    std::optional<Write> m_pending;
    std::vector<Write> m_acknowledged;
};

int killCount()
{
    const QByteArray configured = qgetenv("VELQORA_TEST_SERVER_KILLS");
    return configured.isEmpty() ? 3 : configured.toInt();
}

} // namespace

// A stress form of the single kill: VELQORA_TEST_SERVER_KILLS=50 runs it as a release is checked.
TEST(ServerProcess, KeepsEveryAcknowledgedWriteThroughKillsUnderLoad)
{
    const QTemporaryDir directory;
    const QString program = Process::built("velqora-server");
    // Port 0 lets the system choose a free port, so the address may differ at each start and is
    // read from the server's first line.
    const QStringList arguments{"--data-dir", directory.path(), "--listen", "127.0.0.1:0"};
    const std::string database = directory.filePath("velqora.db").toStdString();
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));

    std::vector<std::unique_ptr<RestClient>> accounts;
    std::vector<std::unique_ptr<Writer>> writers;
    // Runs one pass more than there are kills: with 3, servers 0 to 2 are killed and server 3 is
    // shut down normally.
    for (int kill = 0, kills = killCount(); kill <= kills; ++kill) {
        Process server(program, arguments);
        const QString url = server.nextLine().remove("listening on ");
        ASSERT_TRUE(url.startsWith("http://")) << "after kill " << kill;
        for (const char *name : {"sara", "amir", "nima"}) {
            // Accounts are made on the first pass only, so later servers must still honour the
            // tokens of the first. Each Writer refers to a RestClient on the heap, which stays in
            // place as the vector grows.
            if (accounts.size() < 3) {
                accounts.push_back(std::make_unique<RestClient>(url, name));
                writers.push_back(std::make_unique<Writer>(*accounts.back()));
            }
        }
        if (kill == kills) {
            std::size_t acknowledged = 0;
            for (const auto &writer : writers)
                acknowledged += writer->acknowledged();
            testing::Test::RecordProperty("acknowledged_writes", int(acknowledged));
            for (const auto &account : accounts) {
                account->url = url;
                EXPECT_EQ(account->get("Profile/GetInfo")["tblProfile_ID"], account->id);
            }
            server.terminate();
            EXPECT_EQ(server.finish(), 0);
            break;
        }

        for (const auto &writer : writers)
            writer->start(url);
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution(20, 400)(random)));
        // The kill comes before stop(), while the writers are still sending; the other way round
        // each thread would finish its request and nothing would be cut off.
        server.kill();
        server.finish();
        for (const auto &writer : writers)
            writer->stop();

        // Write access lets SQLite roll back or recover what the killed process left unfinished.
        SQLite::Database db(database, SQLite::OPEN_READWRITE);
        EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok") << "after kill " << kill;
        for (const auto &writer : writers)
            writer->check(db);
        if (testing::Test::HasFailure())
            break;
    }
}

} // namespace test
