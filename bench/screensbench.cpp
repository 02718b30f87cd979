#include "figures.h"
#include "menu/screenids.h"
#include "platform/stage/stage.h"
#include "support/world.h"

#include <QCoreApplication>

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

    double slowest = 0;
    QString slowestId;
    std::vector<double> memory;
    for (int round = 1; round <= 20; ++round) {
        for (const QString &id : ids) {
            if (stage.isShown(id))
                continue;
            const double opening = millisecondsOf([&] { stage.show(id); });
            if (opening > slowest)
                slowest = opening, slowestId = id;
            world.advance(100ms);
            stage.hide(id);
        }
        world.advance(1s);
        memory.push_back(residentMegabytes(QCoreApplication::applicationPid()));
    }

    const std::string slowestName =
        "Opening the slowest of " + std::to_string(ids.size()) + " screens (" + slowestId.toStdString() + ")";
    report(slowestName.c_str(), slowest, 50, "ms");
    report("Memory growth from the 2nd to the 20th round of every screen",
           100 * (memory.back() - memory[1]) / memory[1], 5, "%");
}

} // namespace bench
