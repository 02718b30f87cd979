/*
 * Plays the shooter minigame through its own screens: items are tapped and dragged by name, and
 * what they show is compared with the controller behind them. The test world holds the players and
 * moves time on, so runs, animations and timeouts are stepped rather than slept through.
 * Preferences are both a way in, to plant coins or a character before a screen opens, and a way to
 * see what outlives a restart. The steps of a test build on each other, so their order matters.
 */
#include "minigames/screenids.h"
#include "minigames/shooter/uimanager.h"
#include "platform/device/preferences.h"
#include "platform/stage/stage.h"
#include "support/world.h"
#include "ui/kit.h"

#include <QQuickItem>
#include <QSignalSpy>

using namespace minigames;

namespace test {

namespace {

class ShooterJourney : public testing::Test
{
protected:
    // Takes the controller from the open ballShooter item, so the game must have been entered
    // first. Ask again after a restart rather than keep the old reference.
    static UIManagerDrenvo &gameOf(Player &player)
    {
        return *qobject_cast<UIManagerDrenvo *>(
            player.waitFor("ballShooter").property("controller").value<QObject *>());
    }

    World world;
};

TEST_F(ShooterJourney, PlaysARunAndKeepsWhatItBought)
{
    Player &sara = world.addPlayer("سارا");
    // Covers both purchases below, 5 and 40, even if the run earns nothing.
    sara.services().preferences.setNumber("QUENLOFT_COINS", 70);
    sara.tap("shooterButton");
    sara.waitFor("playButton");
    sara.shot("shooter-title");
    EXPECT_EQ(sara.text("bestScoreText"), "بهترین امتیاز: 0");

    UIManagerDrenvo &game = gameOf(sara);
    sara.tap("playButton");
    world.advance(1s);
    const float before = game.game().player().position.x;
    const QPoint middle = sara.reach("field");
    sara.drag(middle, middle + QPoint(90, -40), 300ms);
    // The field's width stands for 22 units of the game's world: on a field 360 pixels wide, a
    // drag of 90 must move the cannon 5.5 units, give or take 0.5.
    EXPECT_NEAR(game.game().player().position.x - before, 90 * 22.0 / sara.find("field")->width(), 0.5)
        << "the cannon follows the finger";
    for (int second = 0; second < 6; ++second) {
        sara.drag(middle, middle + QPoint(second % 2 ? 120 : -120, 0), 500ms);
        world.advance(500ms);
    }
    // Dropped right on the player, so the pickup does not hang on where the run happens to put its
    // items.
    game.game().placeItem(ItemType::HIDDEN_GUNS, game.game().player().position);
    world.advance(100ms);
    EXPECT_GT(game.gunCount(), 1);
    sara.shot("shooter-run");
    EXPECT_GT(game.score(), 0);

    world.waitFor([&] { return game.game().gameState() == GameState::GameOver; }, "the end of the run");
    // Read after the run is over, when it can be compared with the best score on the title.
    const int score = game.score();
    sara.shot("shooter-end");
    sara.waitFor("playButton");
    EXPECT_EQ(sara.text("bestScoreText"), "بهترین امتیاز: " + QString::number(score));
    // The run may have added coins, so the sum at the end starts from this count, not from 70.
    const int coins = game.coins();
    EXPECT_GE(coins, 70);

    sara.tap("upgradeButton");
    sara.waitFor("ballShooterUpgrade");
    EXPECT_EQ(sara.text("shootingSpeed/levelText"), "سطح: 1");
    sara.tap("shootingSpeed/buyButton");
    EXPECT_EQ(sara.text("shootingSpeed/levelText"), "سطح: 2");
    EXPECT_EQ(sara.text("shootingSpeed/buyButton"), "10");
    sara.shot("shooter-upgrade");
    // The game's backs click with its own sound alone, never the app's as well.
    QSignalSpy appClicks(platform::provided<ui::Kit>(qmlEngine(sara.find("ballShooterUpgrade"))),
                         &ui::Kit::buttonClicked);
    sara.tap("backButton");

    sara.tap("characterButton");
    const QPoint row = sara.reach("carousel");
    EXPECT_FALSE(sara.sees("unlockButton"));
    // A pull of 160 pixels to the left brings up the next character, which is still locked.
    sara.drag(row + QPoint(60, 0), row - QPoint(100, 0), 250ms);
    world.advance(500ms);
    EXPECT_EQ(sara.text("characterName"), "قورباغه‌ی تاجدار");
    sara.shot("shooter-character-locked");
    sara.tap("unlockButton");
    sara.shot("shooter-characters");
    sara.tap("selectButon");
    sara.waitFor("playButton");
    EXPECT_EQ(appClicks.count(), 0);
    sara.tap("settingButton");
    sara.tap("soundButton");
    sara.shot("shooter-settings");

    // Five digits make the grouping show: 12345 must read 12,345.
    sara.services().preferences.setNumber("BESTSCORE", 12345);
    sara.restart();
    sara.tap("shooterButton");
    EXPECT_EQ(sara.text("bestScoreText"), "بهترین امتیاز: 12,345");
    EXPECT_EQ(gameOf(sara).character(), "shooter/character1");
    EXPECT_TRUE(gameOf(sara).muted());
    sara.tap("upgradeButton");
    EXPECT_EQ(sara.text("shootingSpeed/levelText"), "سطح: 2");
    EXPECT_EQ(sara.services().preferences.number("FROG"), 1);
    EXPECT_EQ(sara.waitFor("coinTxt").property("amount").toInt(), coins - 5 - 40);
}

TEST_F(ShooterJourney, TheEndOfARunStandsAloneUntilTheTitleComesBack)
{
    Player &sara = world.addPlayer("سارا");
    sara.tap("shooterButton");
    UIManagerDrenvo &game = gameOf(sara);
    sara.tap("playButton");
    world.waitFor([&] { return game.game().gameState() == GameState::GameOver; }, "the end of the run");

    const auto titleShown = [&] {
        const QQuickItem *heading = sara.find("ballShooter/pageTitle");
        return sara.sees("gameName") || sara.sees("bestScoreText") || sara.sees("playButton") ||
               (heading && !heading->property("text").toString().isEmpty());
    };
    platform::Duration lastEnd{-1}, firstTitle{-1};
    // Samples every 100 ms from 0 to 3 s. lastEnd moves along while the end panel shows, and
    // firstTitle keeps the first sample with a title and no panel.
    for (platform::Duration since{}; since <= 3s; since += 100ms) {
        const bool ended = sara.sees("endPanel");
        if (ended) {
            lastEnd = since;
            EXPECT_FALSE(titleShown())
                << "the title under the end panel " << since.count() << " ms after the end";
            EXPECT_FALSE(sara.sees("missileButton")) << "a launch button under the end panel";
        } else if (firstTitle < 0ms && titleShown()) {
            firstTitle = since;
        }
        world.advance(100ms);
    }
    EXPECT_GE(lastEnd, 1900ms);
    EXPECT_LE(firstTitle, 2100ms);
    // Also catches a title that never came: firstTitle would still be -1 ms, which passes the
    // upper limit above.
    EXPECT_GT(firstTitle, lastEnd);
}

TEST_F(ShooterJourney, TheCannonWearsOnlyACharacterThatThePlayerOwns)
{
    Player &sara = world.addPlayer("سارا");
    platform::Preferences &preferences = sara.services().preferences;
    preferences.setNumber("FROG", 1);
    // The table holds six; the robot is free and the frog bought.
    for (const auto &[stored, worn] : {std::pair{1, 1}, {6, 0}, {99, 0}, {-2, 0}, {4, 0}}) {
        preferences.setNumber("QUENLOFT_CURRENT_CHARACTER", stored);
        sara.tap("shooterButton");
        sara.waitFor("playButton");
        EXPECT_EQ(gameOf(sara).character(), "shooter/character" + QString::number(worn)) << stored;
        // Leaves the game, so that the next pass opens it anew with the newly stored number.
        sara.services().stage.hide(screens::ballShooter);
        sara.services().stage.show(menu::screens::home);
    }
}

} // namespace

} // namespace test
