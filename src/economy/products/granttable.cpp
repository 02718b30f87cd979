/*
 * Holds what each product gives, as a constant table that is read through `grantTable`. A row
 * names the handler that carries it out and only the amounts it gives; whatever it leaves out
 * keeps the default of `Grant`. The table decides nothing by itself: the handler decides which of
 * a row's fields count and what else happens, so two rows with the same amounts can act
 * differently.
 */
#include "economy/products/granttable.h"

namespace economy {

namespace {

using enum Grant::Handler;

// A row has no id, only its position, so inserting or removing one in the middle renumbers all
// that follow. Fields must be named in the order in which `Grant` declares them, or the row does
// not compile. Rows 3 and 29 both give 655 coins, but only 3, a `Store` row, also starts the
// booster timer. The 155 coins of row 0 are matched by value in `GrantHandlers::apply`, so the two
// numbers have to change together.
constexpr Grant grants[] = {
    // 0 to 4: coin packs
    {.handler = Store, .coins = 155},
    {.handler = Store, .coins = 255},
    {.handler = Store, .coins = 455},
    {.handler = Store, .coins = 655},
    {.handler = Store, .coins = 1000, .messages = 400, .boosterHours = 8},
    // 5 to 8: advert removal and the supporter tiers
    {.handler = Menu, .removesAdverts = true},
    {.handler = Menu, .messages = 500, .supporterTier = 1},
    {.handler = Menu, .messages = 1000, .supporterTier = 2},
    {.handler = Menu, .removesAdverts = true, .opensPacks = true, .supporterTier = 3},
    // 9 to 12: the offer pages' bundles
    {.handler = Menu, .coins = 225, .messages = 500},
    {.handler = Menu, .coins = 425, .messages = 700},
    {.handler = Menu, .coins = 625, .messages = 1000, .supporterTier = 2},
    {.handler = Menu, .coins = 725, .messages = 1500, .supporterTier = 3},
    // 13 to 26: the bundles of the calendar's days
    {.handler = Daily, .coins = 100, .messages = 50},
    {.handler = Daily, .coins = 150, .messages = 100},
    {.handler = Daily, .coins = 200, .messages = 150},
    {.handler = Daily, .coins = 300, .messages = 250},
    {.handler = Daily, .coins = 350, .messages = 350},
    {.handler = Daily, .coins = 400, .messages = 450},
    {.handler = Daily, .coins = 500, .messages = 600},
    {.handler = Daily, .coins = 150, .messages = 155},
    {.handler = Daily, .coins = 350, .messages = 300},
    {.handler = Daily, .coins = 500, .messages = 500},
    {.handler = Daily, .coins = 600, .messages = 550},
    {.handler = Daily, .coins = 750, .messages = 650},
    {.handler = Daily, .coins = 900, .messages = 750},
    {.handler = Daily, .coins = 1000, .messages = 1000},
    // 27
    {.handler = Sticker},
    // 28 to 30: the prize wheel's discounts
    {.handler = Store, .coins = 1000, .messages = 400, .boosterHours = 8},
    {.handler = Menu, .coins = 655},
    {.handler = Menu, .coins = 455},
    // 31 to 33
    {.handler = Vip, .vipPlan = 1},
    {.handler = Vip, .vipPlan = 2},
    {.handler = Vip, .vipPlan = 3},
    // 34 to 38: packs with a booster, and boosters alone
    {.handler = Store, .coins = 650, .messages = 200, .boosterHours = 4},
    {.handler = Store, .coins = 500, .messages = 100, .boosterHours = 2},
    {.handler = Store, .boosterHours = 2},
    {.handler = Store, .boosterHours = 4},
    {.handler = Store, .boosterHours = 8},
    // 39 and 40
    {.handler = Store, .wheelTier = 1},
    {.handler = Store, .wheelTier = 2},
};

} // namespace

// The span takes its length, 41 rows, from the array and refers to static data, so it stays valid
// for the whole run and copies nothing.
std::span<const Grant> grantTable()
{
    return grants;
}

} // namespace economy
