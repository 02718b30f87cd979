#pragma once

#include "core/controller.h"
#include "core/inventory/bottleinventory.h"

namespace menu {
class MenuCanvasTransition;
}

namespace tournaments {

/// Sells bottles of one kind: the common ones for coins, the rare ones for plus.
class SalePanel : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    Q_PROPERTY(bool paysPlus READ paysPlus NOTIFY changed)
    Q_PROPERTY(int rate READ rate NOTIFY changed)
    Q_PROPERTY(int amount MEMBER m_amount NOTIFY changed)
    Q_PROPERTY(int maxAmount READ maxAmount NOTIFY changed)
    Q_PROPERTY(int bottlesLeft READ bottlesLeft NOTIFY changed)

public:
    SalePanel(core::Services &services, menu::MenuCanvasTransition &menu, core::BottleInventory &inventory,
              QList<int> rates);

    void open(int bottleId);

    QString picture() const;
    bool paysPlus() const;
    /// The bottles that make one coin or plus.
    int rate() const { return percent_convert[m_bottleId - core::BottleCounts::firstId]; }
    /// As many as the stock makes, and the balance still takes.
    int maxAmount() const;
    int bottlesLeft() const { return stock() - m_amount * rate(); }

    Q_INVOKABLE void onSliderValueChanged(int amount);
    Q_INVOKABLE void clickSaleInventory() { BottleConvertAsync(); }

signals:
    void changed();

private:
    int stock() const { return m_inventory.counts()[m_bottleId]; }
    /// What the balance that the sale pays into can still take.
    int room() const;
    platform::Task<> BottleConvertAsync();

    menu::MenuCanvasTransition &m_menu;
    core::BottleInventory &m_inventory;
    const QList<int> percent_convert;
    int m_bottleId = core::BottleCounts::firstId;
    int m_amount = 0; ///< Of coins or plus.
};

} // namespace tournaments
