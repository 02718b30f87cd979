/*
 * Plays the ball shooter with a bot for 3,600 frames and times each step of the screen's
 * controller. Whenever a run ends, the screen is hidden and shown again and a new run begins, so
 * the samples may span several games.
 */
#include "figures.h"
#include "minigames/screenids.h"
#include "minigames/shooter/uimanager.h"
#include "platform/device/preferences.h"
#include "platform/stage/stage.h"
#include "support/shooterbot.h"
#include "support/world.h"

using namespace minigames;

namespace bench {

namespace {

// The shooter's screen must already be opening, as this waits for its item.
UIManagerDrenvo &gameOf(test::Player &player)
{
    return *qobject_cast<UIManagerDrenvo *>(
        player.waitFor(screens::ballShooter).property("controller").value<QObject *>());
}

} // namespace

// The busiest the field gets: the fastest cannon with extra barrels, and every weapon in the air at once.
TEST(Shooter, StepsAndShowsAFrameQuickly)
{
    test::World world;
    test::Player &sara = world.addPlayer("سارا");
    platform::Preferences &preferences = sara.services().preferences;
    preferences.setNumber("SS_LEVEL_KEY", 50);
    preferences.setNumber("BP_LEVEL_KEY", 50);
    sara.tap("shooterButton");
    sara.waitFor("playButton");
    // Kept for all the runs, so hiding and showing the screen must leave the same controller in
    // place.
    UIManagerDrenvo &screen = gameOf(sara);

    std::vector<double> frames;
    std::size_t mostBullets = 0;
    while (frames.size() < 3600) {
        screen.PlayBtn();
        // Fetched again after each start, and the bot is built anew for it.
        GameManagerdrenvo &game = screen.game();
        test::ShooterBot bot(game);
        while (game.gameState() == GameState::Playing && frames.size() < 3600) {
            // Filled up before every frame, so that no weapon runs out. This and the aiming stay
            // outside the timing.
            for (const char *key : {"MISSILE", "BOMB", "LASER"})
                preferences.setNumber(key, 9);
            if (game.player().gunCount == 1)
                game.placeItem(ItemType::HIDDEN_GUNS, game.player().position);
            bot.aim();
            frames.push_back(millisecondsOf([&] { screen.advanceFrame(1); }));
            // The list also holds inactive bullets, so its size alone would count too many.
            mostBullets = std::max<std::size_t>(
                mostBullets,
                std::ranges::count_if(game.bullets(), [](const auto &bullet) { return bullet.active; }));
        }
        // A new run, as the screen starts one after the end.
        sara.services().stage.hide(screens::ballShooter);
        sara.services().stage.show(screens::ballShooter);
    }
    std::printf("(up to %zu bullets in flight)\n", mostBullets);
    report("A frame of the ball shooter at its busiest, drawing excluded, p99", percentile(frames, 0.99), 4,
           "ms");
}

} // namespace bench
