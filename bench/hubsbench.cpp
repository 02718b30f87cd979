/*
 * Loads a server process with 5,000 chat members in eight rooms, and measures delivery times,
 * losses, order and peak memory. The accounts are written to the database before the server starts
 * on the same directory. The main thread sends every message on a fixed timetable, while four Ear
 * threads wait on the members' sockets and note each arrival. One further member sends but never
 * reads, to show whether a stalled connection holds up the rest. Arrivals are gathered only after
 * the Ear threads have been joined, so they need no lock.
 */
#include "core/chat/chatrecord.h"
#include "figures.h"
#include "plainwebsocket.h"
#include "server/accounts/accounts.h"
#include "server/clock.h"
#include "server/storage/database.h"
#include "support/process.h"
#include "wire/hub/protocol.h"
#include "wire/hub/roomnames.h"
#include "wire/machine.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <ranges>
#include <thread>

using namespace std::chrono_literals;
using std::chrono::steady_clock;
using wire::Json;
using wire::hub::encodeCall;

namespace bench {

namespace {

constexpr int memberCount = 5000;
constexpr int roomCount = wire::publicRooms.size();
constexpr int messageCount = 2000;
constexpr auto messageInterval = 10ms;
constexpr int firstAccountId = 2;
// Stands before the number in each message's text, so that an Ear can find "#no.17" by a plain
// search, without parsing JSON.
constexpr std::string_view numberMark = "#no.";

// The token at index i belongs to account i + 2. The database is closed on return, before the
// server process opens it, and one transaction spares a commit for each account.
std::vector<std::string> createAccounts(const QString &directory, int count)
{
    server::Database db(directory.toStdString());
    const server::Clock clock;
    server::Accounts accounts(db, clock);
    std::vector<std::string> tokens;
    db.transaction([&] {
        for (int id = firstAccountId; id < firstAccountId + count; ++id) {
            db.run("INSERT INTO profiles (id, name, invite_code) VALUES (?1, 'player' || ?1, ?1)", id);
            tokens.push_back(accounts.issueToken(id, false));
        }
    });
    return tokens;
}

double peakMegabytesOf(const QProcess &process)
{
    QFile status(QString("/proc/%1/status").arg(process.processId()));
    status.open(QFile::ReadOnly);
    // VmHWM is the most resident memory the process has had, in kB. The process must still be
    // running; without a match the result is 0.
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(status.readAll()).captured(1).toDouble() / 1024;
}

/// Member n sits in room n modulo 8, and message n goes there too.
struct Member {
    // Member 13, for example, has account 15, sits in room 5 and expects message 5 first, then 13
    // and 21. The name is built from the id, so the id must be declared before it.
    Member(int port, int index, const std::string &token)
        : socket(port, QString("/%1?access_token=%2").arg(wire::hub::chatPath, token.c_str()).toStdString()),
          id(firstAccountId + index),
          name("player" + std::to_string(id)),
          room(wire::publicRooms[index % roomCount]),
          nextMessage(index % roomCount)
    {
        const std::string card = wire::dump({{"ProfileId", id}, {"DisplayName", name}});
        // The handshake and the join go out together, without waiting for the handshake's answer.
        socket.send(wire::hub::handshakeRequest() + encodeCall("JoinPublicRoomNew", {name, room, card}));
    }

    void say(int number) const
    {
        const core::Chat record{
            .profileId = id,
            .displayName = name.c_str(),
            .massage = QString("سلام بچه‌ها، کی پایه‌ی یه دست بازیه؟ %1%2")
                           .arg(numberMark.data())
                           .arg(number)};
        const Json envelope{{"chat", {{"chat", wire::toJson(record)}}}, {"id", std::to_string(number)}};
        socket.send(encodeCall("SendMessage", {wire::dump(envelope), room, true}));
    }

    PlainWebSocket socket;
    int id;
    std::string name;
    std::string room;
    int nextMessage;
};

/// When message `number` reached a member.
struct Arrival {
    int number;
    steady_clock::time_point at;
};

/// Hears its share of the crowd on a thread of its own, so that the load keeps up with the server.
class Ear
{
public:
    Ear() = default;
    Ear(const Ear &) = delete;
    ~Ear()
    {
        end();
        close(m_poll);
    }

    void add(Member &member)
    {
        // The event carries the member's address, so a member must not move once added. Polling is
        // level-triggered: whatever one read leaves in the socket is reported again.
        epoll_event event{EPOLLIN, {&member}};
        epoll_ctl(m_poll, EPOLL_CTL_ADD, member.socket.descriptor(), &event);
    }

    steady_clock::time_point lastHeard() const { return m_lastHeard; }

    /// What it heard, once it has stopped.
    std::vector<Arrival> stop(int &outOfOrder)
    {
        // Joining the thread first makes the plain members below readable from here; only
        // m_lastHeard is read while the thread runs.
        end();
        outOfOrder += m_outOfOrder;
        return std::move(m_arrivals);
    }

private:
    void end()
    {
        m_thread.request_stop();
        // stop() and the destructor both come here, and the second time there is nothing left to
        // join.
        if (m_thread.joinable())
            m_thread.join();
    }

