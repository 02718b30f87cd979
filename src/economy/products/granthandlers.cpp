/*
 * Turns one row of the grant table into changes to the player's profile and save data, with a
 * toast for most of them. `apply` picks the path by the row's handler; Store, Menu and Daily rows
 * all pass through `OnPurchaseSuccess`, which gives messages, unlocks and booster before the
 * coins. Sticker and VIP rows have paths of their own and ignore the row's amounts. Amounts add
 * up, while tiers and booster hours only ever rise here.
 */
#include "economy/products/granthandlers.h"

#include "core/clock/serverclock.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/rewards.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "platform/stage/stage.h"
#include "wire/capped.h"

using namespace std::chrono_literals;

namespace economy {

namespace {

/// The store offers the pack with these coins only until it has been taken.
constexpr int starterPackCoins = 155;

// The colour tags are part of the text, so it belongs in toasts that go through `colored`.
QString golden(int number)
{
    return QString("<color=#FFE000>%1</color>").arg(number);
}

} // namespace

GrantHandlers::GrantHandlers(core::Services &services, menu::MenuCanvasTransition &menu)
    : m_services(services), m_menu(menu), m_profile(services.save.profile)
{
}

void GrantHandlers::apply(const Grant &grant)
{
    switch (grant.handler) {
    case Grant::Store:
        // Or-ed in, so a later pack of another size does not clear the mark.
        m_profile.purchase155coin |= grant.coins == starterPackCoins;
        OnPurchaseSuccess(grant);
        // Comes after the grant, which sets the booster's hours and start time.
        return m_menu.progression.startTimerBooster();
    case Grant::Menu:
        m_services.stage.hide(menu::screens::supporter);
        return OnPurchaseSuccess(grant);
    case Grant::Daily:
        // Marked before the grant, because granting the coins writes the save file and the mark
        // should be in it.
        markBundleTaken();
        return OnPurchaseSuccess(grant);
    case Grant::Sticker:
        return StickerPurchaseSuccess();
    case Grant::Vip:
        return giveVip(grant.vipPlan);
    }
}

// Takes the row by value, since the doubling below must not reach the table, which is constant.
void GrantHandlers::OnPurchaseSuccess(Grant grant)
{
    // The offer is cleared as it is used, so it doubles one purchase. A row of 225 coins and 500
    // messages then gives 450 and 1000; booster hours, tiers and unlocks stay as they are.
    if (m_profile.Type_off_package == menu::Progression::doublingOffer) {
        m_profile.Type_off_package = 0;
        grant.coins *= 2;
        grant.messages *= 2;
        m_menu.progression.remove2rewrad();
    }
    giveMessages(grant);
    giveUnlocks(grant);
    giveBooster(grant.boosterHours);
    // Last, because it writes the save file, which must then hold the whole grant.
    if (grant.coins > 0)
        m_services.ports.rewards->grantCoins(grant.coins);
    m_menu.entitlements.InsetHami();
    m_menu.entitlements.InsetremoveAds();
}

void GrantHandlers::StickerPurchaseSuccess()
{
    m_profile.Sticker = true;
    m_menu.entitlements.InsertSticker();
    m_services.toast.positive("استیکرهای پولی رو رایگان بفرست!");
}

void GrantHandlers::giveVip(int plan)
{
    m_services.toast.colored("اشتراک " + golden(menu::vipMonths(plan)) + " ماهه شما فعال شد", 2500ms);
    m_menu.progression.startVip(plan);
}

void GrantHandlers::giveMessages(const Grant &grant)
{
    // Returns before the toast, so a row without messages does not announce 0 of them.
    if (grant.messages <= 0)
        return;
    m_profile.CountMassage = wire::cappedSum(m_profile.CountMassage, grant.messages);
    m_services.toast.colored(golden(grant.messages) + (grant.supporterTier < 1
                                                           ? " پیام رایگان گرفتی"
                                                           : " پیام رایگان گرفتی . ممنون از حمایت شما"));
}

void GrantHandlers::giveUnlocks(const Grant &grant)
{
    core::ToastCanvas &toast = m_services.toast;
    if (grant.removesAdverts) {
        m_profile.RemoveAds = true;
        toast.positive("حذف آگهی فعال شد");
    }
    // Only a higher tier counts: with tier 2 held, a row of tier 1 changes nothing and shows no
    // toast. Rows without a wheel carry 0 and stop here too.
    if (m_profile.TypeSpinner < grant.wheelTier) {
        m_profile.TypeSpinner = grant.wheelTier;
        toast.positive(grant.wheelTier == 2 ? "گردونه پلاس فعال شد" : "گردونه ویژه فعال شد", 3s);
    }
    // A supporter of tier 3 who takes a row of tier 1 stays at 3.
    m_profile.Donate = std::max(m_profile.Donate, grant.supporterTier);
    if (grant.opensPacks) {
        m_profile.Type2Questions = m_profile.Type3Questions = m_profile.Type4Questions = true;
        m_profile.CustomQuestions = true;
        toast.positive("ممنون از حمایت شما...تمامی اتاق های بازی فعال شد");
    }
}

void GrantHandlers::giveBooster(int hours)
{
    // A row without a booster has 0 hours and ends here. With 2 held, a row of 8 replaces the
    // hours and restarts the time from now; the two are not added together.
    if (m_profile.TypeBooster >= hours)
        return;
    m_profile.TypeBooster = hours;
    m_services.save.gameData.TimeBooster = m_services.clock.NowTimeOrDevice();
    m_services.toast.colored("شتاب دهنده " + golden(hours) + " ساعته فعال شد");
}

void GrantHandlers::markBundleTaken()
{
    core::GameData &state = m_services.save.gameData;
    core::Shop &shop = state.shop;
    // `Daily_purchase` counts from 1 and the list from 0, so 3 marks element 2. The bounds keep 0,
    // or a day past the list, from writing outside it.
    if (shop.Daily_purchase >= 1 && shop.Daily_purchase <= shop.PurchareDaily.size())
        shop.PurchareDaily[shop.Daily_purchase - 1] = true;
    // Set even when no day was marked.
    state.TimeDaily = m_services.clock.NowTimeOrDevice();
}

} // namespace economy
