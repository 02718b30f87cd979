/*
 * Declares the plus shop's controller and the two kinds of row that it shows. The rows are read
 * straight from the server's JSON and exposed to QML under shorter names. The controller keeps
 * them in two list models and groups the rest of its state under two signals, one for the way to
 * the grand prize and one for the panels, so a change to a field has to be followed by the signal
 * of its group.
 */
#pragma once

#include "core/controller.h"
#include "platform/json.h"
#include "platform/models/listmodel.h"

namespace menu {
class MenuCanvasTransition;
}

namespace economy {

class PlusOutbox;

/// A real prize that plus buys, as the server lists it.
struct PrizeRow {
    Q_GADGET
    QML_VALUE_TYPE(prizeRow)
    Q_PROPERTY(int id MEMBER tblCashOrder_ID)
    Q_PROPERTY(QString name MEMBER tblCashOrder_Name)
    Q_PROPERTY(QString picture READ picture)
    Q_PROPERTY(int price MEMBER tblCashOrder_Plus)
    Q_PROPERTY(int stock MEMBER tblCashOrder_Count)
    Q_PROPERTY(QString description MEMBER tblCashOrder_Discription)

public:
    // These names are also the keys of the JSON, through `WIRE_RECORD`. Renaming one here alone
    // would break the reading of the server's answer; QML sees only the property names above.
    int tblCashOrder_ID = 0;
    QString tblCashOrder_Name;
    QString tblCashOrder_UrlImage;
    int tblCashOrder_Plus = 0;
    // At 0 or below the prize cannot be ordered.
    int tblCashOrder_Count = 0;
    QString tblCashOrder_Discription;
    WIRE_RECORD(tblCashOrder_ID, tblCashOrder_Name, tblCashOrder_UrlImage, tblCashOrder_Plus,
                tblCashOrder_Count, tblCashOrder_Discription)

    /// Empty for an address too short to be one.
    QString picture() const;
};

// One earlier order of the player, as the server returns it. Its fields follow the same naming
// rule as those of `PrizeRow`.
struct OrderRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER tblCashOrderUser_NameOrder)
    Q_PROPERTY(int count MEMBER tblCashOrderUser_Count)
    Q_PROPERTY(QString status READ status)
    Q_PROPERTY(int statusCode MEMBER tblCashOrderUser_Status)

public:
    QString tblCashOrderUser_NameOrder;
    int tblCashOrderUser_Count = 0;
    // Indexes the list of texts in `status`, so a new status needs its text at the same position.
    int tblCashOrderUser_Status = 0;
    WIRE_RECORD(tblCashOrderUser_NameOrder, tblCashOrderUser_Count, tblCashOrderUser_Status)

    /// Empty for a status that the game does not know.
    QString status() const;
};

/// The shop where plus buys real prizes, with a way towards the first of them, the grand prize.
class PlusShopController : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *items READ items CONSTANT)
    Q_PROPERTY(platform::RowModel *orders READ orders CONSTANT)
    Q_PROPERTY(int goal MEMBER m_goal NOTIFY wayChanged)
    Q_PROPERTY(QString goalPicture MEMBER m_goalPicture NOTIFY wayChanged)
    Q_PROPERTY(int wayValue MEMBER m_wayValue NOTIFY wayChanged)
    Q_PROPERTY(bool wayComplete MEMBER m_wayComplete NOTIFY wayChanged)
    Q_PROPERTY(economy::PrizeRow detail READ detail NOTIFY panelsChanged)
    Q_PROPERTY(bool detailOpen MEMBER m_detailOpen NOTIFY panelsChanged)
    Q_PROPERTY(bool ordersOpen MEMBER m_ordersOpen NOTIFY panelsChanged)
    Q_PROPERTY(bool helpOpen MEMBER m_helpOpen NOTIFY panelsChanged)

public:
    /// How long the bar takes to fill.
    static constexpr auto wayFilling = std::chrono::milliseconds(2500);

    // Keeps references to the menu and the outbox, so both must outlive the controller.
    PlusShopController(core::Services &services, menu::MenuCanvasTransition &menu, PlusOutbox &plus);

    platform::RowModel *items() { return &m_items; }
    platform::RowModel *orders() { return &m_orders; }
    // The reference follows the next choice of prize; whoever needs the prize across a wait has to
    // copy it.
    const PrizeRow &detail() const { return m_detail; }

    // The index is a row of `items`; one out of range does nothing.
    Q_INVOKABLE void ClickPlus(int index);
    // Hands over a copy of the prize in the details, not the row now in the list.
    Q_INVOKABLE void clickPurchase() { ClickPurchasePlusAsync(m_detail); }
    Q_INVOKABLE void closePanelDes();
    Q_INVOKABLE void ShowPanelPurchase();
    Q_INVOKABLE void closePanelPurchase();
    Q_INVOKABLE void ShowPanelHelp();
    Q_INVOKABLE void closePanelHelp();

signals:
    // Covers the goal, its picture, the value and completion together.
    void wayChanged();
    // Also announces `detail`, which has no signal of its own.
    void panelsChanged();

private:
    void onShown() override;
    void onHidden() override;
    platform::Task<> open();
    platform::Task<> GetListPlus();
    platform::Task<> ClickPurchasePlusAsync(PrizeRow item);
    platform::Task<> DataPurchase();
    void setPanel(bool &panel, bool open);

    // Used to ask for a phone number before a prize's details open.
    menu::MenuCanvasTransition &m_menu;
    PlusOutbox &m_plus;
    platform::ListModel<PrizeRow> m_items;
    platform::ListModel<OrderRow> m_orders;
    // Keeps the last prize chosen even after its panel closes.
    PrizeRow m_detail;
    // The price in plus of the first prize listed; 0 until a list with prizes has arrived.
    int m_goal = 0;
    QString m_goalPicture;
    // The balance as it was when the list arrived, or 0 while the bar waits for it. It may exceed
    // the goal.
    int m_wayValue = 0;
    bool m_wayComplete = false;
    bool m_detailOpen = false;
    bool m_ordersOpen = false;
    bool m_helpOpen = false;
    // Separate from the visit's scope so that a reload can cancel the load before it without
    // touching an order or the list of orders.
    platform::Scope m_listing;
};

} // namespace economy
