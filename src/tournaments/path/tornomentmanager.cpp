/*
 * Drives the daily tournament from server time to the prize. Showing the screen asks the server
 * for the time; beginDay then resets the progress if the day is new, places the walkers and starts
 * the countdown to the day's end. Starting a level walks the avatar one stop on, and the end of
 * that walk opens the level panel, or offers the prize after the last level. When the panel is
 * left, setUpPath reads the saved level again, which closes the loop.
 */
#include "tournaments/path/tornomentmanager.h"

#include "core/account/profilesync.h"
#include "core/clock/serverclock.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/ports/chathub.h"
#include "core/ports/rewards.h"
#include "core/rest/apimanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "platform/stage/stage.h"
#include "tournaments/boarddates.h"
#include "tournaments/level/levelpanel.h"
#include "tournaments/log.h"
#include "tournaments/screenids.h"
#include "tournaments/tournamenttable.h"

using namespace std::chrono;

namespace tournaments {

namespace {

// Stops 1 to 5 belong to the levels, which makes the prize stop 6.
constexpr int prizeStop = EntryTournoment::levelCount + 1;
constexpr int vipPrizeFactor = 3;
constexpr int prizeXp = 4;
constexpr double interstitialChance = 0.4;

} // namespace

TornomentManager::TornomentManager(core::Services &services, menu::MenuCanvasTransition &menu,
                                   const TournamentTable &table, BoardDates &dates, LevelPanel &level,
                                   core::BottleInventory &inventory)
    : Controller(services, screens::tournament, "Tournaments/path/TournamentView.qml"),
      m_menu(menu),
      m_table(table),
      m_dates(dates),
      m_level(level),
      m_inventory(inventory),
      m_countdown(services.scheduler),
      m_walk(services)
{
    connect(&m_countdown, &core::Countdown::finished, this, &TornomentManager::endDay);
    connect(&m_walk, &PathWalk::ended, this, &TornomentManager::EndPointAnimdrop);
    connect(&level, &LevelPanel::left, this, &TornomentManager::setUpPath);
}

int TornomentManager::level() const
{
    // The saved level is also the stop to stand at: 0 is the start, 5 means that all levels are
    // done and 6 that the prize has been reached.
    return std::clamp(m_gameData.tournoment.Level, 0, prizeStop);
}

QStringList TornomentManager::levelPictures() const
{
    QStringList pictures;
    // Every level needs at least one ID, since the maximum of an empty range is undefined.
    for (const EntryLevel &level : entry().Level)
        pictures.append(bottlePicture(std::ranges::max(level.ID)));
    return pictures;
}

int TornomentManager::prize() const
{
    return entry().Plus;
}

bool TornomentManager::isPrizeTaken() const
{
    return m_gameData.tournoment.RewradSubmit;
}

int TornomentManager::online() const
{
    return m_menu.onlineCounts.total_count_online();
}

const EntryTournoment &TornomentManager::entry() const
{
    return m_table.entry(m_gameData.tournoment.Day);
}

void TornomentManager::onShown()
{
    m_ports.adverts->HideBannerAd();
    // Hides the state of the previous visit until the server has given the time.
    m_isReady = m_canStart = m_isPrizeOffered = false;
    emit changed();
    Timers();
}

void TornomentManager::onHidden()
{
    // A cancelled walk does not emit ended, so no level opens after the screen has gone.
    m_walk.cancel();
    m_countdown.stop();
    m_services.sync.SendRequestOnQuit();
    if (m_services.random.value() <= interstitialChance)
        m_ports.adverts->ShowInterstitialAd();
}

platform::Task<> TornomentManager::Timers()
{
    // Stays empty when the socket is closed or the request does not succeed; both cases close the
    // screen below.
    std::optional<wire::Time> now;
    if (m_ports.chatHub->isSocketOpened()) {
        // Held only inside this block, so the busy overlay is released before the day begins or
        // the screen closes.
        const auto busy = m_services.busy.hold();
        if (co_await m_visit(m_ports.chatHub->GetServerTime()))
            now = m_services.clock.heard();
    }
    if (now)
        co_return beginDay(*now);

    close();
    m_services.toast.negative(core::messages::waitForConnection);
    m_ports.chatHub->Initial();
}

void TornomentManager::beginDay(wire::Time now)
{
    // Stored for the other holders of the shared dates and for EndPointAnimdrop, which
    // dereferences it to date the level's score.
    m_dates.tournament = now;
    const auto midnight = floor<days>(now);
    const int day = int(unsigned(year_month_day(midnight).day()));
    if (day != m_gameData.tournoment.Day) {
        // Replaces the whole record, so level, entry lock and prize flag all start afresh with the
        // new day.
        m_gameData.tournoment = {.Day = day};
        m_services.sync.SendRequestOnQuit();
    }
    m_isReady = true;
    setUpPath();
    m_inventory.Getinventory();
    // The day ends one second before midnight: at 22:00:00 this leaves 1:59:59, or 7199 seconds.
    const auto left = midnight + 24h - 1s - now;
    qCDebug(tournamentsLog, "Seconds left: %g", duration<double>(left).count());
    m_countdown.start(left);
}

void TornomentManager::endDay()
{
    // Closing the level this way does not emit left, so the path is not set up again for a day
    // that is over.
    for (const char *screen : {screens::level, screens::sale, screens::inventory, screens::tournament})
        m_stage.close(screen);
    m_services.toast.negative("پایان تورنومنت...برای شروع دوباره کلیک کن", 2500ms);
}

void TornomentManager::setUpPath()
{
    m_walk.standAt(level());
    m_canStart = level() < prizeStop;
    emit changed();
    // Reached when the player got to the prize stop earlier but has not claimed yet, so the offer
    // comes back.
    if (level() == prizeStop && !isPrizeTaken())
        m_visit.after(1s, [this] { offerPrize(true); });
}

void TornomentManager::startGameLvl()
{
    // Clearing the flag as it is read makes a second click do nothing while the walkers are under
    // way; setUpPath sets it again.
    if (!std::exchange(m_canStart, false))
        return;
    emit changed();
    m_walk.walkTo(level() + 1);
}

void TornomentManager::EndPointAnimdrop()
{
    if (!isShown())
        return;
    // The saved level is still the one before the walk. At 0 the walkers stand on stop 1 and
    // Level[0] opens; at 5 there is no level left, so the prize stop is saved.
    if (level() < EntryTournoment::levelCount) {
        const QString date = QString::fromStdString(wire::formatDate(*m_dates.tournament));
        return m_level.open(entry().Level[level()].targets(), date);
    }
    m_gameData.tournoment.Level = prizeStop;
    offerPrize(true);
}

void TornomentManager::offerPrize(bool offered)
{
    // A prize already taken is never offered, whatever the caller asks.
    m_isPrizeOffered = offered && !isPrizeTaken();
    emit changed();
}

platform::Task<> TornomentManager::claimPrize()
{
    const auto busy = m_services.busy.hold();
    if (!co_await m_life(m_services.api.CheckInternet()))
        co_return m_services.toast.negative("اینترنت خود رو بررسی کنید");
    // The stop is tested first, so the flag is set only at the prize stop. Setting it while
    // reading the old value lets just one of two overlapping claims through.
    if (level() != prizeStop || std::exchange(m_gameData.tournoment.RewradSubmit, true))
        co_return;

    offerPrize(false);
    // Closing leads to onHidden, which sends the changed progress with the prize marked as taken.
    close();
    // A day's prize of 10 becomes 30 for a VIP.
    m_ports.rewards->grantPlus(m_services.clock.isVip() ? prize() * vipPrizeFactor : prize());
    m_ports.rewards->setXP(prizeXp);
}

void TornomentManager::openinventory()
{
    m_menu.open(screens::inventory);
}

void TornomentManager::openLeaderboard()
{
    m_menu.OpenleaderboardCanvas(menu::Board::Tournament);
}

} // namespace tournaments
