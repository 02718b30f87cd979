#include "figures.h"
#include "support/world.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>

namespace bench {

namespace {

struct Start {
    double firstFrame = 0; ///< Milliseconds from asking for the process.
    double home = 0;
    double megabytes = 0; ///< Resident, a second after the last milestone.
};

/// Runs a program until it has logged each milestone, and times them as they arrive.
Start measure(const QString &program, const QStringList &arguments, const QStringList &milestones)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "velqora.start.info=true");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);

    QElapsedTimer clock;
    clock.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    std::vector<double> reached;
    while (reached.size() < std::size_t(milestones.size()) && clock.elapsed() < 30000) {
        process.waitForReadyRead(100);
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            if (reached.size() < std::size_t(milestones.size()) &&
                line.contains(milestones[int(reached.size())].toUtf8()))
                reached.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
    }
    EXPECT_EQ(reached.size(), std::size_t(milestones.size()))
        << program.toStdString() << " missed a milestone";
    reached.resize(2);

    QThread::sleep(1);
    const Start start{reached[0], reached[1], residentMegabytes(process.processId())};
    process.kill();
    process.waitForFinished();
    return start;
}

} // namespace

TEST(Start, FirstFrameHomeAndMemoryBesideAnEmptyWindow)
{
    const Start floor = measure("velqora_floor", {}, {"first frame"});

    test::TestServer server;
    const QTemporaryDir player;
    test::arrangeReturningPlayer(server, {}, player.path(), "سارا");
    // One start to warm the caches that the floor found warm too.
    measure("velqora", {"--data-dir", player.path(), "--server", server.url()}, {"first frame", "home"});
    const Start game =
        measure("velqora", {"--data-dir", player.path(), "--server", server.url()}, {"first frame", "home"});

    // What a returning player's start waits for by design: 0.2 s, 50 ms, and 0.5 s before the menu.
    constexpr double prescribed = 750;
    report("First frame, beside an empty window's", game.firstFrame, 2 * floor.firstFrame, "ms");
    report("Home for a returning player, after the first frame and the waits",
           game.home - game.firstFrame - prescribed, 500, "ms");
    report("Memory at home, beside an empty window's", game.megabytes, 1.75 * floor.megabytes, "MB");
    std::printf("(the empty window: first frame %.0f ms, %.0f MB)\n", floor.firstFrame, floor.megabytes);
}

} // namespace bench
