/*
 * Lists three consecutive products as supporter tiers and passes a purchase on to the products
 * port by tier number.
 */
#include "economy/store/supporterpanel.h"

#include "core/ports/products.h"
#include "menu/screenids.h"

namespace economy {

namespace {

/// The silver tier; gold and diamond follow it.
constexpr int firstTier = 6;
constexpr int tierCount = 3;

// Ordered by tier, as tiers() reads notes[tier - 1]; the texts must stay in step with the products
// from firstTier on.
const char *const notes[tierCount] = {
    "۵۰۰ پیام رایگان و نشان نقره‌ای کنار اسمت",
    "۱۰۰۰ پیام رایگان و نشان طلایی کنار اسمت",
    "همه‌ی اتاق‌های بازی باز، بدون آگهی و نشان الماس",
};

} // namespace

SupporterPanel::SupporterPanel(core::Services &services)
    : Controller(services, menu::screens::supporter, "Economy/store/SupporterView.qml")
{
}

QVariantList SupporterPanel::tiers() const
{
    QVariantList tiers;
    for (int tier = 1; tier <= tierCount; ++tier) {
        // Tiers count from 1, so tier 3 is product 8.
        const core::SkuData sku = m_ports.products->product(firstTier + tier - 1);
        tiers.append(QVariantMap{{"tier", tier},
                                 {"title", sku.title},
                                 {"price", sku.price},
                                 {"note", QString::fromUtf8(notes[tier - 1])}});
    }
    return tiers;
}

void SupporterPanel::buy(int tier)
{
    // Other numbers would reach products outside the tiers.
    if (tier >= 1 && tier <= tierCount)
        m_ports.products->ProductPurchase(firstTier + tier - 1);
}

} // namespace economy
