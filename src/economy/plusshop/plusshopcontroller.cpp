/*
 * Runs the shop in which plus is spent on real prizes: it loads the balance and the prizes, draws
 * the way to the first prize, places orders and lists earlier ones. Showing the screen leads
 * through `open` to `GetListPlus`; choosing a prize fills `m_detail`, from which
 * `ClickPurchasePlusAsync` orders. The balance in `server.Plus` is shared by the way and the
 * purchase check. Prize loading has a scope of its own, `m_listing`, while the other requests run
 * in `m_visit`.
 */
#include "economy/plusshop/plusshopcontroller.h"

#include "core/account/profilesync.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/rest/apimanager.h"
#include "core/state/savesystem.h"
#include "economy/rewards/plusoutbox.h"
#include "menu/menucanvastransition.h"
#include "wire/errorcodes.h"

#include <QLoggingCategory>

using namespace std::chrono_literals;
using platform::RowModel;

namespace economy {

namespace {

Q_LOGGING_CATEGORY(shopLog, "velqora.plusshop")

constexpr int longestNonAddress = 7;
constexpr auto reloadDelay = 50ms;

/// The keys' two prefixes differ, as the server expects.
struct CashOrderBody {
    // Filled by position in `ClickPurchasePlusAsync`, so the order of the first four fields
    // matters there. Count and status are left out and go as 1 and 0.
    int tblCashOrderUser__tblProfile_ID = 0;
    int tblCashOrderUser__tblCashOrder_ID = 0;
    QString tblCashOrderUser_NameOrder;
    int tblCashOrderUser_Price = 0;
    int tblCashOrderUser_Count = 1;
    int tblCashOrderUser_Status = 0;
    WIRE_RECORD(tblCashOrderUser__tblProfile_ID, tblCashOrderUser__tblCashOrder_ID,
                tblCashOrderUser_NameOrder, tblCashOrderUser_Price, tblCashOrderUser_Count,
                tblCashOrderUser_Status)
};

} // namespace

QString PrizeRow::picture() const
{
    // Seven characters still give an empty string; eight are passed on as they are.
    return tblCashOrder_UrlImage.size() > longestNonAddress ? tblCashOrder_UrlImage : QString();
}

QString OrderRow::status() const
{
    static const QStringList texts{"در حال بررسی", "تایید منتظر ارسال", "ارسال", "رد شده", "تحویل داده شده"};
    // The status is an index into the texts: 0 gives the first, 4 the last, and -1 or 5 an empty
    // string.
    return texts.value(tblCashOrderUser_Status);
}

PlusShopController::PlusShopController(core::Services &services, menu::MenuCanvasTransition &menu,
                                       PlusOutbox &plus)
    : Controller(services, menu::screens::plusShop, "Economy/plusshop/PlusShopView.qml"),
      m_menu(menu),
      m_plus(plus),
      m_listing(services.scheduler)
{
    // A retry asked for by either list runs the same load as the first time, status changes
    // included.
    connect(&m_items, &RowModel::retryRequested, this, [this] { GetListPlus(); });
    connect(&m_orders, &RowModel::retryRequested, this, [this] { DataPurchase(); });
}

void PlusShopController::onShown()
{
    m_ports.adverts->HideBannerAd();
    // Empties the bar so that it fills anew on each visit. The goal and its picture keep their
    // last values until a list arrives.
    m_wayValue = 0;
    m_wayComplete = false;
    emit wayChanged();
    m_visit.after(reloadDelay, [this] { open(); });
}

platform::Task<> PlusShopController::open()
{
    {
        // Held in a block of its own, so that it is released before `GetListPlus` takes its own
        // hold.
        const auto busy = m_services.busy.hold();
        co_await m_visit(m_plus.readBalance());
    }
    // Waits for the balance read, as the way is measured by `server.Plus`.
    GetListPlus();
}

void PlusShopController::onHidden()
{
    // Cancelled before the lists are emptied, so that a late answer cannot fill them again, nor
    // the bar's delay report completion on a hidden screen.
    m_listing.cancel();
    m_items.reset();
    m_orders.reset();
    m_detailOpen = m_ordersOpen = m_helpOpen = false;
    emit panelsChanged();
}

platform::Task<> PlusShopController::GetListPlus()
{
    // Ends a load still under way, including one waiting for the bar, so that two loads never
    // write the list in turn.
    m_listing.cancel();
    m_items.reset();
    m_items.setStatus(RowModel::Loading);
    core::Reply reply;
    {
        const auto busy = m_services.busy.hold();
        reply = co_await m_listing(m_services.api.Get(core::Request("api/CashOrder/CashOrder/GetAll")));
    }
    if (!reply) {
        // The failed status stays on the list along with the toast.
        m_items.setStatus(RowModel::Failed);
        co_return m_services.toast.serverError();
    }
    qCDebug(shopLog) << "prizes:" << reply.json().size();
    const auto prizes = reply.as<QList<PrizeRow>>();
    m_items.reset(prizes);
    m_items.setStatus(RowModel::Ready);
    // With no prizes there is no goal to set, and the way keeps its earlier values.
    if (prizes.isEmpty())
        co_return;

    const PrizeRow &grand = prizes.first();
    m_goal = grand.tblCashOrder_Plus;
    m_goalPicture = grand.picture();
    // The value goes out first and completion only after the bar has had its 2.5 seconds. With a
    // goal of 500 and a balance of 620, the bar starts filling with `wayComplete` false, and it
    // turns true after the delay.
    m_wayValue = m_services.server.Plus;
    m_wayComplete = false;
    emit wayChanged();
    co_await m_listing.delay(wayFilling);
    // Reads the balance again, since a purchase may have lowered it during the delay.
    m_wayComplete = m_services.server.Plus >= m_goal;
    emit wayChanged();
}

void PlusShopController::ClickPlus(int index)
{
    if (!m_items.has(index))
        return;
    // An order needs a phone number, so without one the phone panel opens in place of the details.
    if (m_services.server.Mobile.trimmed().isEmpty())
        return m_menu.openpanelphone();
    // A copy, so the open details survive a reload of the list. It is set before `setPanel`, whose
    // signal announces both.
    m_detail = m_items.rows().at(index);
    setPanel(m_detailOpen, true);
}

// Takes the prize by value: `m_detail` may change to another one while the request is under way.
platform::Task<> PlusShopController::ClickPurchasePlusAsync(PrizeRow item)
{
    if (item.tblCashOrder_Count <= 0)
        co_return;
    // Spares a request that the balance known here cannot cover. The server may still refuse for
    // the same reason, which is handled below.
    if (m_services.server.Plus < item.tblCashOrder_Plus)
        co_return m_services.toast.negative("پلاس لازم برای خرید رو نداری!");

    const auto busy = m_services.busy.hold();
    const CashOrderBody body{m_profile.profileId, item.tblCashOrder_ID, item.tblCashOrder_Name,
                             item.tblCashOrder_Plus};
    // The server takes its own price and knows the player by the token in the header.
    const core::Reply reply = co_await m_visit(m_services.api.Post(
        core::Request("api/CashOrder/CashOrderUser/Insert").json(body).signedWith(core::Envelope::NoToken)));
    qCDebug(shopLog) << "CashOrderUser :" << reply.text("errorCode");
    if (!reply)
        co_return m_services.toast.serverError();
    // An answer that arrived can still refuse the order, so this is a separate test from the one
    // above.
    if (reply.ok()) {
        // Takes the balance that the server reports instead of subtracting the price here. It is
        // set before the save and the sync, so that both work from the new value.
        m_services.server.Plus = reply.number("amount");
        m_services.save.SetProfile();
        m_services.toast.positive("درخواست خرید شما ثبت شد...با شما تماس گرفته میشود", 3s);
        m_services.sync.SendRequestOnQuit();
        closePanelDes();
        // Loads the prizes again, so that stock and way follow the purchase.
        m_visit.after(reloadDelay, [this] { GetListPlus(); });
    } else if (reply.hasCode(wire::code::itemNotFound)) {
        m_services.toast.negative("کالا موجود نمی باشد");
    } else if (reply.hasCode(wire::code::enoughExist)) {
        m_services.toast.negative("پلاس لازم برای خرید رو نداری!");
    } else if (reply.hasCode(wire::code::serverError)) {
        m_services.toast.serverError();
    }
}

void PlusShopController::closePanelDes()
{
    setPanel(m_detailOpen, false);
}

void PlusShopController::ShowPanelPurchase()
{
    setPanel(m_ordersOpen, true);
    // The panel opens first and the request follows 50 ms later.
    m_visit.after(reloadDelay, [this] { DataPurchase(); });
}

platform::Task<> PlusShopController::DataPurchase()
{
    m_orders.reset();
    m_orders.setStatus(RowModel::Loading);
    const auto busy = m_services.busy.hold();
    // Runs in `m_visit`, so a reload of the prizes, which cancels `m_listing`, leaves this request
    // alone.
    const core::Reply reply = co_await m_visit(m_services.api.Get(
        core::Request("api/CashOrder/CashOrderUser/GetByProfile/" + QString::number(m_profile.profileId))));
    if (!reply)
        co_return m_orders.setStatus(RowModel::Failed);
    m_orders.reset(reply.as<QList<OrderRow>>());
    m_orders.setStatus(RowModel::Ready);
}

void PlusShopController::closePanelPurchase()
{
    setPanel(m_ordersOpen, false);
}

void PlusShopController::ShowPanelHelp()
{
    setPanel(m_helpOpen, true);
}

void PlusShopController::closePanelHelp()
{
    setPanel(m_helpOpen, false);
}

// Takes the flag itself by reference, so one function serves all three panels and none can change
// through it without the signal.
void PlusShopController::setPanel(bool &panel, bool open)
{
    panel = open;
    emit panelsChanged();
}

} // namespace economy
