/*
 * Runs the store screen: sells products, message packs and bottles, pays coins for a video and
 * shows a timed discount. Showing the screen resets the tab and the offer, then asks for the
 * server's time, from which the remaining waits are worked out; hiding it stops both countdowns.
 * Product purchases go out through the products port, while packs and bottles are paid in coins
 * straight from the profile and saved at once. QML refreshes through one signal, changed, which
 * also follows the save system's profileChanged.
 */
#include "economy/store/storemanager.h"

#include "core/clock/serverclock.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/ports/chathub.h"
#include "core/ports/products.h"
#include "core/ports/rewards.h"
#include "core/ports/scores.h"
#include "core/state/savesystem.h"
#include "economy/products/granttable.h"
#include "economy/rewards/timedreward.h"
#include "economy/store/storerules.h"
#include "menu/menucanvastransition.h"
#include "wire/capped.h"

using namespace std::chrono_literals;
using core::Countdown;

namespace economy {

namespace {

constexpr int videoCoins = 5;
constexpr int messagePackXp = 2;
constexpr int messagePackCashPoints = 10;
constexpr int starterProduct = 0;
constexpr int advertRemoval = 5;
constexpr int stickerPack = 27;

QString noteOf(const Grant &grant)
{
    QStringList parts;
    if (grant.coins > 0)
        parts << QString("%1 سکه").arg(grant.coins);
    if (grant.messages > 0)
        parts << QString("%1 پیام").arg(grant.messages);
    if (grant.boosterHours > 0)
        parts << QString("شتاب‌دهنده %1 ساعته").arg(grant.boosterHours);
    return parts.join(" + ");
}

} // namespace

StoreManager::StoreManager(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, menu::screens::store, "Economy/store/StoreView.qml"),
      m_menu(menu),
      m_videoWait(services.scheduler, Countdown::Shows::AfterThisSecond),
      m_offerWait(services.scheduler, Countdown::Shows::AfterThisSecond)
{
    connect(&m_videoWait, &Countdown::finished, this, [this] {
        m_isVideoReady = true;
        emit changed();
    });
    connect(&m_offerWait, &Countdown::finished, this, &StoreManager::endOffer);
    // The getters for the starter pack, adverts, stickers, wheel tier and bottles read m_profile
    // afresh, so QML needs this signal to ask them again after the profile changes.
    connect(&services.save, &core::SaveSystem::profileChanged, this, &StoreManager::changed);
}

int StoreManager::limitedPackUses() const
{
    return m_profile.Count_100_massage;
}

bool StoreManager::isStarterTaken() const
{
    return m_profile.purchase155coin;
}

bool StoreManager::areAdvertsRemoved() const
{
    return m_profile.RemoveAds;
}

bool StoreManager::areStickersOwned() const
{
    return m_profile.Sticker;
}

int StoreManager::wheelTier() const
{
    return m_profile.TypeSpinner;
}

QVariantList StoreManager::messagePacks() const
{
    QVariantList packs;
    for (const store::MessagePack &pack : store::messagePacks())
        packs.append(QVariantMap{{"messages", pack.messages}, {"price", pack.price}});
    return packs;
}

QVariantList StoreManager::bottles() const
{
    QVariantList bottles;
    for (int bottle = 0; bottle < store::bottleCount; ++bottle) {
        // Worked out from the current level: bottle 10 is locked at level 4 and open at level 5.
        const bool locked = store::needsLevel(bottle) && m_profile.Level < store::bottleLevel;
        bottles.append(QVariantMap{{"price", store::bottlePrice(bottle).value_or(0)}, {"locked", locked}});
    }
    return bottles;
}

QVariantMap StoreManager::product(int index) const
{
    const core::SkuData sku = m_ports.products->product(index);
    const auto grants = grantTable();
    // The grant table is indexed by product number; an index outside it gets an empty note, while
    // the other fields still come from the products port.
    const QString note = index >= 0 && index < int(grants.size()) ? noteOf(grants[index]) : QString();
    return {{"title", sku.title}, {"emoji", sku.emoji}, {"price", sku.price}, {"note", note}};
}

void StoreManager::onShown()
{
    m_ports.adverts->HideBannerAd();
    // The offer stays hidden until the server's time shows that it still runs, and
    // ProductPurchase() refuses the discounted products until then.
    m_offer = 0;
    m_tab = int(m_menu.type_tab);
    emit changed();
    Timers();
}

void StoreManager::onHidden()
{
    m_videoWait.stop();
    m_offerWait.stop();
}

platform::Task<> StoreManager::Timers()
{
    // Without the server's time nothing is counted, and the video keeps the state it had.
    if (!m_ports.chatHub->isSocketOpened())
        co_return;
    const bool answered = co_await m_visit(m_ports.chatHub->GetServerTime());
    if (!answered)
        co_return;
    startVideoCountdown();
    if (store::discountOf(m_profile.Type_off_package))
        startOfferCountdown();
}

void StoreManager::startVideoCountdown()
{
    // True from startWait is taken to mean that the wait is over: here that makes the video ready,
    // while startOfferCountdown() ends the offer on it.
    m_isVideoReady =
        startWait(m_videoWait, m_services.clock.since(m_gameData.TimeRewardVideoCoin), store::videoWait);
    emit changed();
}

void StoreManager::startOfferCountdown()
{
    if (startWait(m_offerWait, m_services.clock.since(m_gameData.TimeRewardSpinner), store::offerLength))
        return endOffer();
    m_offer = m_profile.Type_off_package;
    emit changed();
}

void StoreManager::endOffer()
{
    m_offer = 0;
    // Reached when the countdown finishes or when an offer is found expired on opening. The stored
    // offer is cleared and saved only if it is a valid one, so a second call writes nothing.
    if (store::discountOf(m_profile.Type_off_package)) {
        m_profile.Type_off_package = 0;
        m_services.save.SetProfile();
        m_services.save.Save();
    }
    emit changed();
}

void StoreManager::clickTab(int tab)
{
    m_tab = tab;
    emit changed();
}

void StoreManager::ProductPurchase(int index)
{
    const auto discount = store::discountOf(m_offer);
    // Products 28 to 30 are sold only for the offer on show. With m_offer 1, discountOf gives 28
    // as the discounted product, so 28 passes and 29 or 30 is dropped.
    const bool isDiscount = index >= 28 && index <= 30;
    if (isDiscount && (!discount || discount->discounted != index))
        return;
    if ((index == starterProduct && isStarterTaken()) || (index == advertRemoval && areAdvertsRemoved()) ||
        (index == stickerPack && areStickersOwned()))
        return;
    m_ports.products->ProductPurchase(index);
}

void StoreManager::clickMassege(int pack)
{
    const auto packs = store::messagePacks();
    if (pack < 0 || pack >= int(packs.size()))
        return;
    if (pack == 0 && m_profile.Count_100_massage >= store::limitedPackUses)
        return m_services.toast.negative("غیر فعال...");
    if (m_profile.coin < packs[pack].price)
        return refuseForCoins();
    // Tested before any coins are taken, so a message count without room for the pack costs the
    // player nothing.
    if (!wire::fits(m_profile.CountMassage, packs[pack].messages))
        return m_services.toast.negative(core::messages::noRoom);

    m_profile.CountMassage += packs[pack].messages;
    m_profile.coin -= packs[pack].price;
    if (pack == 0)
        ++m_profile.Count_100_massage;
    m_services.toast.positive("خوب شد...کلی میتونم پیام بدم");
    m_services.save.SetProfile();
    m_services.save.Save();
    m_ports.rewards->setXP(messagePackXp);
    m_ports.scores->Insertcash(messagePackCashPoints);
}

void StoreManager::clickBottle(int bottle)
{
    const std::optional<int> price = store::bottlePrice(bottle);
    // An empty price means no such bottle; the free bottles carry a price of 0 and go on to the
    // later checks.
    if (!price)
        return;
    // Refuses the bottle in use before the coins are touched, so it can't be paid for twice in a
    // row.
    if (bottle == m_profile.bottle)
        return m_services.toast.negative("ای بابا...این بطری رو داری");
    if (store::needsLevel(bottle) && m_profile.Level < store::bottleLevel) {
        m_services.toast.negative("تا سطح 5 نرسی، این بخش قفل میمونه.", 3s);
        return m_menu.OpenActivityUser(menu::pages::levelTooLow);
    }
    if (m_profile.coin < *price)
        return refuseForCoins();

    m_profile.coin -= *price;
    m_profile.bottle = bottle;
    m_services.toast.positive("ای ول...بطری عوض شد");
    m_services.save.SetProfile();
    m_services.save.Save();
}

void StoreManager::refuseForCoins()
{
    m_services.toast.negative(core::messages::notEnoughCoins);
    // Moves the player to the coins tab, where more can be had.
    clickTab(1);
}

void StoreManager::click_rewrad_video()
{
    if (m_isVideoReady)
        m_ports.adverts->ShowRewardedAd(core::RewardedKind::StoreCoins, [this] { getRewrad(); });
}

void StoreManager::getRewrad()
{
    // Stamped before grantCoins, because a grant writes the save file and the new start of the
    // wait must be in it.
    m_gameData.TimeRewardVideoCoin = m_services.clock.NowTimeOrDevice();
    m_ports.rewards->grantCoins(videoCoins);
    m_isVideoReady = false;
    m_videoWait.start(store::videoWait);
    emit changed();
    m_ports.rewards->setXP(1);
    m_ports.scores->Insertcash(1);
}

void StoreManager::openVip()
{
    m_menu.open(menu::screens::vip);
}

void StoreManager::openSupporter()
{
    m_menu.open(menu::screens::supporter);
}

} // namespace economy
