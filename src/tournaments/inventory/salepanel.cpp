/*
 * Turns bottles of one kind into coins or plus at that kind's rate. m_amount counts the coins or
 * plus, not the bottles, and is clamped again whenever the slider or the inventory changes.
 * BottleConvertAsync checks VIP status, room and amount, takes the bottles and only then pays.
 */
#include "tournaments/inventory/salepanel.h"

#include "core/clock/serverclock.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/rewards.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "tournaments/bottlerow.h"
#include "tournaments/screenids.h"
#include "wire/capped.h"

namespace tournaments {

namespace {

constexpr int firstPlusBottle = 15;

} // namespace

SalePanel::SalePanel(core::Services &services, menu::MenuCanvasTransition &menu,
                     core::BottleInventory &inventory, QList<int> rates)
    : Controller(services, screens::sale, "Tournaments/inventory/SaleView.qml"),
      m_menu(menu),
      m_inventory(inventory),
      percent_convert(std::move(rates))
{
    connect(&inventory, &core::BottleInventory::changed, this, [this] { onSliderValueChanged(m_amount); });
}

void SalePanel::open(int bottleId)
{
    m_bottleId = bottleId;
    // Needs the new m_bottleId, since the limit depends on that kind's stock and rate.
    onSliderValueChanged(0);
    show();
}

QString SalePanel::picture() const
{
    return bottlePicture(m_bottleId);
}

bool SalePanel::paysPlus() const
{
    return m_bottleId >= firstPlusBottle;
}

int SalePanel::room() const
{
    return wire::roomIn(paysPlus() ? m_services.server.Plus : m_services.save.profile.coin);
}

int SalePanel::maxAmount() const
{
    // A stock of 23 at a rate of 5 gives 4 and leaves 3 bottles. A rate must not be 0.
    return std::clamp(stock() / rate(), 0, room());
}

void SalePanel::onSliderValueChanged(int amount)
{
    m_amount = std::clamp(amount, 0, maxAmount());
    emit changed();
}

platform::Task<> SalePanel::BottleConvertAsync()
{
    if (!m_services.clock.isVip())
        co_return m_menu.OpenActivityUser(menu::pages::needsVip);
    // Balances stop at the largest int, so no bottle goes for a coin or plus that would not fit.
    if (m_amount > room() || (m_amount <= 0 && room() <= 0))
        co_return m_services.toast.negative(core::messages::noRoom);
    if (m_amount <= 0)
        co_return m_services.toast.negative("هنوز موجودی کافی نداری!");

    // Copied because the inventory's signal or the slider can change m_amount during the wait.
    const int amount = m_amount;
    const auto busy = m_services.busy.hold();
    if (!co_await m_life(m_inventory.take(m_bottleId, amount * rate())))
        co_return m_services.toast.serverError();

    close();
    if (paysPlus())
        m_ports.rewards->grantPlus(amount);
    else
        m_ports.rewards->grantCoins(amount);
}

} // namespace tournaments
