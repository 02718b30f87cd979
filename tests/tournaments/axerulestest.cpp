/*
 * Checks the rules of the axe game against a small table made for the purpose. The field tests
 * play whole throws in steps of a sixtieth of a second: they place a target, throw, let time run
 * and then look at the round's counters and the collected events. The other tests take the round's
 * counters, the spawner's draws and the path geometry on their own. The random generators have
 * fixed seeds, so a run can be repeated.
 */
#include "platform/random.h"
#include "tournaments/axe/axegame.h"

#include <gmock/gmock.h>

using namespace tournaments::axe;

namespace test {

namespace {

constexpr double step = 1.0 / 60;

/// One kind of each sort of hit, in the order of ShatterType, then wood and the mouse.
AxeTable smallTable()
{
    AxeTable table{.MaxTime = 60, .lanes = {0.5}};
    const auto kind = [&](ShatterType type, const char *tag) {
        table.shatters.append(
            {.name = tag, .type = int(type), .tag = tag, .looks = {"look"}, .icon = "icon"});
        // The pointer holds only until the next append, which may move the items, so callers
        // finish with it before they add another kind.
        return &table.shatters.back();
    };
    kind(ShatterType::score, "Target")->chance = 1;
    kind(ShatterType::coin, "CoinShatter");
    kind(ShatterType::plus, "PlusShatter");
    kind(ShatterType::boomb, "Danger")->danger = true;
    kind(ShatterType::time, "Timer");
    kind(ShatterType::axe, "AxeShatter");
    ShatterData *boss = kind(ShatterType::boss, "Boss");
    boss->health = 3;
    boss->damage = 1;
    boss->radius = 1.1;
    kind(ShatterType::score, "Wood");
    kind(ShatterType::score, "Wood")->mouse = true;
    return table;
}

// The values are indexes into the shatters of smallTable(), so both must keep the same order. Wood
// and Mouse, 7 and 8, share the type `score` with the first entry and differ from it by tag.
enum Kind { Score, Coin, Plus, Danger, Time, AxeKind, Boss, Wood, Mouse };

// Holds one game for a whole test. begin() starts a new round but leaves `events` as it is, so a
// test that starts several rounds either clears the events or counts across them.
class AxeField : public testing::Test
{
protected:
    AxeField()
    {
        game.setFieldHeight(14);
        begin();
    }

    /// A round without the spawner, which would get in the way.
    void begin()
    {
        game.clear();
        game.round.restdata();
        game.start();
        // This comes after start(), and the spawner then stays idle until a test calls
        // spawner.start().
        game.spawner.resetdata();
    }

    /// A target standing still in the middle of the field.
    Shatter &standing(Kind kind, Point at = middle)
    {
        // Start and end are the same point, and the travel time of 1000 s outlasts every test.
        Shatter &shatter = game.spawn(kind, at, at, false, 1000);
        return shatter;
    }

    void run(double seconds)
    {
        // Rounding can leave a sliver of `left` and so cause one step more. Checks on the time
        // need a tolerance above 1/60 s, such as the 0.05 used below.
        for (double left = seconds; left > 0; left -= step) {
            game.step(step);
            for (const AxeEvent &event : game.takeEvents())
                events.push_back(event);
        }
    }

    int count(AxeEvent::Type type) const { return int(std::ranges::count(events, type, &AxeEvent::type)); }

    // Half of the 7.8 that the crossing targets travel, and half of the field's height of 14.
    static constexpr Point middle{3.9, 7};

