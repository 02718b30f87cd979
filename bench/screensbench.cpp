#include "core/clock/serverclock.h"
#include "figures.h"
#include "menu/menucanvastransition.h"
#include "menu/screenids.h"
#include "platform/stage/stage.h"
#include "support/world.h"
#include "tournaments/axe/endlesscontroller.h"
#include "wire/hub/roomnames.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <QCoreApplication>
#include <QElapsedTimer>

namespace bench {

using namespace std::chrono_literals;

TEST(Screens, OpenQuicklyAndLeaveNothingBehind)
{
    test::World world;
    test::Player &player = world.addPlayer("سارا");
    platform::Stage &stage = player.services().stage;
    QStringList ids = stage.ids();
    // The web view is a browser of its own, and is measured by what it loads.
    ids.removeAll(menu::screens::webGames);

    bool drawn = false;
    QObject::connect(&player.window(), &QQuickWindow::frameSwapped, [&] { drawn = true; });

    std::map<QString, double> openings;
    std::vector<double> memory;
    for (int round = 1; round <= 20; ++round) {
        for (const QString &id : ids) {
            if (stage.isShown(id))
                continue;
            // A player reaches the chat room through a door that has chosen the room.
            const bool isChatRoom = id == menu::screens::chatRoom;
            if (isChatRoom)
                player.menu().room = {.roomName = wire::publicRooms[0]};
            const double opening = millisecondsOf([&] { stage.show(id); });
            openings[id] = std::max(openings[id], opening);
            world.advance(100ms);
            ASSERT_TRUE(!isChatRoom || !player.menu().room.roomid.isEmpty()) << "The hub refused the room";
            // Drawn at least once while open, as a player sees it. Fake time runs ahead of the render loop,
            // which would otherwise draw only the screens that a frame happens to catch, and the rounds would
            // measure pictures uploaded late rather than memory kept.
            drawn = false;
            QElapsedTimer waited;
            waited.start();
            while (!drawn && waited.elapsed() < 2000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            stage.hide(id);
        }
        world.advance(1s);
        memory.push_back(residentMegabytes(QCoreApplication::applicationPid()));
    }

    std::vector<std::pair<double, QString>> slowest;
    for (const auto &[id, opening] : openings)
        slowest.emplace_back(opening, id);
    std::ranges::sort(slowest, std::greater());
    const std::string slowestName = "Opening the slowest of " + std::to_string(ids.size()) + " screens (" +
                                    slowest.front().second.toStdString() + ")";
    report(slowestName.c_str(), slowest.front().first, 50, "ms");
    std::printf("(then");
    for (std::size_t next = 1; next < std::min<std::size_t>(6, slowest.size()); ++next)
        std::printf(" %s %.0f ms", qPrintable(slowest[next].second), slowest[next].first);
    std::printf(")\n");
    report("Memory growth from the 2nd to the 20th round of every screen",
           100 * (memory.back() - memory[1]) / memory[1], 5, "%");
    std::printf("(rounds 2, 10 and 20: %.1f, %.1f and %.1f MB)\n", memory[1], memory[9], memory[19]);
}

TEST(Screens, TheAxeGameKeepsUpWhenItIsBusiest)
{
    using namespace std::chrono_literals;
    test::World world;
    test::Player &sara =
        world.addPlayer("سارا", [](core::DataKeeper &state) { state.Profile.bestScoreAxeGame = 10; });
    world.waitFor([&] { return !sara.services().clock.NowTime.isEmpty(); });
    sara.tap("axeButton");
    sara.tap("axeStartButton");
    auto &axeGame = *qobject_cast<tournaments::axe::EndlessController *>(
        sara.find(menu::screens::axeGame)->property("controller").value<QObject *>());
    const QQuickItem &field = sara.waitFor("field");
    const QRectF area = field.mapRectToScene(field.boundingRect());

    // Drawing is the render loop's, from synchronising the scene to the end of rendering it.
    double drawing = 0;
    std::chrono::steady_clock::time_point drawStart;
    QQuickWindow &window = sara.window();
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing,
                     [&] { drawStart = std::chrono::steady_clock::now(); });
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        drawing +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawStart).count();
    });

    // A tap every other frame, which no thumb keeps up, in a round that never runs out of axes or time.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> across(area.left() + 10, area.right() - 10);
    std::uniform_real_distribution<double> down(area.top() + area.height() * 0.3, area.bottom() - 10);
    std::vector<double> frames;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        axeGame.game().round.AxeCounter = 3;
        axeGame.game().round.TimeCounter = axeGame.game().round.MaxTime;
        drawing = 0;
        const double total = millisecondsOf([&] {
            if (frame % 2 == 0)
                sara.tapAt(QPointF(across(random), down(random)).toPoint());
            world.advance(16ms);
        });
        if (frame > 5 * 60)
            frames.push_back(total - drawing);
    }
    EXPECT_GT(axeGame.game().axes().size(), 40u);
    report("Main thread's work per frame in the busiest axe game, p99", percentile(frames, 0.99), 4, "ms");
}

} // namespace bench
