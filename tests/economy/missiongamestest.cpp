/*
 * Tests the rules behind the mission games: scratch card answers and the scratched share, the
 * colour wheel, swipe spins and code guessing. Random rules run many times from a fixed seed and
 * are checked for what must hold on each draw, so a failure repeats. The geometric rules are
 * checked against areas and angles worked out by hand.
 */
#include "economy/codegame/coderules.h"
#include "economy/colorgame/colorwheel.h"
#include "economy/scratch/scratchcard.h"
#include "economy/spinnergame/spinrules.h"
#include "platform/random.h"
#include "support/printing.h"

#include <QSet>
#include <gmock/gmock.h>

namespace economy {

namespace {

int differingDigits(int a, int b)
{
    const QString x = QString::number(a), y = QString::number(b);
    // Compares the first three digits, so both numbers need at least three; a shorter one would be
    // read past its end.
    return int(std::ranges::count_if(std::views::iota(0, 3), [&](int i) { return x[i] != y[i]; }));
}

} // namespace

TEST(ScratchCard, AnswersAreTheBaseAndSevenNeighboursOneDigitAway)
{
    platform::Random random(3);
    for (int deal = 0; deal < 300; ++deal) {
        const QList<int> answers = GenerateSmartRandomNumbers(random);
        ASSERT_EQ(answers.size(), 8);
        EXPECT_EQ(QSet<int>(answers.begin(), answers.end()).size(), 8);
        // Skips the first answer, the base that the other seven are compared with.
        for (const int answer : answers.mid(1)) {
            EXPECT_GE(answer, 100);
            EXPECT_LE(answer, 999);
            EXPECT_EQ(differingDigits(answers[0], answer), 1) << answers[0] << " " << answer;
            // A changed ones digit is never 0.
            if (answer % 10 != answers[0] % 10) {
                EXPECT_NE(answer % 10, 0);
            }
        }
    }
}

TEST(ScratchCard, PercentRoundsHalvesToEven)
{
    EXPECT_EQ(scratchedPercent(0.196), 20);
    EXPECT_EQ(scratchedPercent(0.194), 19);
    // 12.5 goes down to 12 and 13.5 up to 14, since a half goes to the even neighbour; ordinary
    // rounding would give 13 for the first.
    EXPECT_EQ(scratchedPercent(0.125), 12);
    EXPECT_EQ(scratchedPercent(0.135), 14);
    EXPECT_EQ(scratchedPercent(1), 100);
}

TEST(ScratchCard, CoverMeasuresTheBareShareOnceAndNeverPassesItsLimit)
{
    ScratchCover cover;
    EXPECT_EQ(cover.bareShare(), 0);
    EXPECT_EQ(cover.erase(270, 190), ScratchCover::brushRadius);
    const double one = cover.bareShare();
    // A full dab is a disc of radius 30 on a card of 540 by 380, about 1.4 percent. The tolerance
    // is there because the cover counts cells, not exact area.
    EXPECT_NEAR(one, M_PI * 30 * 30 / (540 * 380), 0.002);
    cover.erase(270, 190);
    // The same dab again finds its cells already bare, so the share does not grow.
    EXPECT_EQ(cover.bareShare(), one);
    // Off the edge, only the part on the card counts.
    cover.erase(0, 0);
    // Centred on a corner, a quarter of the disc lies on the card.
    EXPECT_NEAR(cover.bareShare() - one, one / 4, 0.002);

    // A dab that would pass the limit bares its nearest rings alone, up to the limit.
    const double cell = 1.0 / (54 * 38);
    // The share stands at 1.25 dabs, so half a dab fits under 1.75. Half the area means a radius
    // of 30 * sqrt(0.5), about 21.
    const double most = one * 1.75;
    const double radius = cover.erase(400, 100, most);
    EXPECT_NEAR(radius, 30 * std::sqrt(0.5), 2);
    EXPECT_LE(cover.bareShare(), most);
    // Cells at the same distance are bared together or not at all, so the result may stop a few
    // cells below the limit.
    EXPECT_GE(cover.bareShare(), most - 8 * cell);
    for (double x = 0; x <= 540; x += 10)
        for (double y = 0; y <= 380; y += 10)
            cover.erase(x, y, 0.2);
    EXPECT_LE(cover.bareShare(), 0.2);
    EXPECT_EQ(scratchedPercent(cover.bareShare()), 20);
    // Once the limit is reached, a dab on covered ground bares nothing and returns radius 0.
    EXPECT_EQ(cover.erase(500, 300, 0.2), 0);

    // The same sweep without a limit leaves no cell covered, so the share is exactly 1.
    for (double x = 0; x <= 540; x += 10)
        for (double y = 0; y <= 380; y += 10)
            cover.erase(x, y);
    EXPECT_EQ(cover.bareShare(), 1);
    cover.reset();
    EXPECT_EQ(cover.bareShare(), 0);
}

TEST(ColorWheel, ShadesWrapRoundTheHueCircle)
{
    platform::Random random(5);
    for (int wheel = 0; wheel < 100; ++wheel) {
        const QList<QColor> shades = colorwheel::shades(random);
        ASSERT_EQ(shades.size(), 8);
        const double base = shades[0].hsvHueF();
        for (int k = 1; k < 8; ++k) {
            // Adding 1 before the remainder keeps the step positive when the hue passes the end of
            // the circle: from 0.95 to 0.05 gives 0.10, five steps of 0.02.
            const double step = std::fmod(shades[k].hsvHueF() - base + 1, 1);
            EXPECT_NEAR(step, 0.02 * k, 0.002);
            EXPECT_GE(shades[k].hsvSaturationF(), 0.749);
            EXPECT_GE(shades[k].valueF(), 0.849);
        }
    }
}

TEST(ColorWheel, BottleStopsInTheMiddleOfTheDrawnSegment)
{
    for (int section = 0; section < colorwheel::sectionCount; ++section) {
        for (int turns = 3; turns <= 5; ++turns) {
            const double z = colorwheel::stopAngle(section, turns);
            EXPECT_EQ(colorwheel::sectionAt(z), section);
            // Clockwise from the top, as the segments are laid out.
            EXPECT_DOUBLE_EQ(std::fmod(-z, 360), 45 * section + 22.5);
        }
    }
    EXPECT_EQ(colorwheel::sectionAt(0), 0);
    // Section 0 reaches from 0 to -45. An angle of 10 is the same as 350 clockwise, which lies in
    // section 7.
    EXPECT_EQ(colorwheel::sectionAt(-44), 0);
    EXPECT_EQ(colorwheel::sectionAt(-46), 1);
    EXPECT_EQ(colorwheel::sectionAt(10), 7);
}

TEST(SwipeSpinner, SwipesSetSpeedAndLength)
{
    using spinrules::spinOf;
    EXPECT_FALSE(spinOf(20));
    EXPECT_FALSE(spinOf(-20));

    const struct {
        double dx, speed, seconds;
    } cases[] = {
        {21, 100, 1},    {500, 950, 1 + 5 * 850.0 / 1900}, {-500, 950, 1 + 5 * 850.0 / 1900}, {1053, 2000, 6},
        {5000, 2000, 6},
    };
    for (const auto &[dx, speed, seconds] : cases) {
        const auto spin = spinOf(dx);
        ASSERT_TRUE(spin) << dx;
        EXPECT_DOUBLE_EQ(spin->speed, speed) << dx;
        EXPECT_NEAR(spin->seconds, seconds, 1e-9) << dx;
        // A swipe to the left turns the other way, with the same speed and time.
        EXPECT_NEAR(spin->degrees, (dx > 0 ? 1 : -1) * speed * seconds, 1e-6) << dx;
    }
}

TEST(SwipeSpinner, CountsTurnsTheShortWayRound)
{
    spinrules::TurnCounter counter;
    int turns = 0;
    for (int step = 1; step <= 36; ++step)
        turns += counter.step(-10.0 * step);
    EXPECT_EQ(turns, 1);

    // 200 degrees a step measure as 160.
    spinrules::TurnCounter fast;
    turns = 0;
    for (int step = 1; step <= 9; ++step)
        turns += fast.step(200.0 * step);
    // Nine steps of 160 are 1440 degrees, four turns; the full 1800 would have been five.
    EXPECT_EQ(turns, 4);

    // At most one turn per step.
    spinrules::TurnCounter jumpy;
    EXPECT_FALSE(jumpy.step(179));
    // Two steps of 179 stop just short of a turn, and the third passes it.
    EXPECT_FALSE(jumpy.step(358));
    EXPECT_TRUE(jumpy.step(537));
}

TEST(CodeGame, CodesHaveFiveDifferentDigitsAndNoLeadingZero)
{
    platform::Random random(9);
    QSet<int> firsts;
    for (int draw = 0; draw < 500; ++draw) {
        const coderules::Code code = coderules::GenerateUnique5DigitsArray(random);
        EXPECT_NE(code[0], 0);
        EXPECT_EQ(QSet<int>(code.begin(), code.end()).size(), 5);
        firsts << code[0];
    }
    // Each digit from 1 to 9 turned up first at least once, so the rule against a leading zero
    // does not shut out another digit.
    EXPECT_EQ(firsts.size(), 9);
}

TEST(CodeGame, JudgesEachPosition)
{
    using enum coderules::Mark;
    const coderules::Code code{1, 2, 3, 4, 5};
    EXPECT_THAT(coderules::judge(code, {1, 2, 3, 4, 5}), testing::Each(Right));
    // The same digits moved one place along: each is in the code, but none in its own place.
    EXPECT_THAT(coderules::judge(code, {5, 1, 2, 3, 4}), testing::Each(Elsewhere));
    EXPECT_THAT(coderules::judge(code, {0, 6, 7, 8, 9}), testing::Each(Absent));
    EXPECT_THAT(coderules::judge(code, {1, 3, 0, 4, 9}),
                testing::ElementsAre(Right, Elsewhere, Absent, Right, Absent));
}

} // namespace economy
