#pragma once

#include "core/ports/adverts.h"
#include "platform/adverts/advertnetwork.h"

namespace core {
struct Services;
}

namespace economy {

class adsControllers;

/// Chooses among three networks and the house adverts, and pays a rewarded advert once.
class AdManager : public QObject, public core::Adverts
{
public:
    struct Networks {
        platform::AdvertNetwork &a; ///< The only one with banners and native adverts.
        platform::AdvertNetwork &b;
        platform::AdvertNetwork &c;
    };

    AdManager(core::Services &services, Networks networks, adsControllers &houseAdvert);

    void ShowInterstitialAd() override;
    void ShowRewardedAd(core::RewardedKind kind, std::function<void()> getRewrad) override;
    void ShowBannerAd() override;
    void HideBannerAd() override;
    platform::Task<std::optional<platform::NativeAd>> loadNative() override { return m_a.loadNative(); }
    void recordClick(const platform::NativeAd &advert) override { m_a.recordClick(advert); }

private:
    void listenToNetworks();
    void showMixedInterstitial();
    void showFirstReadyInterstitial();
    void showInterstitialOfB();
    void showInterstitialOfC();
    /// Whether a payout was pending.
    bool payOut();
    bool drawsAbove(double threshold);

    core::Services &m_services;
    platform::AdvertNetwork &m_a;
    platform::AdvertNetwork &m_b;
    platform::AdvertNetwork &m_c;
    adsControllers &Adscustom;
    std::function<void()> m_pendingReward;
};

} // namespace economy
