/*
 * Turns a product number into what the product gives, then books its price. A purchase goes from
 * lookup through refusal to the handlers and then to completePurchase. A VIP gift skips the
 * refusal and the handlers, hands a gift kind to the callback instead and ends in the same
 * completePurchase.
 */
#include "economy/products/iapmanager.h"

#include "core/account/profilesync.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/ports.h"
#include "core/ports/rewards.h"
#include "core/ports/scores.h"
#include "core/services.h"
#include "core/state/savesystem.h"
#include "menu/progression/progression.h"
#include "platform/content.h"
#include "wire/capped.h"

using namespace std::chrono_literals;

namespace economy {

namespace {

constexpr int tomanPerXp = 4000;
constexpr int pointsPerThousandToman = 4;
/// The gift kinds of the three VIP plans follow this one.
constexpr int vipGiftKindBase = 7;

} // namespace

// The catalogue is loaded once and is const afterwards. Its order has to match grantTable(), since
// one number indexes both.
IAPManager::IAPManager(core::Services &services, menu::MenuCanvasTransition &menu)
    : m_services(services),
      skus(platform::loadContent<QList<core::SkuData>>("tables/products.json")),
      m_handlers(services, menu)
{
}

void IAPManager::ProductPurchase(int index)
{
    const Grant *grant = grantOf(index);
    if (!grant || refuses(*grant))
        return;
    // Applied before completePurchase, so that the save and the sync there come after the grant.
    m_handlers.apply(*grant);
    completePurchase(index);
}

void IAPManager::giftVip(int index, const std::function<void(int)> &Sendvip)
{
    const Grant *grant = grantOf(index);
    if (!grant || grant->handler != Grant::Vip)
        return;
    // Plan 1 gives kind 8, plan 3 gives kind 10.
    Sendvip(vipGiftKindBase + grant->vipPlan);
    completePurchase(index);
}

const Grant *IAPManager::grantOf(int index) const
{
    // The shorter of the two lists sets the bound, so an accepted index is valid in both.
    return index >= 0 && index < std::min(skus.size(), qsizetype(grantTable().size())) ? &grantTable()[index]
                                                                                       : nullptr;
}

bool IAPManager::refuses(const Grant &grant)
{
    const core::Profile &profile = m_services.save.profile;
    // A product that also gives coins is sold even while an equal or stronger booster is active.
    const bool hasBooster =
        grant.coins == 0 && grant.boosterHours > 0 && profile.TypeBooster >= grant.boosterHours;
    const bool hasWheel = grant.wheelTier > 0 && profile.TypeSpinner >= grant.wheelTier;
    // Coins and chats stop at the largest int, so a product that would pass it is not sold.
    const long long doubled = profile.Type_off_package == menu::Progression::doublingOffer ? 2 : 1;
    // The factor is a long long, so the doubling is done in 64 bits: 1,500,000,000 coins become
    // 3,000,000,000 instead of overflowing an int.
    const bool full = !wire::fits(profile.coin, grant.coins * doubled) ||
                      !wire::fits(profile.CountMassage, grant.messages * doubled);
    if (full)
        m_services.toast.negative(core::messages::noRoom, 2500ms);
    else if (hasBooster)
        m_services.toast.negative("شتاب دهنده همسطح یا قویتر فعال دارید", 2500ms);
    else if (hasWheel)
        m_services.toast.negative("این گردونه از قبل فعال است", 2500ms);
    return full || hasBooster || hasWheel;
}

// The index must have passed grantOf, as it is not checked again here.
void IAPManager::completePurchase(int index)
{
    const int price = skus[index].price;
    m_services.ports.rewards->setXP(price / tomanPerXp);
    m_services.save.Save();
    // Dividing first drops the part below a thousand: 50,500 counts as 50 and gives 200 points,
    // besides 12 XP above.
    m_services.ports.scores->Insertcash(price / 1000 * pointsPerThousandToman);
    m_services.sync.SendRequestOnQuit();
}

} // namespace economy
