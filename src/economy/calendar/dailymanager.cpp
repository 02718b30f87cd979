/*
 * Runs the calendar screen. Each showing waits for the server's time, then sets up two separate
 * waits: one for the daily coins and bundles, one for the streak video. Claims and finished videos
 * store a new time and go through the same begin methods again, which compare saved times with the
 * clock. Rewardsdays() is where m_layout is rebuilt, and the view's properties read from it.
 */
#include "economy/calendar/dailymanager.h"
#include "economy/rewards/timedreward.h"

#include "core/clock/serverclock.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/ports/chathub.h"
#include "core/ports/products.h"
#include "core/ports/rewards.h"
#include "core/state/savesystem.h"
#include "menu/screenids.h"
#include "platform/random.h"

using namespace std::chrono_literals;
using economy::calendar::Slot;

namespace economy {

namespace {

constexpr auto openingDelay = 450ms;
constexpr int streakPrizeMin = 15;
constexpr int streakPrizeMax = 30;

QVariantMap slotMap(const calendar::SlotView &slot)
{
    // The view gets the bare number, so the order of Slot's values must stay as it is.
    return {{"day", slot.day}, {"state", int(slot.state)}};
}

} // namespace

DailyManager::DailyManager(core::Services &services)
    : Controller(services, menu::screens::calendar, "Economy/calendar/CalendarView.qml"),
      m_claimWait(services.scheduler, core::Countdown::Shows::AfterThisSecond),
      m_videoWait(services.scheduler, core::Countdown::Shows::AfterThisSecond)
{
    // The wait is over, so today's slot opens and yesterday's bundle locks, with no new request
    // for the time.
    connect(&m_claimWait, &core::Countdown::finished, this, [this] { Rewardsdays(false); });
    connect(&m_videoWait, &core::Countdown::finished, this, [this] {
        m_isVideoReady = true;
        emit changed();
    });
}

int DailyManager::today() const
{
    return m_gameData.shop.Daily;
}

QVariantList DailyManager::days() const
{
    QVariantList days;
    for (const calendar::SlotView &slot : m_layout.days) {
        QVariantMap map = slotMap(slot);
        map["coins"] = calendar::rewardsOf(slot.day).coins;
        days.append(map);
    }
    return days;
}

QVariantList DailyManager::bundles() const
{
    QVariantList bundles;
    for (int slot = 1; slot <= calendar::slotCount; ++slot) {
        const calendar::SlotView &view = m_layout.bundles[slot - 1];
        const calendar::DayRewards &rewards = calendar::rewardsOf(view.day);
        QVariantMap map = slotMap(view);
        map["slot"] = slot;
        map["coins"] = rewards.bundleCoins;
        map["messages"] = rewards.bundleMessages;
        // Takes the slot's day, not its position: slot 7 can hold day 7 while the rest of the row
        // is in the second week.
        map["price"] = m_ports.products->product(calendar::productOf(view.day)).price;
        bundles.append(map);
    }
    return bundles;
}

int DailyManager::offeredSlot() const
{
    const int day = m_layout.offeredDay;
    // The offered day can belong to the other week: while day 1 waits, day 14 is offered, in slot
    // 7.
    return day > calendar::slotCount ? day - calendar::slotCount : day;
}

int DailyManager::streak() const
{
    // A stored count of 0 shows as the first step.
    return std::clamp(m_gameData.shop.Daily_video, 1, streakLength);
}

void DailyManager::onShown()
{
    m_ports.adverts->HideBannerAd();
    // Marks the content as not ready until timer() has computed both waits for this showing.
    m_isReady = false;
    emit changed();
    m_visit.after(openingDelay, [this] { timer(); });
}

void DailyManager::onHidden()
{
    // Stopped so that neither wait ends behind a hidden screen; the next showing measures both
    // again.
    m_claimWait.stop();
    m_videoWait.stop();
}

platform::Task<> DailyManager::timer()
{
    if (!m_ports.chatHub->isSocketOpened()) {
        close();
        co_return;
    }
    // Held in the coroutine's frame, so each way out of it lets go.
    const auto busy = m_services.busy.hold();
    const bool answered = co_await m_visit(m_ports.chatHub->GetServerTime());
    if (!answered) {
        close();
        co_return;
    }
    beginClaimCountdown();
    beginVideoCountdown();
    m_isReady = true;
    emit changed();
}

void DailyManager::beginClaimCountdown()
{
    const auto since = m_services.clock.since(m_gameData.TimeDaily);
    switch (calendar::dueAfter(since)) {
    case calendar::Due::Restart:
        calendar::restart(m_gameData.shop);
        m_gameData.TimeDaily = wire::resetTime;
        m_services.save.Save();
        m_claimWait.stop();
        return Rewardsdays(false);
    case calendar::Due::Claimable:
        // A countdown left from an earlier call would otherwise finish later and lay out the rows
        // again.
        m_claimWait.stop();
        return Rewardsdays(false);
    case calendar::Due::Waiting:
        Rewardsdays(true);
        // With 20 hours gone, 4 remain on the countdown.
        m_claimWait.start(calendar::waitLeft(since));
        return;
    }
}

void DailyManager::Rewardsdays(bool waiting)
{
    m_isWaiting = waiting;
    m_layout = calendar::layout(m_gameData.shop, waiting);
    // Keeps the stored offer in step with the row on screen; this method itself does not save.
    m_gameData.shop.Daily_purchase = m_layout.offeredDay;
    emit changed();
}

void DailyManager::clickDailyCoin()
{
    // Kept from before claimToday(), which moves Daily on: claiming day 3 pays its 5 coins, not
    // day 4's 10.
    const int day = today();
    const int slot = day > calendar::slotCount ? day - calendar::slotCount : day;
    // The range test must come before the array access, where day 0 would give index -1.
    if (m_isWaiting || day < 1 || day > core::Shop::days || m_layout.days[slot - 1].state != Slot::Open)
        return;
    if (!calendar::claimToday(m_gameData.shop))
        return;
    m_gameData.TimeDaily = m_services.clock.NowTimeOrDevice();
    // Writes the save file, with the claim's mark in it.
    m_ports.rewards->grantCoins(calendar::rewardsOf(day).coins);
    // The claim time is now fresh, so this begins a wait of about a day, with the bundle of the
    // day just claimed on offer.
    beginClaimCountdown();
    m_ports.rewards->setXP(1);
}

void DailyManager::ProductPurchase(int slot)
{
    // Resolved through the layout, so a locked, taken or out-of-range slot gives 0 and buys
    // nothing.
    const int day = calendar::offeredBy(m_layout, slot);
    if (day == 0)
        return;
    m_gameData.shop.Daily_purchase = day;
    // The grant marks the bundle as taken and begins a new wait of a day.
    m_ports.products->ProductPurchase(calendar::productOf(day));
    beginClaimCountdown();
}

void DailyManager::beginVideoCountdown()
{
    core::Shop &shop = m_gameData.shop;
    const auto since = m_services.clock.since(m_gameData.TimeDaily_video);
    // A gap of two days breaks the streak, which starts again at 1.
    if (since >= 48h) {
        shop.Daily_video = 1;
        m_gameData.TimeDaily_video = wire::resetTime;
        m_services.save.Save();
    }
    // since still holds the gap from before any reset, so after a lapse it is at least 48 hours
    // against a wait of 24.
    m_isVideoReady = startWait(m_videoWait, since, 24h);
    emit changed();
}

void DailyManager::click_rewrad_video()
{
    if (!m_isVideoReady)
        return;
    // The wait begins in getRewrad(), not here, so an advert closed early costs the player
    // nothing. The callback keeps this, which must outlive the request.
    m_ports.adverts->ShowRewardedAd(core::RewardedKind::DailyVideo, [this] { getRewrad(); });
}

void DailyManager::getRewrad()
{
    core::Shop &shop = m_gameData.shop;
    m_gameData.TimeDaily_video = m_services.clock.NowTimeOrDevice();
    // Counts 1 to 6 move up by one without coins; at 7 the prize is paid and the count returns to
    // 1.
    if (shop.Daily_video >= streakLength) {
        shop.Daily_video = 1;
        m_ports.rewards->grantCoins(m_services.random.range(streakPrizeMin, streakPrizeMax + 1));
    } else {
        shop.Daily_video = std::max(shop.Daily_video, 0) + 1;
        // Needed in this branch because no coins are granted, and it is grantCoins() that writes
        // the save file in the other.
        m_services.save.Save();
        m_services.toast.positive("24 ساعت دیگه بیا");
    }
    // Measures from the time stored above, which closes the video again until the new wait ends.
    beginVideoCountdown();
    m_ports.rewards->setXP(1);
}

} // namespace economy
