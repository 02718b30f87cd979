/*
 * Decides which network or house advert answers each request, and restocks networks around each
 * show. A rewarded request leaves its callback in m_pendingReward; a network's rewarded signal
 * later collects it through payOut(), so showing and paying are separate steps joined only by that
 * member. Signals from the networks also drive most of the reloading, each network by its own
 * rule.
 */
#include "economy/adverts/admanager.h"

#include "core/clock/serverclock.h"
#include "core/notices/toastcanvas.h"
#include "core/state/savesystem.h"
#include "economy/adverts/adscontrollers.h"
#include "platform/random.h"

#include <QLoggingCategory>

using platform::AdFormat;
using platform::AdvertNetwork;
using enum platform::AdFormat;

namespace economy {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.adverts", QtWarningMsg)

// A draw above these chooses a house advert, a fresh banner, or the first of two equal options.
constexpr double houseAdvertDraw = 0.7;
constexpr double freshBannerDraw = 0.7;
constexpr double evenDraw = 0.5;

// Releases first because load() may keep an advert that is already held, as the local network's
// does.
void reload(AdvertNetwork &network, AdFormat format)
{
    network.release(format);
    network.load(format);
}

} // namespace

AdManager::AdManager(core::Services &services, Networks networks, adsControllers &houseAdvert)
    : m_services(services), m_a(networks.a), m_b(networks.b), m_c(networks.c), Adscustom(houseAdvert)
{
    // Connected before the first load, so that no signal raised while loading is missed.
    listenToNetworks();
    for (AdvertNetwork *network : {&m_a, &m_c, &m_b}) {
        network->load(Interstitial);
        network->load(Rewarded);
    }
    m_a.load(Banner);
}

void AdManager::ShowInterstitialAd()
{
    // An interstitial request may be filled with a rewarded advert. Without this, its rewarded
    // signal would pay a callback left from an earlier request.
    m_pendingReward = nullptr;
    // hasAdverts() is tested first because showAny() picks from the list, which must not be empty.
    if (Adscustom.hasAdverts() && drawsAbove(houseAdvertDraw))
        return Adscustom.showAny();
    if (m_services.save.profile.RemoveAds || m_services.clock.isVip())
        return;
    if (m_a.isReady(Interstitial) && m_a.isReady(Rewarded))
        showMixedInterstitial();
    else
        showFirstReadyInterstitial();
}

void AdManager::ShowRewardedAd(core::RewardedKind kind, std::function<void()> getRewrad)
{
    qCDebug(log) << "A rewarded advert is wanted for kind" << int(kind);
    m_pendingReward = std::move(getRewrad);
    // With both networks ready, a draw of 0.6 takes m_a and one of 0.4 falls through to m_b. With
    // m_b empty, m_a is taken whatever the draw.
    if (m_a.isReady(Rewarded) && (drawsAbove(evenDraw) || !m_b.isReady(Rewarded))) {
        m_a.show(Rewarded);
        reload(m_c, Rewarded);
        reload(m_b, Rewarded);
        return;
    }

    if (m_b.isReady(Rewarded)) {
        m_b.show(Rewarded);
    } else if (m_c.isReady(Rewarded)) {
        // m_a had nothing either: had it been ready, the code gets this far only when m_b is ready
        // too.
        m_c.show(Rewarded);
    } else {
        reload(m_c, Rewarded);
        reload(m_b, Rewarded);
        m_services.toast.negative("ویدیو نداریم...کمی صبر کن!");
    }
    // Follows all three outcomes above, so that m_a is stocked for a later request.
    m_a.load(Rewarded);
}

void AdManager::ShowBannerAd()
{
    if (m_a.isReady(Banner))
        m_a.show(Banner);
    else
        m_a.load(Banner);
}

void AdManager::HideBannerAd()
{
    m_a.hideBanner();
    // A draw of 0.8 swaps the loaded banner for another; at 0.5 it is kept for the next show.
    if (drawsAbove(freshBannerDraw))
        reload(m_a, Banner);
}

void AdManager::listenToNetworks()
{
    connect(&m_a, &AdvertNetwork::rewarded, this, [this] {
        payOut();
        m_a.load(Rewarded);
    });
    // Only interstitials are refilled on closing; the rewarded handler above refills the other
    // format.
    connect(&m_a, &AdvertNetwork::closed, this, [this](AdFormat format) {
        if (format == Interstitial)
            m_a.load(Interstitial);
    });

    connect(&m_b, &AdvertNetwork::rewarded, this, &AdManager::payOut);
    connect(&m_b, &AdvertNetwork::closed, this, [this](AdFormat format) { reload(m_b, format); });

    connect(&m_c, &AdvertNetwork::rewarded, this, [this] {
        // False when nothing was pending, as on a repeated report, so the reloads run once per
        // payout.
        if (payOut()) {
            reload(m_c, Rewarded);
            reload(m_b, Rewarded);
        }
    });
    // A failed show also discards and reloads the advert, which the other two networks do not do
    // here.
    for (const auto ended : {&AdvertNetwork::closed, &AdvertNetwork::showFailed})
        connect(&m_c, ended, this, [this](AdFormat format) { reload(m_c, format); });
}

// Relies on the caller having found both formats of m_a ready. Draws of 0.6 and 0.3 show m_a's
// rewarded advert; 0.4 and 0.3 show m_c's interstitial, provided m_b and m_c are both ready.
void AdManager::showMixedInterstitial()
{
    const bool staysWithA = drawsAbove(evenDraw) || !m_b.isReady(Interstitial);
    const bool takesFirst = drawsAbove(evenDraw);
    if (staysWithA)
        m_a.show(takesFirst ? Interstitial : Rewarded);
    else if (takesFirst || !m_c.isReady(Interstitial))
        showInterstitialOfB();
    else
        showInterstitialOfC();
}

void AdManager::showFirstReadyInterstitial()
{
    // The caller comes here only when m_a lacks at least one format, so the first two branches
    // never compete.
    if (m_a.isReady(Rewarded)) {
        m_a.show(Rewarded);
    } else if (m_a.isReady(Interstitial)) {
        m_a.show(Interstitial);
        reload(m_c, Interstitial);
        reload(m_b, Interstitial);
    } else if (m_b.isReady(Interstitial)) {
        showInterstitialOfB();
    } else if (m_c.isReady(Interstitial)) {
        showInterstitialOfC();
    } else {
        // Nothing is shown for this request; the loads only prepare a later one.
        reload(m_c, Interstitial);
        reload(m_b, Interstitial);
        m_a.load(Interstitial);
        m_a.load(Rewarded);
    }
}

void AdManager::showInterstitialOfB()
{
    m_b.show(Interstitial);
    // m_b restocks itself when its advert closes, so only m_a needs asking here.
    m_a.load(Interstitial);
}

void AdManager::showInterstitialOfC()
{
    m_c.show(Interstitial);
    reload(m_b, Interstitial);
}

bool AdManager::payOut()
{
    // Taken first, so that a network which reports twice pays once.
    const auto getRewrad = std::exchange(m_pendingReward, nullptr);
    // The member is already empty, so a callback that makes a new rewarded request does not have
    // it wiped.
    if (getRewrad)
        getRewrad();
    return getRewrad != nullptr;
}

bool AdManager::drawsAbove(double threshold)
{
    return m_services.random.value() > threshold;
}

} // namespace economy