    // The table and the generator are declared before the game because it is built from both.
    const AxeTable table = smallTable();
    platform::Random random{7};
    AxeGame game{table, random};
    std::vector<AxeEvent> events;
};

TEST_F(AxeField, EachKindOfTargetDoesItsOwnThing)
{
    // `time` is what the clock would show if the second that run() plays did not count; the check
    // takes that second off.
    struct Case {
        Kind kind;
        int score, coin, plus, axes;
        double time;
        bool remains;
        const char *sound;
    };
    for (const Case &hit :
         {Case{Score, 1, 0, 0, 2, 30, true, "axe_target_"}, Case{Coin, 0, 1, 0, 2, 30, true, "axe_coin"},
          Case{Plus, 0, 0, 1, 2, 30, true, "axe_target_"}, Case{Danger, 0, 0, 0, 2, 10, true, "axe_danger_"},
          Case{Time, 0, 0, 0, 2, 40, true, "axe_target_"}, Case{AxeKind, 0, 0, 0, 3, 30, true, "axe_target_"},
          Case{Wood, 0, 0, 0, 2, 30, false, "axe_wood_"}, Case{Mouse, 0, 0, 0, 2, 30, false, "axe_wood_"}}) {
        SCOPED_TRACE(hit.kind);
        begin();
        // Two axes and about 30 s leave room below the limits of 3 and 60, so that a gained axe or
        // added time can show. The row for Score also shows that a throw that hits costs no axe.
        game.round.AxeCounter = 2;
        game.round.TimeCounter = 30 + step;
        events.clear();
        standing(hit.kind);
        game.throwAt(middle);
        run(1);

        EXPECT_EQ(game.round.Score, hit.score);
        EXPECT_EQ(game.round.Coin, hit.coin);
        EXPECT_EQ(game.round.Plus, hit.plus);
        EXPECT_EQ(game.round.AxeCounter, hit.axes);
        // Danger takes 20 s and Timer adds 10, so after the second played about 9 s and 39 s are
        // left.
        EXPECT_NEAR(game.round.TimeCounter, hit.time - 1 + step, 0.05);
        // Wood and the mouse leave the field when hit, while the other kinds stay as burst targets
        // with the axe stuck in them.
        ASSERT_EQ(game.shatters().size(), hit.remains ? 1u : 0u);
        if (hit.remains) {
            EXPECT_TRUE(game.shatters()[0].burst);
            EXPECT_EQ(game.shatters()[0].iconShown, hit.kind == Score || hit.kind == Danger);
            EXPECT_EQ(game.axes().at(0).state, Axe::State::Stuck);
            EXPECT_EQ(game.pieces().size(), 4u);
        }
        EXPECT_EQ(count(AxeEvent::MouseCaught), hit.kind == Mouse ? 1 : 0);
        // Besides the throw, each kind of hit has its own sound.
        std::vector<QString> sounds;
        for (const AxeEvent &event : events) {
            if (event.type == AxeEvent::Sound && event.name != "axe_throw")
                sounds.push_back(event.name);
        }
        ASSERT_FALSE(sounds.empty());
        // Only the start of the name is compared, so names that go on after the underscore pass
        // too.
        EXPECT_TRUE(sounds.front().startsWith(hit.sound)) << sounds.front().toStdString();
    }
}

TEST_F(AxeField, ThreeScoringHitsInARowMakeTheNextAxesRageAxes)
{
    for (int hit = 0; hit < 5; ++hit) {
        standing(Score);
        game.throwAt(middle);
        run(1);
    }
    // The first three hits pay 1 each and the next two pay 5 each, 13 in all.
    EXPECT_EQ(game.round.Score, 1 + 1 + 1 + 5 + 5);

    standing(Danger);
    game.throwAt(middle);
    run(1);
    standing(Score);
    game.throwAt(middle);
    run(1);
    // The danger scores nothing and ends the row, so the next hit pays 1 again instead of 5: 13 +
    // 1 = 14.
    EXPECT_EQ(game.round.Score, 14);
    EXPECT_EQ(game.round.comboCounter, 1);
}

TEST_F(AxeField, ABossTakesThreeAxesAndEachContactCountsOnce)
{
    standing(Boss);
    game.throwAt(middle);
    run(1);
    ASSERT_EQ(game.shatters().size(), 1u);
    // The boss starts with a health of 3 and each axe takes 1.
    EXPECT_EQ(game.shatters()[0].health, 2);
    EXPECT_FALSE(game.shatters()[0].burst);
    EXPECT_EQ(game.axes().at(0).state, Axe::State::Hanging);

    // The axe that hangs in front of the boss stays inside it, which is no new contact.
    run(2);
    EXPECT_EQ(game.shatters()[0].health, 2);

    // Half a unit to either side is still within the boss's radius of 1.1, so both axes hit and
    // bring its health from 2 to 0.
    game.throwAt(middle + Point{0.5, 0});
    run(1);
    game.throwAt(middle - Point{0.5, 0});
    run(1);
    EXPECT_EQ(game.round.Score, 100);
    EXPECT_TRUE(game.shatters()[0].burst);
}

TEST_F(AxeField, AxesHitWhatIsThereWhenTheyArrive)
{
    // Thrown ahead of a target, on its way, the axe meets it; thrown where it just was, it meets the wall.
    game.spawn(Score, {0, 7}, {7.8, 7}, false, 4);
    // The target covers 7.8 units in 4 s, so it passes x = 1.3 about 0.67 s after the throw.
    game.throwAt({1.3, 7});
    run(1.5);
    EXPECT_EQ(game.round.Score, 1);

    game.spawn(Score, {2, 7}, {7.8, 7}, false, 2);
    run(0.1);
    // This target moves at 2.9 units a second. It is already at about 2.29 when the axe is thrown
    // at 2, and further on when the axe lands. The miss costs one of the three axes.
    game.throwAt({2, 7});
    run(1.5);
    EXPECT_EQ(game.round.Score, 1);
    EXPECT_EQ(game.round.AxeCounter, 2);

    // Along a wave too.
    const Shatter &wavy = game.spawn(Score, {0, 7}, {7.8, 7}, true, 4);
    const Point ahead = wavy.path.at(0.3);
    // The target reaches 0.3 of its path after 1.2 s. Running 0.7 s first leaves the axe half a
    // second to get there.
    run(4 * 0.3 - 0.5);
    game.throwAt(ahead);
    run(1);
    EXPECT_EQ(game.round.Score, 2);
}

TEST_F(AxeField, TheRoundEndsOnceAtItsLastAxeOrItsTime)
{
    game.spawner.start();
    // With one axe left the first miss ends the round, and the second axe, thrown before that,
    // must not end it again.
    game.round.AxeCounter = 1;
    game.throwAt({6, 11});
    game.throwAt({2, 11});
    // Single steps stop the loop right at the loss, so the further second would reveal another
    // one.
    while (count(AxeEvent::Lost) == 0)
        run(step);
    run(1);
    EXPECT_EQ(count(AxeEvent::Lost), 1);
    EXPECT_TRUE(game.round.checkLoose);
    EXPECT_TRUE(game.axes().empty() && game.pieces().empty());

    // Behind the lose panel nothing is thrown, but the spawner goes on.
    game.throwAt(middle);
    run(1.5);
    EXPECT_TRUE(game.axes().empty());
    EXPECT_FALSE(game.shatters().empty());

    begin();
    // The round now ends by its clock, as 0.6 s outlasts the 0.5 s left. begin() kept the earlier
    // event, so the count goes from 1 to 2.
    game.round.TimeCounter = 0.5;
    run(0.6);
    EXPECT_EQ(count(AxeEvent::Lost), 2);
}

TEST_F(AxeField, TapsInTheTopQuarterAndWhileCoveredThrowNothing)
{
    // A quarter of 14 is 3.5. A tap at 3.49 throws nothing and one at exactly 3.5 does.
    game.throwAt({3, 14 * 0.25 - 0.01});
    game.step(step);
    EXPECT_TRUE(game.axes().empty());
    game.throwAt({3, 14 * 0.25});
    game.step(step);
    EXPECT_EQ(game.axes().size(), 1u);

    const double left = game.round.TimeCounter;
    game.throwAt({3, 10});
    // The false marks the field as covered: the tap is dropped and the clock stands still, to the
    // exact value.
    game.step(step, false);
    EXPECT_EQ(game.axes().size(), 1u);
    EXPECT_EQ(game.round.TimeCounter, left);
}

TEST(AxeRound, CountersKeepTheirBounds)
{
    AxeRound round{.MaxTime = 60, .TimeCounter = 55, .AxeCounter = 3, .comboCounter = 2, .checkLoose = false};
    // 55 + 10 would be 65, but the time stops at MaxTime.
    round.AddTime(10);
    EXPECT_EQ(round.TimeCounter, 60);
    round.AddAxe();
    EXPECT_EQ(round.AxeCounter, 3);
    round.TimeCounter = 15;
    // There is no lower bound: 15 - 20 stays at -5. Losing time also sets the combo back from 2 to
    // 0.
    round.ReduceTime(20);
    EXPECT_EQ(round.TimeCounter, -5);
    EXPECT_EQ(round.comboCounter, 0);
    // Three axes go to 2, 1 and 0, and only the call that takes the last one returns true.
    EXPECT_FALSE(round.ReduceAxe());
    EXPECT_FALSE(round.ReduceAxe());
    EXPECT_TRUE(round.ReduceAxe());
    // Only the first call reports the loss, which is how a round ends just once.
    EXPECT_TRUE(round.OnLoose());
    EXPECT_FALSE(round.OnLoose());
}

class Spawner : public testing::Test
{
protected:
    // Unlike the field's table this one is not const: tests rewrite it, and do so before they
    // build a spawner from it.
    AxeTable table = smallTable();
    platform::Random random{3};
    AxeRound round{.MaxTime = 60, .TimeCounter = 60, .AxeCounter = 3};
};

TEST_F(Spawner, TargetsSpeedUpWithTheScore)
{
    ShatterSpawner spawner(table.shatters, random);
    EXPECT_EQ(spawner.travelTime(0, 299), 5);
    // The same arguments give 4, then 3, then 3 again. The spawner remembers its earlier calls, so
    // the order of these lines matters.
    for (const double expected : {4, 3, 3})
        EXPECT_EQ(spawner.travelTime(1, 450), expected);
    EXPECT_EQ(spawner.travelTime(2, 700), 3);
    spawner.resetdata();
    EXPECT_EQ(spawner.travelTime(1, 0), 5);
}

TEST_F(Spawner, PathsWaveMostJustBelowEachFifty)
{
    ShatterSpawner spawner(table.shatters, random);
    // Each pair fits 100 less the remainder of the score divided by 50: 149 leaves 49, which gives
    // 51.
    for (const auto &[score, chance] :
         std::vector<std::pair<int, int>>{{49, 51}, {50, 100}, {149, 51}, {0, 100}}) {
        spawner.onScore(score);
        EXPECT_EQ(spawner.pathChance, chance);
    }
}

TEST_F(Spawner, KindsWeighByTheirGrowthAndPickupsAreHeldBack)
{
    table.shatters[0] = {.type = 0, .chance = 10, .chanceGrowthFactor = 2, .chanceGrowthScore = 100};
    table.shatters[1] = {.type = 1, .chance = 14};
    // Cuts the table to the two weighted kinds, so that the pickups appended next get the indexes
    // 2 and 3.
    table.shatters.resize(2);
    table.shatters.append(ShatterData{.type = int(ShatterType::time)});
    table.shatters.append(ShatterData{.type = int(ShatterType::axe)});
    ShatterSpawner spawner(table.shatters, random);

    const auto shareOfFirst = [&](int score) {
        round.Score = score;
        int first = 0;
        // With 4000 draws an even share strays by about 0.008 as its standard deviation, so 0.03
        // leaves ample room. The fixture's round has full time and all its axes, which keeps
        // pickups out of these draws.
        for (int draw = 0; draw < 4000; ++draw)
            first += spawner.GetShatter(round) == 0;
        return first / 4000.0;
    };
    // At 250 the first kind weighs 10 + 2 * 2 = 14, as much as the second.
    EXPECT_NEAR(shareOfFirst(250), 0.5, 0.03);
    // At 4000 it weighs 10 + 2 * 40 = 90 against 14. Growth ends there, as a million points give
    // the same share.
    EXPECT_NEAR(shareOfFirst(4000), 90.0 / 104, 0.03);
    EXPECT_NEAR(shareOfFirst(1'000'000), 90.0 / 104, 0.03);

    // With little time and an axe lost, a pickup comes once the count allows it, and restarts the count.
    round = {.MaxTime = 60, .TimeCounter = 20, .AxeCounter = 2};
    spawner.axeSpawnCount = 0;
    std::set<int> drawn;
    // The test raises the count by hand, so the eight draws see 0 to 7, and all of them must pass
    // over the pickups.
    for (int spawn = 0; spawn < 8; ++spawn, ++spawner.axeSpawnCount)
        drawn.insert(spawner.GetShatter(round));
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));
    int spawns = 0;
    // The count now stands at 8, which lets a pickup through; an index of 2 or more is one.
    while (spawner.GetShatter(round) < 2)
        ++spawns;
    EXPECT_EQ(spawner.axeSpawnCount, 0);
}

