/*
 * Maps a result of the prize wheel to what the player receives, by the tier of the wheel. A result
 * that canRaise() accepts goes through raised(), and the new number goes back into prizeOf() for
 * the larger prize. On tier 1 with a booster, result 1 gives 35 coins, and its raised form 1000
 * gives 50.
 */
#include "economy/wheel/wheelprizes.h"

#include "platform/content.h"

#include <array>

namespace economy {

namespace {

constexpr int firstDiscountProduct = 28;
constexpr int doublingOffer = 4;

struct Tier {
    std::array<int, 2> coins; ///< Result 1, without and with a booster.
    int raisedCoins;
    int messages;
    int raisedMessages;
    // Zero in the lowest tier, where results 5 and 8 are discounts and never read these two
    // amounts.
    int plus5;
    int plus8;
};

constexpr std::array tiers{
    Tier{{5, 10}, 10, 15, 30, 0, 0},
    Tier{{25, 35}, 50, 40, 80, 500, 1000},
    Tier{{35, 50}, 70, 50, 100, 1000, 2000},
};

WheelPrize discount(int offer)
{
    // Offers count from 1 and their products are consecutive, so offers 1, 2 and 3 grant products
    // 28, 29 and 30.
    return {.offer = offer, .product = firstDiscountProduct + offer - 1};
}

} // namespace

bool canRaise(int result)
{
    return result == 1 || result == 4;
}

int raised(int result)
{
    return result == 1 ? raisedCoins : result == 4 ? raisedMessages : result;
}

WheelPrize prizeOf(int tier, int result, bool boosted)
{
    const Tier &row = platform::entryAt(tiers, tier);
    // The row's own position, not the argument, so that an unknown tier also takes the branches of
    // the row it fell back to. This needs entryAt() to return a reference into the table itself.
    const auto known = &row - tiers.data();
    const bool lowest = known == 0;
    switch (result) {
    case 0:
        return known == 2 ? WheelPrize{.boosterHours = 2} : discount(1);
    case 1:
        // The flag serves as the index: false reads the first amount and true the second.
        return {.coins = row.coins[boosted]};
    case 2:
        return {.plus = 5000};
    case 3:
        return {.offer = doublingOffer};
    case 4:
        return {.messages = row.messages};
    case 5:
        return lowest ? discount(2) : WheelPrize{.plus = row.plus5};
    case 6:
        return {.plus = 10000};
    case 7:
        if (lowest)
            return {.coins = 50,
                    .messages = 100,
                    .sticker = true,
                    .note = "پیام رایگان گرفتی و استیکرهای پولی رو رایگان بفرست!"};
        if (known == 1)
            return {.coins = 100, .messages = 200, .note = "کلی سکه و پیام رایگان گرفتی !"};
        return {.plus = 4000};
    case 8:
        return lowest ? discount(3) : WheelPrize{.plus = row.plus8};
    case 9:
        return {.plus = 20000};
    case raisedCoins:
        return {.coins = row.raisedCoins};
    case raisedMessages:
        return {.messages = row.raisedMessages};
    default:
        return {};
    }
}

} // namespace economy
