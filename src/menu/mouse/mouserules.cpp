/*
 * Draws the wait between two mice and the reward for a catch, using the random source passed in.
 */
#include "menu/mouse/mouserules.h"

#include "platform/random.h"

namespace menu {

namespace {
constexpr double coinChance = 0.6;
constexpr int boosterFactor = 3;
} // namespace

std::chrono::minutes drawMouseGap(platform::Random &random)
{
    return std::chrono::minutes(random.range(5, 8));
}

MouseReward drawMouseReward(platform::Random &random, bool vip, bool booster)
{
    // The booster multiplies the amount and leaves the odds alone: a draw of 3 coins pays 9.
    const int factor = booster ? boosterFactor : 1;
    if (vip)
        return {MouseReward::Kind::Plus, factor * random.range(4, 10)};
    if (random.value() < coinChance)
        return {MouseReward::Kind::Coins, factor * random.range(2, 4)};
    return {MouseReward::Kind::Messages, factor * random.range(9, 13)};
}

} // namespace menu
