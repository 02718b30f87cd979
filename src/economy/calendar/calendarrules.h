#pragma once

#include "core/state/datakeeper.h"

#include <array>
#include <chrono>

namespace economy::calendar {

inline constexpr int slotCount = 7;

struct DayRewards {
    int coins = 0;
    int bundleCoins = 0;
    int bundleMessages = 0;
};

/// Out of range means day 1.
const DayRewards &rewardsOf(int day);
/// The product that sells a day's bundle.
inline int productOf(int day)
{
    return day + 12;
}

/// How long since the last claim decides what the calendar offers.
enum class Due { Waiting, Claimable, Restart };
Due dueAfter(std::chrono::seconds sinceLastClaim);

/// The wait left before the next claim.
std::chrono::seconds waitLeft(std::chrono::seconds sinceLastClaim);

/// A slot of either row: a day that is done, open now, or yet to come.
enum class Slot { Done, Open, Locked };

struct SlotView {
    int day = 0;
    Slot state = Slot::Locked;
};

struct Layout {
    std::array<SlotView, slotCount> days;
    std::array<SlotView, slotCount> bundles;
    /// The day whose bundle is on offer, as stored in `Shop::Daily_purchase`.
    int offeredDay = 1;
};

/// Both rows for the current day of `shop`. A waiting calendar offers the previous day's bundle.
Layout layout(const core::Shop &shop, bool waiting);

/// Starts the cycle again at day 1.
void restart(core::Shop &shop);

/// Marks today's coins as claimed and moves on to the next day. False if they were claimed before.
bool claimToday(core::Shop &shop);

/// Whether the bundle of that day was taken. Day 14's has its own flag, kept past the end of the cycle.
bool isBundleTaken(const core::Shop &shop, int day);

/// The day whose bundle a slot offers now, or 0 when it offers none.
int offeredBy(const Layout &layout, int slot);

} // namespace economy::calendar
