/*
 * Runs the panel of daily tasks, the day's reward and the free coin. Opening the tasks' page
 * starts Timers, which gets the server's time before the free coin's wait and the day's roll-over
 * are worked out from it; m_isReady then lets the rows appear and their claims through. The claims
 * mark the saved data before they pay. When the day's countdown ends the panel closes, and the
 * next opening rolls the record over. onHidden stops both countdowns and clears m_isReady, so the
 * next visit to the tasks asks for the time again.
 */
#include "economy/dailymissions/missioncontroller.h"

#include "core/account/profilesync.h"
#include "core/clock/serverclock.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/chathub.h"
#include "core/ports/missions.h"
#include "core/ports/rewards.h"
#include "core/ports/scores.h"
#include "core/rest/apimanager.h"
#include "core/state/booster.h"
#include "core/state/savesystem.h"
#include "economy/dailymissions/missionday.h"
#include "economy/rewards/timedreward.h"
#include "menu/menucanvastransition.h"
#include "platform/stage/stage.h"

using namespace std::chrono_literals;
using core::Countdown;

namespace economy {

namespace {

constexpr auto openingDelay = 10ms;
constexpr int freeCoins = 5;
constexpr int rewardXp = 3;
constexpr int rewardCashPoints = 5;

} // namespace

MissionController::MissionController(core::Services &services, menu::MenuCanvasTransition &menu,
                                     const core::MissionTable &table)
    : Controller(services, menu::screens::missions, "Economy/dailymissions/MissionsView.qml"),
      m_menu(menu),
      m_table(table),
      m_dayWait(services.scheduler, Countdown::Shows::AfterThisSecond),
      m_freeCoinWait(services.scheduler, Countdown::Shows::AfterThisSecond)
{
    // The next opening begins the new day.
    connect(&m_dayWait, &Countdown::finished, this, &MissionController::close);
    // The wait may end with the panel open; without this the coin would show as ready only on the
    // next opening.
    connect(&m_freeCoinWait, &Countdown::finished, this, [this] {
        m_isFreeCoinReady = true;
        emit changed();
    });
    // A game played over the panel may have met a task.
    const auto refresh = [this] {
        if (isShown())
            emit changed();
    };
    connect(&services.save, &core::SaveSystem::profileChanged, this, refresh);
    connect(&services.stage, &platform::Stage::screenHidden, this, refresh);
}

const core::Entry *MissionController::today() const
{
    // The result is null when the table has no entry for the day, so the callers check it.
    return m_table.entryOf(m_gameData.dailyMission.Day);
}

QVariantList MissionController::rows() const
{
    const core::Entry *entry = today();
    // Before Timers has its answer the record may still be yesterday's, so no rows are given.
    if (!m_isReady || !entry)
        return {};
    QVariantList rows;
    for (const missions::Row &row : missions::rowsOf(m_gameData.dailyMission, *entry)) {
        rows.append(QVariantMap{{"id", row.mission.id},
                                {"name", row.mission.name},
                                {"icon", row.mission.icon()},
                                {"progress", row.progress},
                                {"target", row.mission.task},
                                {"coin", core::boosted(m_profile, row.mission.coin)},
                                {"state", int(row.state)}});
    }
    return rows;
}

int MissionController::day() const
{
    return m_gameData.dailyMission.Day;
}

int MissionController::claimed() const
{
    const core::Entry *entry = today();
    return entry ? missions::claimedOf(m_gameData.dailyMission, *entry) : 0;
}

int MissionController::sumTask() const
{
    const core::Entry *entry = today();
    return entry ? entry->SumTask : 0;
}

int MissionController::rewardPlus() const
{
    const core::Entry *entry = today();
    return entry ? missions::dayRewardPlus(entry->Reward, m_services.clock.isVip(), m_profile.TypeBooster > 0)
                 : 0;
}

int MissionController::rewardState() const
{
    const core::Entry *entry = today();
    return entry ? int(missions::dayRewardOf(m_gameData.dailyMission, *entry)) : 0;
}

void MissionController::onShown()
{
    showPage(m_menu.TypeMission == 0 ? 0 : 1);
}

void MissionController::onHidden()
{
    m_dayWait.stop();
    m_freeCoinWait.stop();
    m_isReady = false;
    m_services.sync.SendRequestOnQuit();
}

void MissionController::showPage(int page)
{
    // Any page but 0 counts as 1, the games' page.
    m_page = page == 0 ? 0 : 1;
    emit changed();
    // The games' page starts no countdown and begins no new day.
    if (m_page == 0 && !m_isReady)
        m_visit.after(openingDelay, [this] { Timers(); });
}

platform::Task<> MissionController::Timers()
{
    bool answered = false;
    if (m_ports.chatHub->isSocketOpened()) {
        const auto busy = m_services.busy.hold();
        answered = co_await m_visit(m_ports.chatHub->GetServerTime());
    }
    if (!answered) {
        close();
        m_services.toast.negative(core::messages::waitForConnection);
        m_ports.chatHub->Initial();
        co_return;
    }
    // Both measure from the server clock, so they wait for GetServerTime above.
    startTimercoin();
    TimerMission();
}

void MissionController::TimerMission()
{
    core::DailyMission &record = m_gameData.dailyMission;
    auto since = m_services.clock.since(record.Timer);
    // A roll-over starts the new day now, so since goes back to zero and m_dayWait gets the full
    // 24 hours; a record five hours old that stays gets 19.
    if (missions::rollOver(record, m_table, since, m_services.clock.NowTime)) {
        m_services.save.Save();
        since = 0s;
    }
    m_isReady = true;
    emit changed();
    m_dayWait.start(24h - since);
}

void MissionController::GetCoin(int id)
{
    const core::Entry *entry = today();
    if (!entry || !m_isReady)
        return;
    const auto mission = std::ranges::find(entry->MissionList, id, &core::Mission::id);
    const auto rows = missions::rowsOf(m_gameData.dailyMission, *entry);
    // The state is worked out anew from the record, so a button drawn earlier cannot claim a task
    // that is not claimable now.
    const auto row = std::ranges::find(rows, id, [](const missions::Row &row) { return row.mission.id; });
    if (mission == entry->MissionList.end() || row->state != missions::Row::Claimable)
        return;
    // The task is marked before it is paid, and a refused claim pays nothing.
    if (!core::claimTask(m_gameData.dailyMission, id))
        return;
    // Writes the save file, with the claim's mark in it.
    m_ports.rewards->grantCoins(core::boosted(m_profile, mission->coin));
    emit changed();
    m_ports.rewards->setXP(1);
}

void MissionController::reward()
{
    const core::Entry *entry = today();
    if (!entry || !m_isReady || rewardState() != int(missions::DayReward::Claimable))
        return;
    const int plus = rewardPlus();
    // Set ahead of the grants, so whatever they save already carries the mark.
    m_gameData.dailyMission.RewradSubmit = true;
    close();
    m_ports.rewards->grantPlus(plus);
    m_ports.rewards->setXP(rewardXp);
    m_ports.scores->Insertcash(rewardCashPoints);
}

void MissionController::startTimercoin()
{
    // One call both hands over the wait and tells whether the coin is ready already.
    m_isFreeCoinReady = startWait(m_freeCoinWait, m_services.clock.since(m_gameData.TimeRewardcoin), 24h);
    emit changed();
}

void MissionController::freecoin()
{
    // The second flag covers the time in which claimFreeCoin waits for the network check; a
    // further tap then would pay twice.
    if (m_isFreeCoinReady && !m_isClaimingCoin)
        claimFreeCoin();
}

platform::Task<> MissionController::claimFreeCoin()
{
    m_isClaimingCoin = true;
    const auto busy = m_services.busy.hold();
    const bool reachable = co_await m_life(m_services.api.CheckInternet());
    m_isClaimingCoin = false;
    if (!reachable) {
        m_services.toast.negative("اینترنت خود رو بررسی کنید");
        co_return;
    }
    // The stamp precedes grantCoins because that call writes the save file; startTimercoin then
    // measures the next 24 hours from it.
    m_gameData.TimeRewardcoin = m_services.clock.NowTimeOrDevice();
    m_isFreeCoinReady = false;
    m_ports.rewards->grantCoins(core::boosted(m_profile, freeCoins));
    startTimercoin();
}

void MissionController::openHelp(int id)
{
    // Tasks from 1 up to TournamentScore open the help page at the base plus their id; other ids
    // do nothing.
    if (id >= 1 && id <= int(core::MissionId::TournamentScore))
        m_menu.OpenActivityUser(menu::pages::missionHelpBase + id);
}

void MissionController::openGame(const QString &screenId)
{
    using namespace menu::screens;
    // Only these five screens can be opened from here; any other id is ignored.
    static const QStringList games{scratchGame, colorGame, spinnerGame, codeGame, rockPaperScissors};
    if (games.contains(screenId))
        m_menu.open(screenId);
}

} // namespace economy
