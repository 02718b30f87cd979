#pragma once

#include "core/ports/adverts.h"
#include "core/ports/chathub.h"
#include "core/ports/clanroom.h"
#include "core/ports/missions.h"
#include "core/ports/notices.h"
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
                          core::ChatHub,
                          core::Notices,
                          core::Rooms,
                          core::ClanRoom,
                          core::ProfileCards {
    void ShowInterstitialAd() override {}
    void ShowBannerAd() override {}
    void HideBannerAd() override {}
    void ShowRewardedAd(core::RewardedKind, std::function<void()>) override {}
    void ProductPurchase(int) override {}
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

    bool isSocketOpened() const override { return false; }
    bool isSocketError() const override { return false; }
    void Initial() override {}
    bool ensureOpen() override { return false; }
    platform::Task<bool> GetServerTime() override { co_return false; }
    platform::Task<std::optional<bool>> CreatePUblicRoom(QStringList, int) override
    {
        co_return std::nullopt;
    }
    platform::Task<std::optional<QStringList>> GetAllonlineClient(QString) override
    {
        co_return std::nullopt;
    }
    platform::Task<bool> DeleteRoom(QString) override { co_return false; }
    void SendNotif(const QString &, const QString &, int, core::NoticeKind) override {}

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
