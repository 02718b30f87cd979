#pragma once

#include "platform/adverts/nativead.h"
#include "platform/async/task.h"

namespace core {

/// What a rewarded advert is watched for.
enum class RewardedKind {
    StoreCoins = 1,
    PrizeWheel,
    DailyVideo,
    ScratchCard,
    ColorGame,
    SpinnerGame,
    TournamentLevel,
    RockPaperScissors,
};

class Adverts
{
public:
    virtual ~Adverts() = default;

    virtual void ShowInterstitialAd() = 0;
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;

    /// `getRewrad` runs at most once, when the advert pays out. Its owner must live as long as the main
    /// scene.
    virtual void ShowRewardedAd(RewardedKind kind, std::function<void()> getRewrad) = 0;

    // For NativeAdListItem.
    virtual platform::Task<std::optional<platform::NativeAd>> loadNative() = 0;
    virtual void recordClick(const platform::NativeAd &advert) = 0;
};

} // namespace core
