/*
 * Keeps one row for each bottle id and refreshes them all whenever the inventory reports a change.
 * Showing the panel only asks the inventory for its counts; showCounts runs on the changed signal.
 * Sales and the leaderboard are opened through the sale panel and the menu.
 */
#include "tournaments/inventory/inventorypanel.h"

#include "core/inventory/bottleinventory.h"
#include "menu/menucanvastransition.h"
#include "tournaments/inventory/salepanel.h"
#include "tournaments/screenids.h"

using core::BottleCounts;

namespace tournaments {

InventoryPanel::InventoryPanel(core::Services &services, menu::MenuCanvasTransition &menu,
                               core::BottleInventory &inventory, SalePanel &sale)
    : Controller(services, screens::inventory, "Tournaments/inventory/InventoryView.qml"),
      m_menu(menu),
      m_inventory(inventory),
      m_sale(sale)
{
    // Rows start with a count of 0 and in id order, which showCounts relies on to find a row at id
    // - firstId.
    for (int id = BottleCounts::firstId; id <= BottleCounts::lastId; ++id)
        m_bottles.append({id});
    connect(&inventory, &core::BottleInventory::changed, this, &InventoryPanel::showCounts);
}

void InventoryPanel::openSaleinventory(int bottleId)
{
    m_sale.open(bottleId);
}

void InventoryPanel::openLeaderboard()
{
    m_menu.OpenleaderboardCanvas(menu::Board::Inventory);
}

void InventoryPanel::onShown()
{
    m_inventory.Getinventory();
}

void InventoryPanel::showCounts()
{
    m_total = 0;
    for (int id = BottleCounts::firstId; id <= BottleCounts::lastId; ++id) {
        m_bottles.replace(id - BottleCounts::firstId, {id, m_inventory.counts()[id]});
        m_total += m_inventory.counts()[id];
    }
    emit changed();
}

} // namespace tournaments
