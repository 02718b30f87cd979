/*
 * Runs the shooter frame by frame and checks its rules, from upgrades and stored values to
 * bullets, items, weapons and sound volumes. Most cases use a fixture whose managers share one
 * store in a temporary folder, so what one object writes can be read back by a fresh one. A game
 * is built, then prepared, then set playing, and after that time passes only through explicit
 * steps of a sixtieth of a second. The last case lets a bot play whole runs to measure how long
 * they last.
 */
#include "minigames/shooter/characters.h"
#include "minigames/shooter/field.h"
#include "minigames/shooter/progress.h"
#include "minigames/shooter/soundmanager.h"
#include "platform/device/preferences.h"
#include "platform/random.h"
#include "support/shooterbot.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace minigames;
using namespace std::chrono_literals;

namespace test {

namespace {

/// A square cannon four units wide.
const std::vector<Vec> square{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};

// Owns the store, the managers and at most one game at a time. The order of the members matters:
// each is built from those above it, and as destruction runs backwards, the game goes before the
// managers it works with and the folder goes last.
class Shooter : public testing::Test
{
protected:
    // Replaces the game of an earlier call, while the managers, the random source and the recorded
    // states and sounds carry on. A test that builds several games therefore sees purse and stock
    // add up, and its draws differ from game to game.
    GameManagerdrenvo &newGame(GameSettings settings = {})
    {
        game = std::make_unique<GameManagerdrenvo>(GameManagerdrenvo::Managers{data, coins, score, items},
                                                   random, square, std::move(settings));
        // The callbacks are set before PrepareGame, so that the Prepare state is recorded as the
        // first entry.
        game->GameStateChanged = [this](GameState state) { states.push_back(state); };
        game->soundRequested = [this](Sound sound) { sounds.push_back(sound); };
        // The score manager outlives a game, so points of the previous one have to be cleared
        // here.
        score.Reset();
        game->PrepareGame();
        return *game;
    }

    /// A game in play, with its cannon's bullets kept out of the way. Only coins fall, which touch no ball.
    GameManagerdrenvo &quietGame(GameSettings settings = {})
    {
        // These values overwrite what the caller passed; the other settings are kept.
        settings.coinFequency = 1;
        settings.startPosition = {-8, -20};
        settings.centerGun = {0, -100};
        settings.sideGun = {0, -100};
        GameManagerdrenvo &quiet = newGame(settings);
        quiet.PlayingGame();
        return quiet;
    }

    void steps(int count)
    {
        for (int i = 0; i < count; ++i)
            game->step();
    }

    // The list also holds bullets that are not in flight, so its size says nothing about how many
    // are flying.
    int activeBullets() const
    {
        return int(std::ranges::count_if(game->bullets(), [](const auto &bullet) { return bullet.active; }));
    }

