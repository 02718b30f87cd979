#pragma once

#include "core/ports/adverts.h"
#include "core/ports/clanroom.h"
#include "core/ports/missions.h"
#include "core/ports/products.h"
#include "core/ports/profilecards.h"
#include "core/ports/rewards.h"
#include "core/ports/rooms.h"
#include "core/ports/scores.h"

namespace app {

/// The far end of each port that no feature implements.
struct UnconnectedPorts : core::Adverts,
                          core::Products,
                          core::Rewards,
                          core::Missions,
                          core::Scores,
                          core::Rooms,
                          core::ClanRoom,
                          core::ProfileCards {
    void ShowInterstitialAd() override {}
    void ShowBannerAd() override {}
    void HideBannerAd() override {}
    void ShowRewardedAd(core::RewardedKind, std::function<void()>) override {}
    core::SkuData product(int) const override { return {}; }
    void ProductPurchase(int) override {}
    void giftVip(int, const std::function<void(int)> &) override {}
    void grantCoins(int) override {}
    void grantPlus(int) override {}
    void setXP(int) override {}
    void saveMission(core::MissionId, int) override {}
    platform::Task<core::Reply> InsertLeaderboard(core::GameId, int, int, QString) override
    {
        co_return core::Reply();
    }
    void InsertLeaderboardMouse(int) override {}
    void Insertcash(int) override {}

    void Leavechatroom() override {}
    void OnBackButton() override {}

    void Timers() override {}
    void leaveClanRoom() override {}
    core::Countdown *potionCountdown() override { return nullptr; }
    void BtnJoinGroup() override {}
    void startGame() override {}
    void clickbtnBottle() override {}

    void OpenFreindsPanel(const core::FreindRequest &, Origin) override {}
};

} // namespace app
