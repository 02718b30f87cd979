/*
 * Fixed price and offer tables of the store, looked up without any state; numbers outside a table
 * give nothing or false.
 */
#include "economy/store/storerules.h"

namespace economy::store {

namespace {

constexpr MessagePack packs[] = {{100, 55}, {500, 155}, {1000, 255}, {2000, 455}};

constexpr int freeBottles = 3;
constexpr int firstLockedBottle = 10;

} // namespace

std::span<const MessagePack> messagePacks()
{
    return packs;
}

std::optional<int> bottlePrice(int bottle)
{
    if (bottle < 0 || bottle >= bottleCount)
        return std::nullopt;
    if (bottle < freeBottles)
        return 0;
    // Bottles 3 to 5 cost 25, 6 and 7 cost 35, and 8 to 16 cost 45.
    if (bottle <= 5)
        return 25;
    return bottle <= 7 ? 35 : 45;
}

bool needsLevel(int bottle)
{
    return bottle >= firstLockedBottle && bottle < bottleCount;
}

std::optional<Discount> discountOf(int offer)
{
    // Offer 0, meaning none, falls to the default.
    switch (offer) {
    case 1:
        return Discount{4, 28};
    case 2:
        return Discount{3, 29};
    case 3:
        return Discount{2, 30};
    default:
        return std::nullopt;
    }
}

} // namespace economy::store
