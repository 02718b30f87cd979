#pragma once

#include <chrono>
#include <optional>
#include <span>

namespace economy::store {

struct MessagePack {
    int messages = 0;
    int price = 0; ///< In coins.
};

/// The first pack may be bought only `limitedPackUses` times.
std::span<const MessagePack> messagePacks();
inline constexpr int limitedPackUses = 3;

inline constexpr int bottleCount = 17;
/// In coins; nothing for a number that is no bottle.
std::optional<int> bottlePrice(int bottle);
/// The dearest bottles wait for this level.
inline constexpr int bottleLevel = 5;
bool needsLevel(int bottle);

/// The video of the store pays once an hour.
inline constexpr std::chrono::seconds videoWait = std::chrono::hours(1);

/// A discount of the prize wheel lasts two hours.
inline constexpr std::chrono::seconds offerLength = std::chrono::hours(2);

struct Discount {
    int regular = 0;    ///< The product it takes the place of.
    int discounted = 0; ///< The product it sells.
};

/// For the offers 1 to 3 of `Profile::Type_off_package`.
std::optional<Discount> discountOf(int offer);

} // namespace economy::store
