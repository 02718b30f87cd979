/*
 * Offers QML the bottle rows and their total, and hands requests on to the sale panel or the menu.
 */
#pragma once

#include "core/controller.h"
#include "platform/models/listmodel.h"
#include "tournaments/bottlerow.h"

namespace core {
class BottleInventory;
}

namespace menu {
class MenuCanvasTransition;
}

namespace tournaments {

class SalePanel;

/// The shelf of the player's collectible bottles.
class InventoryPanel : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *bottles READ bottles CONSTANT)
    Q_PROPERTY(int total MEMBER m_total NOTIFY changed)

public:
    InventoryPanel(core::Services &services, menu::MenuCanvasTransition &menu,
                   core::BottleInventory &inventory, SalePanel &sale);

    // The pointer stays the same for the panel's life, hence CONSTANT; row changes are reported by
    // the model.
    platform::RowModel *bottles() { return &m_bottles; }

    Q_INVOKABLE void openSaleinventory(int bottleId);
    Q_INVOKABLE void openLeaderboard();

signals:
    void changed();

private:
    void onShown() override;
    void showCounts();

    // These three are held by reference and not owned, so they must outlive the panel.
    menu::MenuCanvasTransition &m_menu;
    core::BottleInventory &m_inventory;
    SalePanel &m_sale;
    platform::ListModel<BottleRow> m_bottles;
    int m_total = 0;
};

} // namespace tournaments
