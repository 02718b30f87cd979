/*
 * Plays the axe game end to end through a simulated world, tapping the interface as a player would
 * and then checking the profile, the screens and the scores table on the server. The fixture finds
 * moving targets by reading the controller's frame twice, then taps ahead of a score target so
 * that the axe meets it. Game time passes through world.advance, so a test must advance it after a
 * throw before it reads the score. The tests cover a full round up to the leaderboard, a round
 * abandoned midway together with the price of playing, and a round that runs past midnight.
 */
#include "core/clock/serverclock.h"
#include "core/notices/messages.h"
#include "core/ports/chathub.h"
#include "core/ports/ports.h"
#include "menu/screenids.h"
#include "support/missions.h"
#include "support/world.h"
#include "tournaments/axe/endlesscontroller.h"

#include <QQuickItem>

namespace test {

namespace {

class AxeJourney : public testing::Test
{
protected:
    // Returns only once the server's time has reached the game, so a test can open time-dependent
    // screens at once. The optional arrange callback edits the player's stored state.
    Player &addPlayer(const std::function<void(core::DataKeeper &)> &arrange = {})
    {
        Player &player = world.addPlayer("سارا", arrange);
        world.waitFor([&] { return !player.services().clock.NowTime.isEmpty(); }, "the server's time");
        return player;
    }

    // A sprite's kind and its centre in scene coordinates, the same coordinates that tapAt is
    // given.
    struct Seen {
        QString kind;
        QPointF centre;
    };

    // Reads the sprites straight from the controller behind the axe screen, so that screen must be
    // open. Sprite positions are in game units: with a unit of 2, a sprite at (30, 40) lies at
    // (60, 80) in the field before it is mapped to the scene.
    static std::vector<Seen> targetsSeenBy(Player &player)
    {
        QQuickItem &field = player.waitFor("field");
        const double unit = field.property("unit").toDouble();
        const auto &axeGame = *qobject_cast<tournaments::axe::EndlessController *>(
            player.find(menu::screens::axeGame)->property("controller").value<QObject *>());
        std::vector<Seen> seen;
        for (const tournaments::axe::AxeSprite &sprite : axeGame.frame())
            seen.push_back({sprite.kind, field.mapToScene(QPointF(sprite.x, sprite.y) * unit)});
        return seen;
    }

    /// Throws where a score target will be when the axe gets there.
    bool aimAtScoreTarget(Player &player)
    {
        // Two frames 50 ms apart give each target's movement; the lead is worked out from that
        // difference.
        const std::vector<Seen> before = targetsSeenBy(player);
        world.advance(50ms);
        const std::vector<Seen> after = targetsSeenBy(player);
        const QQuickItem &field = player.waitFor("field");
        const QRectF area = field.mapRectToScene(field.boundingRect());
        for (const Seen &now : after) {
            // Sprites are paired by kind and nearness, since Seen carries no identity. One that
            // moved 20 or more between the frames, or has only just appeared, has no match and is
            // passed over.
            const auto was = std::ranges::find_if(before, [&](const Seen &seen) {
                return seen.kind == now.kind && QLineF(seen.centre, now.centre).length() < 20;
            });
            if (now.kind != "score" || was == before.end())
                continue;
            // Leads the target by 450 ms, nine times its movement over the 50 ms sample. A target
            // that moved 4 to the right is aimed at 36 to the right of where it is now.
            const QPointF aim = now.centre + (now.centre - was->centre) * (450.0 / 50);
            // Keeps the tap 20 inside the left, right and bottom edges and below the top third. In
            // a field 600 high, the topmost 200 are left out, which clears the top quarter where
            // taps throw nothing.
            if (area.adjusted(20, area.height() / 3, -20, -20).contains(aim)) {
                player.tapAt(aim.toPoint());
                return true;
            }
        }
        // Without a suitable target nothing is thrown, but 50 ms have still passed, so calling
        // again looks at a new frame.
        return false;
    }