TEST_F(Spawner, DrawsEndWhateverTheTable)
{
    table.shatters = {{.type = int(ShatterType::score)}, {.type = int(ShatterType::coin)}};
    ShatterSpawner zero(table.shatters, random);
    // Neither kind was given a chance, and the draw still ends, with the first index.
    EXPECT_EQ(zero.GetShatter(round), 0);

    // Only pickups, held back by their count: the draw gives up rather than hang.
    AxeTable pickups;
    pickups.shatters = {{.type = int(ShatterType::time)}, {.type = int(ShatterType::axe)}};
    ShatterSpawner held(pickups.shatters, random);
    // Little time and a single axe call for both pickups, so that only the count holds them back.
    round.TimeCounter = 10;
    round.AxeCounter = 1;
    EXPECT_EQ(held.GetShatter(round), 0);
}

TEST(ShatterPath, WalksAtASteadyPace)
{
    const ShatterPath straight({{0, 0}, {10, 0}});
    EXPECT_NEAR(straight.at(0.25).x, 2.5, 1e-6);
    const ShatterPath wave({{0, 5}, {4, 3}, {4, 7}, {8, 5}});
    EXPECT_EQ(wave.at(0), (Point{0, 5}));
    // The end is reached by calculation and so gets a tolerance, while the start must match
    // exactly.
    EXPECT_NEAR(distance(wave.at(1), {8, 5}), 0, 1e-6);
    double longest = 0;
    double shortest = 1e9;
    for (int i = 0; i < 100; ++i) {
        // Equal shares of the path must cover nearly equal distances, bends included, or a target
        // would seem to speed up and slow down on its wave.
        const double stride = distance(wave.at(i / 100.0), wave.at((i + 1) / 100.0));
        longest = std::max(longest, stride);
        shortest = std::min(shortest, stride);
    }
    EXPECT_LT(longest / shortest, 1.2);
}

} // namespace

} // namespace test
