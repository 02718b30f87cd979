/*
 * Shows the VIP plans and buys the selected one. Selecting a plan stores its product number, which
 * plan() turns back into 1 to 3 and ProductPurchase() sends on, so the two can't disagree.
 */
#include "economy/vip/vipmanager.h"

#include "core/clock/serverclock.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/state/profile.h"
#include "menu/progression/progressionrules.h"
#include "menu/screenids.h"

using namespace std::chrono_literals;

namespace economy {

namespace {
constexpr int planCount = 3;
} // namespace

VipManager::VipManager(core::Services &services)
    : Controller(services, menu::screens::vip, "Economy/vip/VipView.qml")
{
}

QVariantList VipManager::plans() const
{
    QVariantList plans;
    for (int plan = 1; plan <= planCount; ++plan) {
        const core::SkuData sku = m_ports.products->product(core::Products::firstVipPlan + plan - 1);
        plans.append(QVariantMap{{"months", menu::vipMonths(plan)},
                                 {"title", sku.title},
                                 {"emoji", sku.emoji},
                                 {"price", sku.price}});
    }
    return plans;
}

void VipManager::onShown()
{
    m_ports.adverts->HideBannerAd();
    // Opening the screen selects plan 1 again, whatever was chosen on an earlier visit.
    clickbtnMonth(1);
}

void VipManager::clickbtnMonth(int page)
{
    // Keeps purchaseitem on a plan; page 2 gives firstVipPlan + 1.
    if (page < 1 || page > planCount)
        return;
    purchaseitem = core::Products::firstVipPlan + page - 1;
    emit changed();
}

void VipManager::ProductPurchase()
{
    // Both must hold to refuse: a plan type left in the profile with no days remaining doesn't
    // block a new purchase.
    if (m_profile.TypeVip > 0 && m_services.clock.daysLeftVip() > 0)
        return m_services.toast.negative("هنوز اشتراک فعال دارید...تا پایان اشتراک صبر کنید", 3s);
    m_ports.products->ProductPurchase(purchaseitem);
}

} // namespace economy