    World world;
};

TEST_F(AxeJourney, ARoundPlayedByTapsStandsOnTheAxeBoard)
{
    Player &sara = addPlayer();
    startMissionDay(sara, 3);
    sara.tap("axeButton");
    sara.waitFor("HelpPanel");
    sara.shot("axe-help");
    sara.tap("helpNext");
    sara.shot("axe-help-targets");
    sara.tap("helpNext");
    sara.waitUntilGone("HelpPanel");
    sara.shot("axe-ready");

    sara.tap("axeStartButton");
    // A round costs two coins, taken at the start and not when the score is posted.
    EXPECT_EQ(sara.profile().coin, 498);
    int throws = 0;
    while (sara.text("scoreText/value").toInt() < 3) {
        // Limits the throws, so poor aim fails the test instead of going on and on. Passes that
        // find no target are not counted.
        ASSERT_LT(throws, 40);
        if (aimAtScoreTarget(sara)) {
            ++throws;
            // Longer than the 450 ms lead, so the throw has landed before the score is read again.
            world.advance(600ms);
            if (throws == 2) {
                world.advance(1s);
                sara.shot("axe-round");
            }
        }
        ASSERT_FALSE(sara.sees("loosePanel"));
    }

    // Taps in the top quarter throw nothing; those into thin air cost an axe each.
    const QQuickItem &field = sara.waitFor("field");
    const QRectF area = field.mapRectToScene(field.boundingRect());
    const auto flying = [&] {
        const std::vector<Seen> seen = targetsSeenBy(sara);
        return std::ranges::count(seen, QString("axe"), &Seen::kind);
    };
    const auto before = flying();
    sara.tapAt(QPoint(area.center().x(), area.top() + area.height() * 0.2));
    world.advance(20ms);
    // At most, not equal: an axe already in the air may have vanished during the 20 ms.
    EXPECT_LE(flying(), before);
    // Uses up the remaining axes. A tap at 0.27 of the height is just below the quarter that
    // ignores taps: 216 down in a field 800 high, where the limit is 200.
    while (!sara.sees("loosePanel")) {
        sara.tapAt(QPoint(area.center().x(), area.top() + area.height() * 0.27));
        world.advance(1200ms);
    }
    sara.shot("axe-lost");
    // Escape must not dismiss the lost round; it only reminds the player to submit the score.
    sara.press(Qt::Key_Escape);
    sara.waitForToast("دکمه‌ی «ثبت امتیاز» را بزنید");
    EXPECT_TRUE(sara.sees("loosePanel"));
    const int score = sara.text("scoreLoseText/value").toInt();
    EXPECT_GE(score, 3);
    EXPECT_EQ(sara.profile().bestScoreAxeGame, score);

    sara.tap("submitButton");
    sara.waitFor("axeStartButton");
    // The board shows what the server holds, so it is opened once the score has arrived there.
    world.waitFor([&] { return world.server.db().value("SELECT count(*) FROM scores WHERE game = 2") != 0; });
    sara.tap("leaderboardButton");
    EXPECT_EQ(sara.text("RowMe/score").toInt(), score);
    EXPECT_EQ(sara.text("rank1/name"), "سارا");
    EXPECT_EQ(missionProgress(sara, core::MissionId::AxeScore), score);
    sara.shot("axe-board");
}

TEST_F(AxeJourney, ALeftRoundIsForfeitAndARoundNeedsTwoCoins)
{
    // Five coins pay for two rounds and leave one, too few for a third. The booster starts at the
    // server's current time so that it is in force during the test.
    Player &sara = addPlayer([&](core::DataKeeper &state) {
        state.Profile.coin = 5;
        state.Profile.bestScoreAxeGame = 40;
        state.Profile.TypeBooster = 24;
        state.TimeBooster = QString::fromStdString(wire::formatTime(world.server.clock().localTime()));
    });
    // Starts a round and plays until the first points, so that there is something to forfeit or to
    // double.
    const auto scoreOnce = [&] {
        sara.tap("axeStartButton");
        while (sara.text("scoreText/value").toInt() == 0) {
            if (aimAtScoreTarget(sara))
                world.advance(600ms);
        }
        return sara.text("scoreText/value").toInt();
    };
    sara.tap("axeButton");
    EXPECT_FALSE(sara.sees("HelpPanel"));
    scoreOnce();

    // Leaving takes the round with it: nothing is posted, and the next opening starts afresh.
    sara.tap(QString(menu::screens::axeGame) + "/backButton");
    sara.waitUntilGone(menu::screens::axeGame);
    sara.tap("axeButton");
    sara.waitFor("axeStartButton");
    EXPECT_EQ(sara.text("scoreText/value"), "0");
    EXPECT_EQ(sara.profile().coin, 3);

    // The score is taken before the remaining axes are thrown away, so the doubled figure below
    // holds only if those throws hit nothing.
    const int score = scoreOnce();
    const QQuickItem &field = sara.waitFor("field");
    const QRectF area = field.mapRectToScene(field.boundingRect());
    while (!sara.sees("loosePanel")) {
        sara.tapAt(QPoint(area.center().x(), area.top() + area.height() * 0.27));
        world.advance(1200ms);
    }
    // The booster doubles the final score, and the doubled value is also the one the server
    // stores.
    EXPECT_EQ(sara.text("scoreLoseText/value").toInt(), 2 * score);
    EXPECT_EQ(sara.profile().bestScoreAxeGame, 40);
    sara.tap("submitButton");
    // Exactly one row: the abandoned round must not have been posted as well.
    world.waitFor([&] { return world.server.db().value("SELECT count(*) FROM scores WHERE game = 2") == 1; });
    EXPECT_EQ(world.server.db().value("SELECT score FROM scores WHERE game = 2"), 2 * score);

    sara.tap("axeStartButton");
    sara.waitForToast("سکه کافی نداری");
    sara.waitFor(menu::screens::offers);
    EXPECT_EQ(sara.profile().coin, 1);

    // With the server down, opening the game shows the connection notice and closes the screen
    // again.
    world.server.stop();
    sara.tap(QString(menu::screens::offers) + "/closeButton");
    sara.tap(QString(menu::screens::axeGame) + "/backButton");
    sara.waitUntilGone(menu::screens::axeGame);
    sara.tap("axeButton");
    sara.waitForToast(core::messages::waitForConnection);
    sara.waitUntilGone(menu::screens::axeGame);
}

TEST_F(AxeJourney, PastMidnightTheCountdownKeepsItsLastSecondAndTheRoundCountsForItsDay)
{
    Player &sara = addPlayer([](core::DataKeeper &state) { state.Profile.bestScoreAxeGame = 10; });
    // The opening reads the time a moment later, at 23:59:57 or 23:59:58.
    const wire::Time now = world.server.clock().localTime();
    // Midnight at the start of today plus 24 hours less 3 seconds is 23:59:57. If it is 10:00:00
    // now, the clock moves on by 13:59:57.1.
    const wire::Time lastButTwo = std::chrono::floor<std::chrono::days>(now) + 24h - 3s;
    world.server.clock().advance(lastButTwo + 100ms - now);

    sara.tap("axeButton");
    sara.tap("axeStartButton");
    // Four seconds from about 23:59:57 cross midnight, yet the countdown must stay at one second
    // and the round must go on.
    world.advance(4s);
    EXPECT_TRUE(sara.seesText("⏰ 00:00:01"));
    EXPECT_FALSE(sara.sees("loosePanel") || sara.sees("axeStartButton"));

    while (sara.text("scoreText/value").toInt() == 0) {
        if (aimAtScoreTarget(sara))
            world.advance(600ms);
    }
    const QQuickItem &field = sara.waitFor("field");
    const QRectF area = field.mapRectToScene(field.boundingRect());
    while (!sara.sees("loosePanel")) {
        sara.tapAt(QPoint(area.center().x(), area.top() + area.height() * 0.27));
        world.advance(1200ms);
    }
    sara.tap("submitButton");
    world.waitFor([&] { return world.server.db().value("SELECT count(*) FROM scores WHERE game = 2") == 1; });
    // The score is posted after midnight but belongs to the day on which the round was started.
    EXPECT_EQ(world.server.db().value("SELECT day FROM scores WHERE game = 2"), wire::formatDate(lastButTwo));
}

} // namespace

} // namespace test