    QTemporaryDir directory;
    platform::Preferences preferences{directory.path()};
    // A fixed seed makes the draws of a test the same in each run.
    platform::Random random{7};
    DataController data{preferences};
    CoinManagerdrenvo coins{preferences};
    ScoreManagerdrenvo score{preferences};
    ItemsManager items{preferences};
    std::unique_ptr<GameManagerdrenvo> game;
    std::vector<GameState> states;
    std::vector<Sound> sounds;
};

TEST_F(Shooter, LevelsMakeTheCannonFaster)
{
    // Each level takes 0.0018 s off a wait of 0.12 s and adds 0.8 to a speed of 40. Level 1 gives
    // 0.1182 and 40.8, level 10 gives 0.102 and 48.
    EXPECT_FLOAT_EQ(data.GetShootingWaitTime(), 0.1182f);
    EXPECT_FLOAT_EQ(data.GetBulletSpeed(), 40.8f);
    preferences.setNumber("SS_LEVEL_KEY", 10);
    preferences.setNumber("BP_LEVEL_KEY", 10);
    EXPECT_NEAR(data.GetShootingWaitTime(), 0.102, 1e-5);
    EXPECT_NEAR(data.GetBulletSpeed(), 48, 1e-4);
    // The argument is a number of levels to add: 10 + 40 = 50, where the wait is 0.12 - 50 *
    // 0.0018 = 0.03 and the speed is 40 + 50 * 0.8 = 80.
    data.Increase_SS_Level(40);
    data.Increase_BP_Level(40);
    EXPECT_NEAR(data.GetShootingWaitTime(), 0.03, 1e-5);
    EXPECT_NEAR(data.GetBulletSpeed(), 80, 1e-3);

    // The price doubles, and stays exact where a 32-bit number would have wrapped.
    const std::pair<int, qint64> prices[]{{1, 5}, {2, 10}, {3, 20}, {30, 2'684'354'560}, {50, 5LL << 49}};
    for (const auto &[level, price] : prices)
        EXPECT_EQ(upgradePrice(level), price) << level;
}

TEST_F(Shooter, KeepsPurseBestScoreAndStockUnderTheirOwnKeys)
{
    // This key differs from the real one only in case, and its value must not be taken for the
    // best score.
    preferences.setNumber("bestScore", 99);
    score.Reset();
    EXPECT_EQ(score.BestScore, 0);

    score.AddScore(1);
    EXPECT_TRUE(score.HasNewBestScore);
    // The score is flushed before the store is read, here and again before a second manager reads
    // the best score.
    score.flush();
    EXPECT_EQ(preferences.number("BESTSCORE"), 1);
    // Reset clears the score but keeps the best of 1, so the next point only equals it and the one
    // after that beats it.
    score.Reset();
    score.AddScore(1);
    EXPECT_FALSE(score.HasNewBestScore) << "a score that equals the best is no new best";
    score.AddScore(1);
    score.flush();
    EXPECT_EQ(ScoreManagerdrenvo(preferences).BestScore, 2);

    coins.AddCoins(3);
    coins.RemoveCoins(1);
    // The second argument is a starting sum for an empty store. Here the stored 3 - 1 = 2 wins
    // over 50; below, with nothing stored, 50 is used.
    EXPECT_EQ(CoinManagerdrenvo(preferences, 50).Coins(), 2);
    QTemporaryDir empty;
    platform::Preferences none(empty.path());
    EXPECT_EQ(CoinManagerdrenvo(none, 50).Coins(), 50);

    EXPECT_EQ(std::tuple(items.Missiles(), items.Bombs(), items.Lasers()), std::tuple(1, 1, 1));
    items.AddBomb(-1);
    // The first manager gave one of each, and the bomb was then used up. A new manager must tell a
    // stored 0 from no value at all, or the stock would refill at each start.
    EXPECT_EQ(ItemsManager(preferences).Bombs(), 0) << "a second start gives nothing more";
}

TEST_F(Shooter, SellsCharactersAndKeepsTheChoiceInTheList)
{
    CharacterManager characters(preferences, {{.characterName = "Robot", .isFree = true},
                                              {.characterName = "Frog", .characterPrice = 5}});
    // The name is turned into capitals, and in that form it is also the key under which the
    // purchase is stored.
    EXPECT_EQ(characters.characters()[1].characterName, "FROG");
    coins.AddCoins(4);
    // Four coins do not reach the price of 5, so the sale is refused and the coins stay for the
    // next try.
    EXPECT_FALSE(characters.Unlock(1, coins));
    coins.AddCoins(1);
    EXPECT_TRUE(characters.Unlock(1, coins)) << "a price equal to the coins is paid";
    EXPECT_EQ(coins.Coins(), 0);
    // The character is owned by now, so this succeeds with an empty purse and charges nothing.
    EXPECT_TRUE(characters.Unlock(1, coins));
    EXPECT_EQ(preferences.number("FROG"), 1);

    // An index outside the list is brought to its nearest end: of two characters, 7 selects the
    // last one and -3 the first.
    for (const auto &[stored, chosen] : {std::pair{1, 1}, {7, 1}, {-3, 0}}) {
        characters.setSelectedIndex(stored);
        EXPECT_EQ(characters.SelectedIndex(), chosen) << stored;
    }

    // Points are taken relative to (100, 100) and y keeps its direction, so (110.5, 100) becomes
    // (10.5, 0) and (100, 90) becomes (0, -10). A decimal part must survive.
    EXPECT_THAT(outlineFromSvg(R"(<svg><polygon points="100,90 110.5,100 90,110" fill="#000"/></svg>)"),
                testing::ElementsAre(Vec{0, -10}, Vec{10.5f, 0}, Vec{-10, 10}));
}

TEST_F(Shooter, TheCarouselFollowsTheFingerAndSnaps)
{
    // The start index 9 is past the four characters and becomes 3. The chosen one stands at x = 0,
    // enlarged and in front, with its neighbours 10 units apart.
    Carousel row(4, 9);
    EXPECT_EQ(row.currentCharacter(), 3);
    EXPECT_FLOAT_EQ(row.places()[3].scale, 1.5f);
    EXPECT_FLOAT_EQ(row.places()[3].z, 2);
    EXPECT_FLOAT_EQ(row.places()[2].x, -10);

    // A sample in the same instant as the press gives no speed: it is skipped, not divided by.
    row.press(500, 1);
    row.hold(900, 1, 1 / 60.0f);
    EXPECT_FLOAT_EQ(row.places()[3].x, 0);
    // The press is still the point of reference, so the finger has moved 400 in one frame and the
    // row moves 10, a whole slot. That puts character 2 in the middle.
    row.hold(900, 1 + 1 / 60.0, 1 / 60.0f);
    EXPECT_NEAR(row.places()[3].x, 10, 1e-3) << "the row follows a finger moving right";
    EXPECT_TRUE(row.release());
    EXPECT_EQ(row.currentCharacter(), 2);

    row.press(0, 2);
    row.hold(40, 2 + 1 / 60.0, 1 / 60.0f);
    // A finger movement of 40 is a tenth of the one above, so the row moves 1. Being 1 off the
    // middle costs 0.1 of scale, 1.5 to 1.4.
    EXPECT_NEAR(row.places()[2].x, 1, 1e-3);
    EXPECT_NEAR(row.places()[2].scale, 1.4, 1e-3);
    EXPECT_TRUE(row.release());
    for (int frame = 0; frame < 19; ++frame)
        row.step(1 / 60.0f);
    EXPECT_FALSE(row.isSnapping()) << "a snap of a fifth of a slot takes a fifth of the time";
    EXPECT_NEAR(row.places()[2].x, 0, 1e-4);
    EXPECT_NEAR(row.places()[2].scale, 1.5, 1e-3);
    EXPECT_NEAR(row.places()[2].z, 2, 1e-3);
    EXPECT_NEAR(row.places()[3].scale, 1, 1e-3) << "a whole slot away is back to its base size";

    row.press(100, 5);
    EXPECT_FALSE(row.release()) << "a tap is no swipe";
}

TEST_F(Shooter, SpawnsWithoutOverlapAndAnnouncesStates)
{
    newGame();
    EXPECT_THAT(states, testing::ElementsAre(GameState::Prepare));
    game->PlayingGame();
    // Ten seconds of play are checked frame by frame, because an overlap could arise at a spawn
    // and be gone again later.
    for (int frame = 0; frame < 600; ++frame) {
        game->step();
        const auto &balls = game->balls();
        for (std::size_t i = 0; i < balls.size(); ++i) {
            for (std::size_t j = i + 1; j < balls.size(); ++j) {
                // The list also holds balls that are not in play, whose positions mean nothing
                // here, so a pair counts only if both are active and falling.
                if (balls[i].falling && balls[j].falling && balls[i].active && balls[j].active) {
                    ASSERT_FALSE(circlesOverlap(balls[i].position, game->radiusOf(balls[i]),
                                                balls[j].position, game->radiusOf(balls[j])))
                        << frame;
                }
            }
        }
    }
    EXPECT_GT(std::ranges::count_if(game->balls(), [](const auto &ball) { return ball.IsVisible; }), 3);
}

TEST_F(Shooter, BulletsCountBallsDownAndBurstThem)
{
    GameManagerdrenvo &field = quietGame();
    // Fires straight up and waits 40 steps after each shot. At 40.8 units a second a bullet covers
    // about 27 units in that time, so it has arrived before the next one leaves.
    const auto shoot = [&](Vec from, int count) {
        for (int i = 0; i < count; ++i) {
            field.FireBullet(from, {0, 1});
            steps(40);
        }
    };
    BallControllerdrenvo &one = field.placeBall({-8, 0}, 1, 1);
    shoot({-8, -10}, 1);
    EXPECT_FALSE(one.active);
    EXPECT_EQ(score.Score, 0) << "the hit that bursts a ball scores nothing";

    BallControllerdrenvo &five = field.placeBall({8, 5}, 1, 5);
    // Four hits take the number from 5 to 1 for a point each. The ball is then at its smallest
    // size, and the fifth hit bursts it without a point.
    shoot({8, -10}, 4);
    EXPECT_EQ(score.Score, 4);
    EXPECT_EQ(five.numberText, 1);
    EXPECT_FLOAT_EQ(five.scale, field.settings().minBallScale);
    shoot({8, -10}, 1);
    EXPECT_FALSE(five.active);
    EXPECT_EQ(score.Score, 4);

    // Above the screen a ball is not yet there to be hit.
    BallControllerdrenvo &high = field.placeBall({0, 27.5f}, 1, 3);
    field.FireBullet({0, 20}, {0, 1});
    field.step();
    EXPECT_EQ(high.numberText, 3);
    // One hit on the first ball and five on the second make six. The shot under the high ball must
    // not add a seventh.
    EXPECT_EQ(std::ranges::count(sounds, Sound::bulletExplore), 6);
}

TEST_F(Shooter, AFastBulletHitsABallThatItWouldStepOver)
{
    // At level 50 the speed is 80, which is 80 / 60 = 1.33 units a step. From -10 the bullet lands
    // at -8.67 and then at -7.33, so a test of end points alone would miss the ball at -8.
    preferences.setNumber("BP_LEVEL_KEY", 50);
    GameSettings small;
    small.ballRadius = 0.2f;
    small.minBallScale = 0.1f;
    GameManagerdrenvo &field = quietGame(small);
    // Steps of 1.33 land 0.67 before and after it, out of reach of both.
    BallControllerdrenvo &ball = field.placeBall({0, -8}, 1, 3);
    ball.IsVisible = true;
    // The ball has to stay at -8, or the distances worked out above would no longer hold.
    ball.fallingSpeed = 0;
    field.FireBullet({0, -10}, {0, 1});
    steps(3);
    EXPECT_EQ(ball.numberText, 2);
}

TEST_F(Shooter, FallsFasterWhileTheScoreRestsOnAStep)
{
    GameSettings slow;
    slow.originalBallFallingSpeed = 1.5f;
    slow.scoreToIncreaseBallFallingSpeed = 500;
    GameManagerdrenvo &field = quietGame(slow);
    steps(10);
    EXPECT_FLOAT_EQ(field.currentBallFallingSpeed(), 1.5f) << "a score of 0 is no step";
    // The score is set directly and stays on 500, so the speed rises on every step and not just
    // once. Ten steps add 10, from 1.5 to 11.5; ten more would give 21.5, but the speed stops at
    // 15.
    score.Score = 500;
    steps(10);
    EXPECT_FLOAT_EQ(field.currentBallFallingSpeed(), 11.5f);
    steps(10);
    EXPECT_FLOAT_EQ(field.currentBallFallingSpeed(), 15);
}

TEST_F(Shooter, ARunEndsOnceABallHasPassedTheBottom)
{
    GameManagerdrenvo &field = quietGame();
    // The balls are placed at scale 0.625, and their real radius shrinks with it.
    const float radius = field.settings().ballRadius * 0.625f;
    // Its top must come below the cannon's lowest place; the end follows a frame after it is seen.
    for (const float x : {-6.0f, 6.0f})
        field.placeBall({x, field.settings().limitBottom - 2 * radius + 0.01f}, 0.625f, 2);
    // The balls start just above the line, so after two steps the run still goes on and the third
    // step ends it.
    steps(2);
    EXPECT_EQ(field.gameState(), GameState::Playing);
    field.step();
    EXPECT_EQ(field.gameState(), GameState::GameOver);
    // Two balls go down from the same height, yet the end of the run is announced once.
    EXPECT_THAT(states, testing::ElementsAre(GameState::Prepare, GameState::Playing, GameState::GameOver));
    EXPECT_EQ(std::ranges::count(sounds, Sound::gameOver), 2);
    EXPECT_EQ(field.player().playerState, PlayerState::Die);
    EXPECT_EQ(activeBullets(), 0);
}

TEST_F(Shooter, TheCannonCollectsWhatItTouches)
{
    GameManagerdrenvo &field = quietGame();
    const Vec cannon = field.player().position;
    // A collected coin stays active while it flies to this point, here up and to the right of the
    // cannon.
    field.coinTarget = {8, 22};
    ItemController &coin = field.placeItem(ItemType::COIN, cannon);
    field.step();
    EXPECT_EQ(coins.Coins(), 1);
    steps(30);
    EXPECT_EQ(coins.Coins(), 1) << "a coin flying off over the cannon pays once";
    // With the first step and the 30 after it, this makes 64 steps, by which time the coin has
    // arrived and is released.
    steps(33);
    EXPECT_FALSE(coin.active);

    for (const ItemType type : {ItemType::MISSILE, ItemType::BOMB, ItemType::LASER})
        field.placeItem(type, cannon);
    field.step();
    // The stock began with one of each, and each item picked up adds one.
    EXPECT_EQ(std::tuple(items.Missiles(), items.Bombs(), items.Lasers()), std::tuple(2, 2, 2));

    // The cannon stands at x = -8, sixteen units away, so this item falls out of the field
    // uncollected and must be released without adding to the stock.
    ItemController &lost = field.placeItem(ItemType::MISSILE, {8, -20});
    steps(200);
    EXPECT_FALSE(lost.active);
    EXPECT_EQ(items.Missiles(), 2);
}

TEST_F(Shooter, HiddenGunsAddBarrelsForAWhile)
{
    int triples = 0;
    constexpr int trials = 300;
    // Each trial is one draw between two and three barrels. Only the first trial goes on to
    // measure how long they last, which keeps the other 299 short.
    for (int trial = 0; trial < trials; ++trial) {
        GameManagerdrenvo &field = quietGame();
        field.placeItem(ItemType::HIDDEN_GUNS, field.player().position);
        field.step();
        const int guns = field.player().gunCount;
        ASSERT_TRUE(guns == 2 || guns == 3);
        triples += guns == 3;
        if (trial > 0)
            continue;
        // Another while they fire changes nothing, and does not make them last longer.
        steps(60);
        field.placeItem(ItemType::HIDDEN_GUNS, field.player().position);
        const int seconds = guns == 3 ? 5 : 10;
        // The steps so far are 1 + 60, so this brings the total to one short of the full time: 599
        // for two barrels, 299 for three. The two steps below then pass the end. Had the second
        // item restarted the clock, the barrels would still be there.
        steps(seconds * 60 - 62);
        EXPECT_EQ(field.player().gunCount, guns);
        steps(2);
        EXPECT_EQ(field.player().gunCount, 1);
        EXPECT_EQ(field.guns().size(), 1);
    }
    // Three barrels are expected in a fifth of the draws. Over 300 trials the standard deviation
    // is about 0.023, so the tolerance is three of them.
    EXPECT_NEAR(double(triples) / trials, 0.2, 0.07);
}

TEST_F(Shooter, WeaponsLaunchFromStockOneAtATime)
{
    GameManagerdrenvo &field = quietGame();
    // Takes away the single laser that the stock starts with.
    items.AddLaser(-1);
    field.CreateLaser({0, -10});
    EXPECT_FALSE(field.laser().active) << "with none in stock";

    field.CreateMissile({0, -10});
    field.CreateMissile({0, -10});
    EXPECT_TRUE(field.missile().active);
    EXPECT_EQ(items.Missiles(), 0) << "a second launch while one flies takes nothing";
    BallControllerdrenvo &ball = field.placeBall({0, 0}, 1, 6);
    ball.IsVisible = true;
    steps(30);
    EXPECT_FALSE(ball.active) << "a missile bursts a ball whatever its number";
    // Once the missile has left the field it is free again, 90 steps after its launch.
    steps(60);
    EXPECT_FALSE(field.missile().active);

    field.CreateBomb({0, -10});
    field.step();
    std::vector<float> speeds;
    for (const BulletController &bullet : field.bullets()) {
        // The cannon's own bullets start far below, so the height separates them from those of the
        // bomb.
        if (bullet.active && bullet.position.y > -15)
            speeds.push_back(bullet.movingDirection.length() * bullet.movingSpeed);
    }
    ASSERT_EQ(speeds.size(), 7);
    // The speed includes the length of the direction, which is not brought to 1. A diagonal such
    // as {1, 1} is therefore faster than {0, 1} by the square root of 2.
    EXPECT_FLOAT_EQ(*std::ranges::max_element(speeds), std::sqrt(2.0f) * *std::ranges::min_element(speeds));
}

TEST_F(Shooter, TheFingerDragsTheCannonDuringARunOnly)
{
    GameSettings settings;
    settings.startPosition = {-8, -16};
    GameManagerdrenvo &field = newGame(settings);
    const Vec start = field.player().position;
    // Before the run is set playing, a drag must leave the cannon where it is.
    field.press({-5, 0});
    field.move({5, 3});
    field.step();
    EXPECT_EQ(field.player().position, start);
    field.release();

    field.PlayingGame();
    field.press({-5, 0});
    field.move({5, 3});
    field.step();
    EXPECT_EQ(field.player().position, (start + Vec{10, 3})) << "across the middle by the whole distance";

    // The limit is tested before a step, which may carry the cannon past it once.
    field.move({30, 3});
    field.step();
    field.move({40, 3});
    field.step();
    // The finger at 30 is 35 to the right of the press at -5, and that move is still carried out
    // in full. The next one, to 40, finds the cannon past the limit and adds nothing.
    EXPECT_FLOAT_EQ(field.player().position.x, start.x + 35);
}

TEST(ShooterSound, PlaysAtMostSevenCopiesOfASound)
{
    SoundLimiter limiter;
    std::vector<double> volumes;
    // All eight copies are asked for in the same instant. The nth gets a volume of 1/n, and the
    // eighth gets 0, which means that it is not played.
    for (int copy = 0; copy < 8; ++copy)
        volumes.push_back(limiter.request(1000ms, 100ms));
    EXPECT_THAT(volumes, testing::ElementsAre(1, 1 / 2.0, 1 / 3.0, 1 / 4.0, 1 / 5.0, 1 / 6.0, 1 / 7.0, 0));
    EXPECT_EQ(limiter.request(1069ms, 100ms), 0);
    // The seven copies of 100 ms count until 1000 + 70 = 1070, then all drop out together, so the
    // volume starts again at 1.
    EXPECT_EQ(limiter.request(1070ms, 100ms), 1) << "a copy counts for 0.7 of its length";
}

/// A fair bot's first runs last about a minute, and upgrades make them clearly longer.
TEST_F(Shooter, AFirstRunLastsAboutAMinute)
{
    // Plays one run for each of 15 seeds and returns the middle length, so a few very short or
    // long runs do not shift the result. Each run has a store of its own, as coins and stock would
    // otherwise pass from one to the next.
    const auto medianRun = [&](int level) {
        std::vector<double> seconds;
        for (std::uint32_t seed = 1; seed <= 15; ++seed) {
            QTemporaryDir fresh;
            platform::Preferences stored(fresh.path());
            stored.setNumber("SS_LEVEL_KEY", level);
            stored.setNumber("BP_LEVEL_KEY", level);
            DataController levels(stored);
            CoinManagerdrenvo purse(stored);
            ScoreManagerdrenvo scores(stored);
            ItemsManager stock(stored);
            platform::Random draws(seed);
            GameManagerdrenvo run({levels, purse, scores, stock}, draws, square);
            run.PrepareGame();
            run.PlayingGame();
            ShooterBot bot(run);
            int frames = 0;
            // The bot's step also advances the game. The limit of 18000 frames, five minutes,
            // keeps a run that never ends from hanging the test.
            while (run.gameState() == GameState::Playing && frames < 5 * 60 * 60) {
                bot.step();
                ++frames;
            }
            seconds.push_back(frames / 60.0);
        }
        std::ranges::sort(seconds);
        return seconds[seconds.size() / 2];
    };
    const double first = medianRun(1);
    const double upgraded = medianRun(10);
    std::printf("A bot's median run: %.0f s at first, %.0f s with both upgrades at level 10\n", first,
                upgraded);
    EXPECT_GT(first, 45);
    EXPECT_LT(first, 90);
    // A first median of 60 s, for example, would ask for more than 72 s with the upgrades.
    EXPECT_GT(upgraded, first * 1.2);
}

} // namespace

} // namespace test
