/*
 * Runs the contest screen as a chain of requests: onShown clears the last visit and starts Timers,
 * which gets the server's time, then Datarewrad reads the contest's end and milestones, then
 * GetListPlayer reads the board. The order matters, as the countdown is worked out from the server
 * clock. m_rows carries the Loading, Failed or Ready state for both the contest and the board, so
 * one retry signal serves both. The winners are read apart from this chain, when the player asks
 * for them.
 */
#include "economy/cash/cashcontroller.h"

#include "core/clock/serverclock.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/ports/chathub.h"
#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"
#include "core/state/gamedata.h"
#include "menu/menucanvastransition.h"
#include "wire/errorcodes.h"

using namespace std::chrono_literals;
using platform::RowModel;

namespace economy {

namespace {

constexpr int listedPlaces = 50;
/// The last marker stands a little short of the end, whatever its points.
constexpr double lastPlace = 0.96;

struct CashEntry {
    QString time; ///< The end of the contest.
    int score1 = 0;
    int score2 = 0;
    int score3 = 0;
    QString rewrad1;
    QString rewrad2;
    QString rewrad3;
    WIRE_RECORD(time, score1, score2, score3, rewrad1, rewrad2, rewrad3)
};

struct WinnerEntry {
    int show = 0;
    QList<WinnerRow> winners;
    WIRE_RECORD(show, winners)
};

} // namespace

// Divides each score by the last one: scores 100, 250 and 500 give 0.2, 0.5 and the fixed 0.96.
// The list has three places in the order of the arguments, and Datarewrad reads it by index.
QList<double> milestonePlaces(int score1, int score2, int score3)
{
    // With no end to the bar, the markers keep to its start.
    const auto place = [score3](int score) {
        return score3 > 0 ? std::clamp(double(score) / score3, 0.0, 1.0) : 0;
    };
    return {place(score1), place(score2), lastPlace};
}

CashController::CashController(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, menu::screens::cash, "Economy/cash/CashView.qml"),
      m_menu(menu),
      m_countdown(services.scheduler)
{
    connect(&m_countdown, &core::Countdown::changed, this, &CashController::timeChanged);
    // When the contest itself could not be read, the retry reads it again, and the board after it.
    connect(&m_rows, &RowModel::retryRequested, this, [this] {
        // m_milestones is filled only by a successful Datarewrad, so an empty list means that the
        // contest is still to be read.
        if (m_milestones.isEmpty())
            Datarewrad();
        else
            GetListPlayer();
    });
}

QStringList CashController::timeLeft() const
{
    const int left = m_countdown.seconds();
    // 90061 seconds give 1 day, and the remaining 3661 go to clockText, whose text is split at its
    // colons.
    return QStringList{QString::number(left / 86400)} + core::clockText(left % 86400).split(':');
}

void CashController::onShown()
{
    m_ports.adverts->HideBannerAd();
    m_milestones.clear();
    m_myScore = 0;
    m_winnersOpen = false;
    m_rows.reset();
    m_rows.setStatus(RowModel::Loading);
    emit changed();
    Timers();
}

void CashController::onHidden()
{
    // Datarewrad starts the countdown only when it is not running, so stopping it here lets the
    // next visit take the end time afresh.
    m_countdown.stop();
    m_rows.reset();
    m_winners.reset();
}

platform::Task<> CashController::Timers()
{
    bool told = false;
    if (m_ports.chatHub->isSocketOpened()) {
        const auto busy = m_services.busy.hold();
        told = co_await m_visit(m_ports.chatHub->GetServerTime());
    }
    if (told) {
        Datarewrad();
        co_return;
    }

    // Reached with a closed socket as well as with a failed time request; the contest is not read
    // in either case.
    close();
    m_services.toast.negative(core::messages::waitForConnection);
    m_ports.chatHub->Initial();
}

platform::Task<> CashController::Datarewrad()
{
    m_rows.setStatus(RowModel::Loading);
    const core::Reply reply =
        co_await m_visit(m_services.api.Post(core::readExtraInfo(core::globalProfileId, "cash")));
    const auto entry = core::entryOf<CashEntry>(reply);
    if (!entry) {
        m_rows.setStatus(RowModel::Failed);
        co_return;
    }

    const QList<double> places = milestonePlaces(entry->score1, entry->score2, entry->score3);
    m_milestones = {{entry->score1, entry->rewrad1, places[0]},
                    {entry->score2, entry->rewrad2, places[1]},
                    {entry->score3, entry->rewrad3, places[2]}};
    emit changed();
    if (!m_countdown.isRunning()) {
        const core::ServerClock &clock = m_services.clock;
        m_countdown.start(clock.parse(entry->time) - clock.now());
    }
    GetListPlayer();
}

platform::Task<> CashController::GetListPlayer()
{
    m_rows.reset();
    m_rows.setStatus(RowModel::Loading);
    const core::Request request =
        core::readLeaderboard(core::GameId::Cash, wire::allTimeDate, m_profile.profileId, listedPlaces);
    const core::Reply reply = co_await m_visit(m_services.api.Get(request));
    if (!reply) {
        m_rows.setStatus(RowModel::Failed);
        co_return;
    }
    const auto board = reply.as<core::LeaderboardReply>();
    QList<core::BoardRow> rows = core::boardRows(board.topPlayers, m_profile.profileId, m_menu.chatFilter);
    // This board tells nothing of badges or crowns.
    for (core::BoardRow &row : rows)
        row.card.Hami = row.card.Vip = 0;
    m_rows.reset(rows);
    m_rows.setStatus(RowModel::Ready);
    // Without a rank above zero m_myScore keeps its value, which is 0 since onShown unless an
    // earlier read in this visit set it.
    if (board.myRank > 0) {
        m_myScore = board.myScore;
        emit changed();
    }
}

void CashController::DetailUser(int rank)
{
    // Ranks count from 1 and rows from 0, so rank 1 opens row 0; a rank with no row does nothing.
    if (m_rows.has(rank - 1))
        m_ports.profileCards->OpenFreindsPanel(m_rows.rows().at(rank - 1).card,
                                               core::ProfileCards::Origin::List);
}

void CashController::clickinfo()
{
    m_menu.OpenActivityUser(menu::pages::cashHelp);
}

platform::Task<> CashController::Datawinner()
{
    const auto busy = m_services.busy.hold();
    const core::Reply reply =
        co_await m_visit(m_services.api.Post(core::readExtraInfo(core::globalProfileId, "winner")));
    const auto entry = core::entryOf<WinnerEntry>(reply);
    // Only a missing entry means that there has been no draw; any other refusal is the server's fault.
    if (!reply || (!entry && !reply.hasCode(wire::code::itemNotFound)))
        co_return m_services.toast.serverError();
    // An entry that exists but whose show is not 1 gets the same answer as a missing one, and its
    // winners are not put in the list.
    if (!entry || entry->show != 1)
        co_return m_services.toast.negative("هنوز قرعه کشی انجام نشده است", 3s);
    m_winners.reset(entry->winners);
    m_winnersOpen = true;
    emit changed();
}

void CashController::closePanelWinner()
{
    m_winnersOpen = false;
    emit changed();
}

} // namespace economy
