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

#include <deque>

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
constexpr std::string_view numberMark = "#no.";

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
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(status.readAll()).captured(1).toDouble() / 1024;
}

/// Member n sits in room n modulo 8, and message n goes there too.
struct Member {
    Member(int port, int index, const std::string &token)
        : socket(port, QString("/%1?access_token=%2").arg(wire::hub::chatPath, token.c_str()).toStdString()),
          id(firstAccountId + index),
          name("player" + std::to_string(id)),
          room(wire::publicRooms[index % roomCount]),
          nextMessage(index % roomCount)
    {
        const std::string card = wire::dump({{"ProfileId", id}, {"DisplayName", name}});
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

class Crowd
{
public:
    ~Crowd() { close(m_poll); }

    void add(int port, const std::string &token)
    {
        Member &member = members.emplace_back(port, int(members.size()), token);
        epoll_event event{EPOLLIN, {&member}};
        epoll_ctl(m_poll, EPOLL_CTL_ADD, member.socket.descriptor(), &event);
    }

    /// False when nothing arrived in that time.
    bool listen(std::chrono::milliseconds patience)
    {
        std::array<epoll_event, 256> events;
        const int count = epoll_wait(m_poll, events.data(), events.size(), int(patience.count()));
        for (int i = 0; i < count; ++i) {
            Member &member = *static_cast<Member *>(events[i].data.ptr);
            member.socket.read([&](std::string_view text) { hear(member, text); });
        }
        return count > 0;
    }

    void listenUntilQuiet()
    {
        while (listen(1s)) {
        }
    }

    std::deque<Member> members;
    std::vector<steady_clock::time_point> due; ///< When each message was to be sent.
    std::vector<double> delays;
    int outOfOrder = 0;

private:
    void hear(Member &member, std::string_view text)
    {
        for (auto at = text.find(numberMark); at != text.npos; at = text.find(numberMark, at + 1)) {
            const int number = std::atoi(text.data() + at + numberMark.size());
            outOfOrder += std::exchange(member.nextMessage, number + roomCount) != number;
            delays.push_back(
                std::chrono::duration<double, std::milli>(steady_clock::now() - due.at(number)).count());
        }
    }

    int m_poll = epoll_create1(0);
};

} // namespace

TEST(Hubs, CarryFiveThousandMembers)
{
    wire::raiseFileLimit();
    const QTemporaryDir directory;
    const auto tokens = createAccounts(directory.path(), memberCount + 1);
    test::Process server(test::Process::built("velqora-server"),
                         {"--data-dir", directory.path(), "--listen", "127.0.0.1:0"});
    const int port = QUrl(server.nextLine().section(' ', -1)).port();

    Crowd crowd;
    for (int i = 0; i < memberCount; ++i) {
        crowd.add(port, tokens[i]);
        crowd.listen(0ms);
    }
    const Member stalled(port, memberCount, tokens.back());
    for (const Member &member : crowd.members)
        member.socket.send(wire::hub::encode({wire::hub::Type::Ping}));
    crowd.listenUntilQuiet();

    // The stalled member keeps asking for long answers, so that the system's buffers cannot hide it.
    const std::string question = wire::hub::encode(
        {wire::hub::Type::Invocation, "1", "GetPublicOnlineCount", Json::array({stalled.room})});
    const auto start = steady_clock::now();
    for (int number = 0; number < messageCount; ++number) {
        crowd.due.push_back(start + number * messageInterval);
        while (steady_clock::now() < crowd.due.back())
            crowd.listen(1ms);
        crowd.members[number % roomCount].say(number);
        stalled.socket.send(question);
    }
    crowd.listenUntilQuiet();

    const double expected = double(messageCount) * memberCount / roomCount;
    report("5,000 members, one more stalled, 100 messages/s: p99 delivery", percentile(crowd.delays, 0.99),
           100, "ms");
    report("  deliveries missing", expected - double(crowd.delays.size()), 0, "");
    report("  deliveries out of order", crowd.outOfOrder, 0, "");
    report("  the server's peak memory", peakMegabytesOf(server), 250, "MB");
}

} // namespace bench
