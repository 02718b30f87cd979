/*
 * Loads one leaderboard at a time, splits it into a podium and a list, and sometimes asks the
 * server to pay prizes. load takes m_query through the server's date, the request and the parsed
 * reply to display. A failure leaves the rows empty with status Failed, from which a retry runs
 * load again. The waits go through m_loading, so a new load or hiding the screen cancels the one
 * under way.
 */
#include "tournaments/leaderboards/leaderboardmanager.h"

#include "core/clock/serverclock.h"
#include "core/notices/busyoverlay.h"
#include "core/ports/adverts.h"
#include "core/ports/chathub.h"
#include "core/rest/apimanager.h"
#include "core/state/gamedata.h"
#include "tournaments/boarddates.h"
#include "tournaments/screenids.h"
#include "tournaments/tournamenttable.h"
#include "wire/podium.h"

using namespace std::chrono_literals;
using menu::Board;
using platform::RowModel;

namespace tournaments {

namespace {

constexpr int podiumPlaces = 3;
constexpr double highestDrawWithoutPost = 0.7;

struct LeaderboardRewardBody {
    int tblScoreP1 = 0;
    int tblScoreP2 = 0;
    int tblScoreP3 = 0;
    QString tblDate;
    int tblGameId = 0;
    WIRE_RECORD(tblScoreP1, tblScoreP2, tblScoreP3, tblDate, tblGameId)
};

} // namespace

Leaderboardmanager::Leaderboardmanager(core::Services &services, menu::MenuCanvasTransition &menu,
                                       const TournamentTable &table, const BoardDates &dates)
    : Controller(services, screens::leaderboards, "Tournaments/leaderboards/LeaderboardView.qml"),
      m_menu(menu),
      m_table(table),
      m_dates(dates),
      m_loading(services.scheduler)
{
    connect(&m_rows, &RowModel::retryRequested, this, [this] { load(); });
}

void Leaderboardmanager::onShown()
{
    m_ports.adverts->HideBannerAd();
    openBoard(int(m_menu.type_leaderboard));
}

void Leaderboardmanager::onHidden()
{
    m_loading.cancel();
    display({});
}

void Leaderboardmanager::openBoard(int board)
{
    // Also sets the date and the clan period back to their defaults. load fills in the date before
    // its first wait if the server's time is known; otherwise postPrizes finds it empty and sends
    // nothing.
    m_query = {Board(board)};
    load();
    postPrizes();
}

void Leaderboardmanager::click_tab_search(int tab)
{
    m_query.clanPeriod = tab;
    load();
}

void Leaderboardmanager::detailUser(int rank)
{
    // Rank 1 is row 0, so ranks must run without gaps. m_standings still holds the podium rows,
    // which m_rows lacks.
    m_ports.profileCards->OpenFreindsPanel(m_standings.rows.at(rank - 1).card,
                                           core::ProfileCards::Origin::List);
}

void Leaderboardmanager::showHelp()
{
    m_menu.OpenActivityUser(menu::pages::boardHelpBase + board());
}

platform::Task<> Leaderboardmanager::load()
{
    m_loading.cancel();
    display({});
    m_rows.setStatus(RowModel::Loading);
    auto date = boardDate();
    // Every board waits for the server's time: ask the hub for it, or have it connect again for the retry.
    if (!date && m_ports.chatHub->isSocketOpened()) {
        const bool told = co_await m_loading(m_ports.chatHub->GetServerTime());
        if (told)
            date = boardDate();
    }
    if (!date) {
        m_rows.setStatus(RowModel::Failed);
        if (!m_ports.chatHub->isSocketOpened())
            m_ports.chatHub->Initial();
        co_return;
    }

    m_query.date = *date;
    const auto busy = m_services.busy.hold();
    const core::Request request = boardRequest(m_query, m_profile.profileId, m_services.api.AppId);
    const core::Reply reply = co_await m_loading(m_services.api.Get(request));
    std::optional<Standings> standings;
    if (reply)
        standings = standingsOf(m_query.board, reply, m_profile.profileId, m_menu.chatFilter);
    if (standings)
        display(std::move(*standings), prizesOn(m_gameData.tournoment.Day));
    // display moved the contents out, but the optional still holds a value, so this test stays
    // right.
    m_rows.setStatus(standings ? RowModel::Ready : RowModel::Failed);
}

void Leaderboardmanager::display(Standings standings, QList<int> prizes)
{
    m_standings = std::move(standings);
    m_prizes = std::move(prizes);
    // Ten rows split into 3 and 7; two rows fill part of the podium and leave the list empty.
    m_podium.reset(m_standings.rows.mid(0, podiumPlaces));
    m_rows.reset(m_standings.rows.mid(podiumPlaces));
    emit changed();
}

/// Nothing until the server has told its time.
std::optional<QString> Leaderboardmanager::boardDate() const
{
    const auto now = m_services.clock.heard();
    if (!now)
        return std::nullopt;
    if (m_query.board == Board::Mouse)
        return wire::allTimeDate;
    // Tournament and axe go by the time at which they were last opened, even if the day has
    // changed since. Without one, the current server time serves.
    const auto gameDate = m_query.board == Board::Tournament ? m_dates.tournament
                          : m_query.board == Board::Axe      ? m_dates.axe
                                                             : std::nullopt;
    return QString::fromStdString(wire::formatDate(gameDate.value_or(*now)));
}

/// Empty for a board that pays nothing.
QList<int> Leaderboardmanager::prizesOn(int tournamentDay) const
{
    if (m_query.board == Board::Tournament)
        return m_table.entry(tournamentDay).podiumPrizes();
    if (m_query.board == Board::Axe || m_query.board == Board::ClanMembers)
        return {wire::podiumPrizes.begin(), wire::podiumPrizes.end()};
    return {};
}

/// Now and then reminds the server to pay yesterday's podium, which it does only once.
void Leaderboardmanager::postPrizes()
{
    const int day = m_gameData.tournoment.Day;
    // Day 3 looks up the prizes of day 2, while days 1 and 0 both use entry 1.
    const QList<int> prizes = prizesOn(std::max(1, day - 1));
    const bool hasNoDay = m_query.date.isEmpty() || (m_query.board == Board::Tournament && day == 0);
    // A draw of 0.7 still stops here. The empty check also guards the gameOf below, since each
    // board that prizesOn pays has a game.
    if (prizes.isEmpty() || hasNoDay || m_services.random.value() <= highestDrawWithoutPost)
        return;

    const LeaderboardRewardBody body{prizes[0], prizes[1], prizes[2], m_query.date,
                                     int(*gameOf(m_query.board))};
    // The body is copied, since m_query may describe another board by the time the delay ends.
    m_life.after(200ms, [this, body] {
        m_services.api.Post(
            core::Request("Profile/Leaderboard/Setreward").json(body).signedWith(core::Envelope::EmptyToken));
    });
}

} // namespace tournaments
