/*
 * Builds the tournament screens as one block and ties them to one table and one set of dates. The
 * path controller writes the tournament's date, and the leaderboards hold the same object for
 * reading.
 */
#include "tournaments/tournaments.h"

#include "tournaments/axe/endlesscontroller.h"
#include "tournaments/boarddates.h"
#include "tournaments/inventory/inventorypanel.h"
#include "tournaments/inventory/salepanel.h"
#include "tournaments/leaderboards/leaderboardmanager.h"
#include "tournaments/level/levelpanel.h"
#include "tournaments/path/tornomentmanager.h"
#include "tournaments/tournamenttable.h"

namespace tournaments {

// Members are built in this order and destroyed in reverse. The table and dates must stay above
// the screens that refer to them, sale above inventoryPanel, and level above tournament.
struct Tournaments::Screens {
    core::Services &services;
    menu::MenuCanvasTransition &menu;
    core::BottleInventory &inventory;

    const TournamentTable table = TournamentTable::load();
    BoardDates dates{};
    SalePanel sale{services, menu, inventory, table.percent_convert};
    InventoryPanel inventoryPanel{services, menu, inventory, sale};
    LevelPanel level{services, menu, inventory};
    TornomentManager tournament{services, menu, table, dates, level, inventory};
    Leaderboardmanager leaderboards{services, menu, table, dates};
    axe::EndlessController axeGame{services, menu, dates};
};

Tournaments::Tournaments(core::Services &services, menu::MenuCanvasTransition &menu,
                         core::BottleInventory &inventory)
    : m_screens(new Screens{services, menu, inventory})
{
}

// Defined here because unique_ptr needs the complete Screens type to delete it.
Tournaments::~Tournaments() = default;

} // namespace tournaments
