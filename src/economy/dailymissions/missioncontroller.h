#pragma once

#include "core/clock/countdown.h"
#include "core/controller.h"
#include "core/missions/missiontable.h"

namespace menu {
class MenuCanvasTransition;
}

namespace economy {

/// The missions panel: today's tasks and their claims, the day's reward, the free coin, and a page of games.
class MissionController : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    /// 0 the missions, 1 the games.
    Q_PROPERTY(int page MEMBER m_page NOTIFY changed)
    Q_PROPERTY(bool ready MEMBER m_isReady NOTIFY changed)
    /// Each has `id`, `name`, `icon`, `progress`, `target`, `coin` and `state`: 0 open, 1 claimable, 2 done,
    /// 3 unknown.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int day READ day NOTIFY changed)
    Q_PROPERTY(int claimed READ claimed NOTIFY changed)
    Q_PROPERTY(int sumTask READ sumTask NOTIFY changed)
    Q_PROPERTY(int rewardPlus READ rewardPlus NOTIFY changed)
    /// 0 not yet earned, 1 to be taken, 2 taken.
    Q_PROPERTY(int rewardState READ rewardState NOTIFY changed)
    Q_PROPERTY(core::Countdown *dayWait READ dayWait CONSTANT)
    Q_PROPERTY(bool freeCoinReady MEMBER m_isFreeCoinReady NOTIFY changed)
    Q_PROPERTY(core::Countdown *freeCoinWait READ freeCoinWait CONSTANT)

public:
    MissionController(core::Services &services, menu::MenuCanvasTransition &menu,
                      const core::MissionTable &table);

    QVariantList rows() const;
    int day() const;
    int claimed() const;
    int sumTask() const;
    int rewardPlus() const;
    int rewardState() const;
    core::Countdown *dayWait() { return &m_dayWait; }
    core::Countdown *freeCoinWait() { return &m_freeCoinWait; }

    Q_INVOKABLE void showPage(int page);
    /// Claims the coins of today's mission with that id.
    Q_INVOKABLE void GetCoin(int id);
    Q_INVOKABLE void reward();
    Q_INVOKABLE void freecoin();
    /// The help page of a mission, which leads to where it is done.
    Q_INVOKABLE void openHelp(int id);
    /// One of the games of the second page, by its screen id.
    Q_INVOKABLE void openGame(const QString &screenId);

signals:
    void changed();

private:
    void onShown() override;
    void onHidden() override;

    platform::Task<> Timers();
    void TimerMission();
    void startTimercoin();
    platform::Task<> claimFreeCoin();
    const core::Entry *today() const;

    menu::MenuCanvasTransition &m_menu;
    const core::MissionTable &m_table;
    core::Countdown m_dayWait;
    core::Countdown m_freeCoinWait;
    int m_page = 0;
    bool m_isReady = false;
    bool m_isFreeCoinReady = false;
    bool m_isClaimingCoin = false;
};

} // namespace economy
