#pragma once

#include <QString>

namespace economy {

/// What one result of the prize wheel gives. Coins and plus go through the reward popup.
struct WheelPrize {
    int coins = 0;
    int plus = 0;
    int messages = 0;
    int offer = 0;        ///< The `Type_off_package` that it starts: 1 to 3 a discount, 4 the doubling.
    int product = -1;     ///< The product that a discount grants at once.
    int boosterHours = 0; ///< Replaces any running booster.
    bool sticker = false;
    QString note; ///< A toast of its own, beside that of the messages.
};

/// The results that a rewarded video raises, and what they become.
inline constexpr int raisedCoins = 1000;
inline constexpr int raisedMessages = 1001;

/// Whether a video may raise this result.
bool canRaise(int result);
/// The result after a video, or the same one.
int raised(int result);

/// The prize of a result 0 to 9, 1000 or 1001 on a wheel of tier 0 to 2. An unknown tier is tier 0.
WheelPrize prizeOf(int tier, int result, bool boosted);

} // namespace economy
