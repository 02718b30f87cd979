/*
 * Checks the prize wheel's rules and the competition's milestone markers without a screen. Wheels
 * are built from lists of chances and turned by a random source with a fixed starting number, so a
 * failure repeats. The angle that a spin returns is read back by geometry worked out here, apart
 * from SpinRewards, so the piece shown and the piece paid must agree. The shipped table is held
 * against prizeOf, and a list of cases pins prizes by tier, result and booster.
 */
#include "economy/cash/cashcontroller.h"
#include "economy/wheel/spinrewards.h"
#include "economy/wheel/wheelprizes.h"
#include "platform/content.h"
#include "platform/random.h"

#include <cmath>

namespace economy {

namespace {

// Sets nothing but Chance, so the Index and _weight that a later test reads are the work of
// SpinRewards.
std::vector<WheelPiece2> piecesOf(const std::vector<double> &chances)
{
    std::vector<WheelPiece2> pieces;
    for (const double chance : chances)
        pieces.push_back({.Chance = chance});
    return pieces;
}

/// The piece that a wheel turned by `angle` shows under the pointer, from the drawing alone: each piece is
/// centred at its share of the circle, and the last takes what the others leave.
int pieceUnderPointer(double angle, int count)
{
    const int pieceAngle = 360 / count;
    // fmod keeps the sign of -angle, so 360 is added to make it positive; the half piece then puts
    // each centre in the middle of its range. With 10 pieces and 1044°: -324 + 360 + 18 = 54, and
    // 54 / 36 gives piece 1.
    const double pointer = std::fmod(std::fmod(-angle, 360) + 360 + pieceAngle / 2.0, 360);
    // Seven pieces of 51° cover 357°, so a pointer at 358° divides to 7 and is brought back to
    // piece 6.
    return std::min(int(pointer / pieceAngle), count - 1);
}

/// What a prize gives, as a piece's amount would say it.
QString amountOf(const WheelPrize &prize)
{
    // This prize says its worth in offer alone; the amounts below would read as 0.
    if (prize.offer == 4)
        return "×2";
    if (prize.boosterHours > 0)
        return QString::number(prize.boosterHours);
    // A prize may give coins and messages together, as tier 0 does for result 7 with 50 and 100.
    // Its text is then the coins.
    return QString::number(prize.plus > 0 ? prize.plus : prize.coins > 0 ? prize.coins : prize.messages);
}

} // namespace

TEST(PrizeWheel, StopsOnThePieceItPaysWellInsideIt)
{
    platform::Random random(7);
    for (int count = 2; count <= 12; ++count) {
        const SpinRewards wheel(piecesOf(std::vector<double>(count, 100)));
        std::set<int> won;
        for (int spin = 0; spin < 300; ++spin) {
            const auto [index, angle] = wheel.Spin(random);
            ASSERT_EQ(pieceUnderPointer(angle, count), index) << count << " pieces, " << angle << "°";
            // The remainder is the signed distance from the centre of the won piece. A stop may
            // use three quarters of the half piece, which keeps it off the borders, and 1e-9
            // absorbs rounding.
            EXPECT_LE(std::abs(std::remainder(angle + index * wheel.pieceAngle(), 360)),
                      0.75 * wheel.halfPieceAngle() + 1e-9);
            EXPECT_GE(angle, 720 * SpinRewards::spinDuration - 360);
            won.insert(index);
        }
        // With equal chances, 300 spins must reach each piece, so one that the draw cannot reach
        // fails here.
        EXPECT_EQ(int(won.size()), count);
    }
}

TEST(PrizeWheel, EachShippedWheelPaysWhatItsPiecesSay)
{
    const wire::Json wheels = platform::loadJson("tables/prize_wheels.json");
    // Asserted, as is the piece count below, because the loops index the table by these numbers.
    ASSERT_EQ(wheels.size(), 3u);
    platform::Random random(3);
    for (int tier = 0; tier < 3; ++tier) {
        const wire::Json &pieces = wheels[tier]["Spinner"];
        ASSERT_EQ(pieces.size(), 10u);
        std::vector<double> chances;
        for (int result = 0; result < 10; ++result) {
            chances.push_back(pieces[result]["Chance"]);
            // The table's amounts are those without the booster, hence false.
            const WheelPrize prize = prizeOf(tier, result, false);
            // A prize with a product leaves the amounts at zero, so amountOf has no text to
            // compare for it.
            if (prize.product < 0) {
                EXPECT_EQ(QString::fromStdString(pieces[result]["Amount"]), amountOf(prize))
                    << "tier " << tier << ", piece " << result;
            }
        }
        const SpinRewards wheel(piecesOf(chances));
        for (int spin = 0; spin < 200; ++spin) {
            const auto [index, angle] = wheel.Spin(random);
            ASSERT_EQ(pieceUnderPointer(angle, 10), index);
        }
    }
}

TEST(PrizeWheel, DrawsByChance)
{
    platform::Random random(11);
    const SpinRewards wheel(piecesOf({100, 0, 100}));
    int wins[3] = {};
    for (int spin = 0; spin < 4000; ++spin)
        ++wins[wheel.Spin(random).index];
    EXPECT_EQ(wins[1], 0);
    // Two equal chances share 4000 spins. One standard deviation is about 32, so 150 leaves room
    // for luck but not for a skewed draw.
    EXPECT_NEAR(wins[0], 2000, 150);

    // When no piece has a chance, the spin still has to name one, and it is the first.
    const SpinRewards hopeless(piecesOf({0, 0, 0}));
    EXPECT_EQ(hopeless.Spin(random).index, 0);

    const SpinRewards seven(piecesOf(std::vector<double>(7, 1)));
    // 360 / 7 is cut to 51; the 3° left over fall to the last piece.
    EXPECT_EQ(seven.pieceAngle(), 51);
    EXPECT_EQ(seven.wheelPieces()[6].Index, 6);
    // Seven chances of 1 have added up to 7 at the last piece.
    EXPECT_EQ(seven.wheelPieces()[6]._weight, 7);
}

TEST(PrizeWheel, TicksOncePerPiece)
{
    const SpinRewards wheel(piecesOf(std::vector<double>(10, 1)));
    WheelTicks ticks(wheel.halfPieceAngle());
    int count = 0;
    // Steps of 0.5 are exact in binary, so the loop ends on 1080° itself: three turns of ten
    // pieces, 30 ticks.
    for (double angle = 0; angle <= 3 * 360; angle += 0.5)
        count += ticks.passes(angle);
    EXPECT_EQ(count, 30);
}

TEST(PrizeWheel, PrizesByTierResultAndBooster)
{
    struct Case {
        int tier, result;
        bool boosted;
        int coins, plus, messages, offer, product, boosterHours;
        bool sticker;
    };
    // Product -1 stands for none. Results 1000 and 1001 lie beyond the ten pieces yet have prizes,
    // tier 9 answers result 5 as tier 0 does, and result -1 gives nothing. The booster lifts tier
    // 2's result 1 from 35 coins to 50.
    const Case cases[] = {
        {0, 0, false, 0, 0, 0, 1, 28, 0, false},     {1, 0, false, 0, 0, 0, 1, 28, 0, false},
        {2, 0, false, 0, 0, 0, 0, -1, 2, false},     {0, 1, true, 10, 0, 0, 0, -1, 0, false},
        {1, 1, true, 35, 0, 0, 0, -1, 0, false},     {2, 1, false, 35, 0, 0, 0, -1, 0, false},
        {2, 1, true, 50, 0, 0, 0, -1, 0, false},     {2, 2, true, 0, 5000, 0, 0, -1, 0, false},
        {1, 3, false, 0, 0, 0, 4, -1, 0, false},     {1, 4, false, 0, 0, 40, 0, -1, 0, false},
        {0, 5, false, 0, 0, 0, 2, 29, 0, false},     {2, 5, false, 0, 1000, 0, 0, -1, 0, false},
        {0, 7, false, 50, 0, 100, 0, -1, 0, true},   {1, 7, false, 100, 0, 200, 0, -1, 0, false},
        {2, 7, false, 0, 4000, 0, 0, -1, 0, false},  {0, 8, false, 0, 0, 0, 3, 30, 0, false},
        {1, 8, false, 0, 1000, 0, 0, -1, 0, false},  {0, 9, true, 0, 20000, 0, 0, -1, 0, false},
        {0, 1000, true, 10, 0, 0, 0, -1, 0, false},  {2, 1000, true, 70, 0, 0, 0, -1, 0, false},
        {1, 1001, false, 0, 0, 80, 0, -1, 0, false}, {9, 5, false, 0, 0, 0, 2, 29, 0, false},
        {2, -1, false, 0, 0, 0, 0, -1, 0, false},
    };
    for (const Case &c : cases) {
        const WheelPrize prize = prizeOf(c.tier, c.result, c.boosted);
        EXPECT_EQ(std::tuple(prize.coins, prize.plus, prize.messages, prize.offer, prize.product,
                             prize.boosterHours, prize.sticker),
                  std::tuple(c.coins, c.plus, c.messages, c.offer, c.product, c.boosterHours, c.sticker))
            << "tier " << c.tier << ", result " << c.result;
    }
    EXPECT_EQ(raised(1), raisedCoins);
    EXPECT_EQ(raised(4), raisedMessages);
    // A result without a raised form comes back unchanged.
    EXPECT_EQ(raised(5), 5);
}

TEST(CashCompetition, MarkersStandAtTheirShareOfTheLastMilestone)
{
    // The first two places are shares of the last milestone, 100 / 500 and 300 / 500, while the
    // last marker stands at 0.96.
    EXPECT_EQ(milestonePlaces(100, 300, 500), QList<double>({0.2, 0.6, 0.96}));
    // 700 / 500 is held to 1 and a negative milestone to 0; a last milestone of 0 below gives
    // places of 0 instead of a division by zero.
    EXPECT_EQ(milestonePlaces(700, -5, 500), QList<double>({1, 0, 0.96}));
    EXPECT_EQ(milestonePlaces(100, 300, 0), QList<double>({0, 0, 0.96}));
}

} // namespace economy