    void listen()
    {
        std::array<epoll_event, 256> events;
        // The wait ends after 50 ms even in silence, so that a request to stop is noticed.
        const int count = epoll_wait(m_poll, events.data(), events.size(), 50);
        for (int i = 0; i < count; ++i) {
            Member &member = *static_cast<Member *>(events[i].data.ptr);
            // Whatever it then misses counts as missing.
            if (!member.socket.read([&](std::string_view text) { hear(member, text); }))
                epoll_ctl(m_poll, EPOLL_CTL_DEL, member.socket.descriptor(), nullptr);
        }
        if (count > 0)
            m_lastHeard = steady_clock::now();
    }

    void hear(Member &member, std::string_view text)
    {
        const auto now = steady_clock::now();
        for (auto at = text.find(numberMark); at != text.npos; at = text.find(numberMark, at + 1)) {
            const int number = std::atoi(text.data() + at + numberMark.size());
            // The next number is set from the one just heard, so a gap counts once: a member that
            // expects 13 and hears 21 adds one, then expects 29.
            m_outOfOrder += std::exchange(member.nextMessage, number + roomCount) != number;
            m_arrivals.push_back({number, now});
        }
    }

    int m_poll = epoll_create1(0);
    std::vector<Arrival> m_arrivals;
    int m_outOfOrder = 0;
    std::atomic<steady_clock::time_point> m_lastHeard = steady_clock::now();
    // Declared last, since the thread starts at once and uses all the members above.
    std::jthread m_thread{[this](const std::stop_token &stop) {
        while (!stop.stop_requested())
            listen();
    }};
};

class Crowd
{
public:
    void add(int port, const std::string &token)
    {
        Member &member = members.emplace_back(port, int(members.size()), token);
        m_ears[members.size() % m_ears.size()].add(member);
    }

    void waitUntilQuiet() const
    {
        const auto lastHeard = [this] {
            return std::ranges::max(m_ears | std::views::transform(&Ear::lastHeard));
        };
        // Each Ear's time starts at its construction, so this waits at least a second from then,
        // even if nothing is heard.
        while (steady_clock::now() - lastHeard() < 1s)
            std::this_thread::sleep_for(100ms);
    }

    /// How long each delivery took from when its message was due to be sent.
    std::vector<double> stop(const std::vector<steady_clock::time_point> &due)
    {
        std::vector<double> delays;
        for (Ear &ear : m_ears) {
            // Counting from the due time keeps a late sender from hiding delay: due at 500 ms and
            // heard at 530 ms is 30 ms, whenever it was really sent.
            for (const Arrival &arrival : ear.stop(outOfOrder))
                delays.push_back(
                    std::chrono::duration<double, std::milli>(arrival.at - due.at(arrival.number)).count());
        }
        return delays;
    }

    // A deque keeps its elements in place as it grows, which the Ears' pointers rely on. It is
    // declared before the Ears, so that their threads end before the members are destroyed.
    std::deque<Member> members;
    int outOfOrder = 0;

private:
    std::array<Ear, 4> m_ears;
};

} // namespace

TEST(Hubs, CarryFiveThousandMembers)
{
    // Each member takes a descriptor here, and the server inherits the limit, so this comes before
    // it is started.
    wire::raiseFileLimit();
    const QTemporaryDir directory;
    const auto tokens = createAccounts(directory.path(), memberCount + 1);
    test::Process server(test::Process::built("velqora-server"),
                         {"--data-dir", directory.path(), "--listen", "127.0.0.1:0"});
    // Port 0 lets the system choose, so the real port is read from the address that ends the
    // server's first line.
    const int port = QUrl(server.nextLine().section(' ', -1)).port();

    Crowd crowd;
    for (int i = 0; i < memberCount; ++i)
        crowd.add(port, tokens[i]);
    // Given to no Ear, so nothing reads its answers. Its index of 5,000 puts it in room 0.
    const Member stalled(port, memberCount, tokens.back());
    for (const Member &member : crowd.members)
        member.socket.send(wire::hub::encode({wire::hub::Type::Ping}));
    crowd.waitUntilQuiet();

    // The stalled member keeps asking for long answers, so that the system's buffers cannot hide it.
    const std::string question = wire::hub::encode(
        {wire::hub::Type::Invocation, "1", "GetPublicOnlineCount", Json::array({stalled.room})});
    std::vector<steady_clock::time_point> due; // When each message was to be sent.
    const auto start = steady_clock::now();
    // Fixed in advance, so that one late message does not push back the rest.
    for (int number = 0; number < messageCount; ++number)
        due.push_back(start + number * messageInterval);
    for (int number = 0; number < messageCount; ++number) {
        std::this_thread::sleep_until(due[number]);
        // The first eight members sit in one room each, so message n goes to room n modulo 8, as
        // Member expects.
        crowd.members[number % roomCount].say(number);
        stalled.socket.send(question);
    }
    crowd.waitUntilQuiet();
    const std::vector<double> delays = crowd.stop(due);

    // Each message should reach the 625 members of its room, its sender included: 2,000 * 5,000 /
    // 8 = 1,250,000 deliveries.
    const double expected = double(messageCount) * memberCount / roomCount;
    report("5,000 members, one more stalled, 100 messages/s: p99 delivery", percentile(delays, 0.99), 100,
           "ms");
    report("  deliveries missing", expected - double(delays.size()), 0, "");
    report("  deliveries out of order", crowd.outOfOrder, 0, "");
    report("  the server's peak memory", peakMegabytesOf(server), 250, "MB");
}

} // namespace bench
