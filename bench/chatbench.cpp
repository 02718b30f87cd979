/*
 * Measures the main thread's work per frame in a chat room, once under a steady stream of messages
 * and once while the room opens on its history. A peer fills the room with 100 messages before the
 * player enters. FrameMeter then plays frames of 16 ms, keeps one sample for each and reports the
 * 99th percentile against 8 ms, half a frame.
 */
#include "core/ports/ports.h"
#include "core/ports/rooms.h"
#include "figures.h"
#include "menu/menucanvastransition.h"
#include "menu/screenids.h"
#include "support/chatpeer.h"
#include "support/world.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <thread>

namespace bench {

namespace {

using namespace std::chrono_literals;

constexpr auto frame = 16ms;
constexpr char room[] = "public_room1";

double threadMilliseconds()
{
    // Counts only time that the calling thread spends on a processor, so sleeping and waiting cost
    // nothing.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// Plays frames in real time, and notes the processor time that the main thread spends on each besides
/// drawing: events, bindings, new items, layout and the scene graph's update.
class FrameMeter : public QObject
{
public:
    FrameMeter(test::World &world, QQuickWindow &window) : m_world(world), m_window(window)
    {
        // Subtracting the clock here and adding it at the frame's end leaves the time between
        // them: from 5 ms to 8 ms, m_drawing grows by 3.
        connect(&window, &QQuickWindow::afterSynchronizing, this,
                [this] { m_drawing -= threadMilliseconds(); });
        connect(&window, &QQuickWindow::afterFrameEnd, this, [this] { m_drawing += threadMilliseconds(); });
    }

    void play(const std::function<void()> &action = {})
    {
        // Taken before the work, so that the sleep only fills what is left of the 16 ms. A frame
        // that overruns is not made up for: the next one counts from its own start.
        const auto due = std::chrono::steady_clock::now() + frame;
        const double start = threadMilliseconds() - m_drawing;
        if (action)
            action();
        m_world.advance(frame);
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&m_window, &update);
        samples.push_back(threadMilliseconds() - m_drawing - start);
        std::this_thread::sleep_until(due);
    }

    void reportAs(const std::string &what) const
    {
        report((what + ", p99").c_str(), percentile(samples, 0.99), 8, "ms");
        std::printf("    of %zu frames: median %.2f ms, slowest %.2f ms\n", samples.size(),
                    percentile(samples, 0.5), percentile(samples, 1));
    }

    std::vector<double> samples;

private:
    test::World &m_world;
    QQuickWindow &m_window;
    double m_drawing = 0;
};

class ChatRoom : public testing::Test
{
protected:
    ChatRoom()
    {
        // The members below are ready by now, as they are initialised in their order of
        // declaration: the player and the peer both need the world.
        while (sent < 100)
            sendNext();
        peer.flush();
    }

    void sendNext()
    {
        static const std::array kinds{
            R"("massage": "سلام بچه ها! کی پایه یه دست بازیه؟")",
            R"("massage": "من هستم ولی این بار نوبت جرئت مال خودته، در نری! 🔥😂", "vip": 1, "matVip": 2)",
            R"("massage": "قبوله، ساعت 9", "UserReply": "نگار", "MassageReply": "من هستم")",
            R"("massage": "", "sticker": 3)",
            R"("massage": "ایول! الان میام", "hami": 2)",
        };
        const std::string look = R"(,"massageTime": "21:10","imageUrl": )" + std::to_string(sent % 30);
        peer.send(peer.envelopeWith(kinds[sent++ % kinds.size()] + look), true);
    }

    void enter()
    {
        player.menu().room.roomName = room;
        player.menu().open(menu::screens::chatRoom);
    }

    test::World world;
    test::Player &player = world.addPlayer("سارا");
    test::ChatPeer peer{world.server.url(), "امیر", room};
    int sent = 0;
};

TEST_F(ChatRoom, KeepsUpWithFiftyMessagesASecond)
{
    enter();
    world.advance(2s);
    FrameMeter meter(world, player.window());
    const int before = sent;
    for (auto time = 0ms; time < 20s; time += frame) {
        // Sends what is due by now, not one a frame: 4 messages are due at 80 ms and still 4 at 96
        // ms, so some frames bring none.
        while (sent - before < time / 20ms)
            sendNext();
        meter.play();
    }
    EXPECT_EQ(player.waitFor("massageContent").property("count"), 60);
    meter.reportAs("A frame with 50 messages a second on a full board");
}

TEST_F(ChatRoom, OpensOnAFullHistory)
{
    FrameMeter meter(world, player.window());
    for (int visit = 0; visit < 20; ++visit) {
        // The opening counts as part of the visit's first frame. With 63 frames a visit there are
        // 1,260 samples, of which the 99th percentile passes over the 13 slowest, so 20 slow
        // openings would still show.
        meter.play([this] { enter(); });
        for (auto time = frame; time < 1s; time += frame)
            meter.play();
        EXPECT_EQ(player.waitFor("massageContent").property("count"), 60);
        // Leaving happens between the metered frames, so it adds no sample.
        player.services().ports.rooms->Leavechatroom();
        world.advance(100ms);
    }
    meter.reportAs("A frame of the first second in a room with 100 kept");
}

} // namespace

} // namespace bench
