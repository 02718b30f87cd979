/*
 * Exposes one selected leaderboard to QML as two row models, a prize list and the player's own
 * rank and score. The selection is read from m_query and the player's standing from m_standings.
 * The properties that can change share the signal changed, so one emission makes bindings read all
 * of them again.
 */
#pragma once

#include "core/controller.h"
#include "platform/models/listmodel.h"
#include "tournaments/leaderboards/boardreader.h"
#include "wire/timetext.h"

namespace tournaments {

struct BoardDates;
struct TournamentTable;

/// The panel of the seven leaderboards.
class Leaderboardmanager : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *podium READ podium CONSTANT)
    Q_PROPERTY(platform::RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(int board READ board NOTIFY changed)
    Q_PROPERTY(int clanPeriod READ clanPeriod NOTIFY changed)
    Q_PROPERTY(QList<int> prizes MEMBER m_prizes NOTIFY changed)
    Q_PROPERTY(bool ranked READ isRanked NOTIFY changed)
    Q_PROPERTY(int myRank READ myRank NOTIFY changed)
    Q_PROPERTY(int myScore READ myScore NOTIFY changed)

public:
    Leaderboardmanager(core::Services &services, menu::MenuCanvasTransition &menu,
                       const TournamentTable &table, const BoardDates &dates);

    // The pointer stays the same for the controller's lifetime, as CONSTANT promises, so an update
    // has to change the model's contents.
    platform::RowModel *podium() { return &m_podium; }
    platform::RowModel *rows() { return &m_rows; }
    int board() const { return int(m_query.board); }
    int clanPeriod() const { return m_query.clanPeriod; }
    // Without an own standing, myRank and myScore both give 0, so this flag is what tells an
    // unranked player apart.
    bool isRanked() const { return m_standings.own.has_value(); }
    int myRank() const { return isRanked() ? m_standings.own->rank : 0; }
    int myScore() const { return isRanked() ? m_standings.own->totalScore : 0; }

    Q_INVOKABLE void openBoard(int board);
    Q_INVOKABLE void click_tab_search(int tab);
    Q_INVOKABLE void detailUser(int rank);
    Q_INVOKABLE void showHelp();

signals:
    void changed();

private:
    void onShown() override;
    void onHidden() override;

    platform::Task<> load();
    void display(Standings standings, QList<int> prizes = {});
    std::optional<QString> boardDate() const;
    QList<int> prizesOn(int tournamentDay) const;
    void postPrizes();

    // The menu, the table and the dates are held by reference and must outlive this controller.
    menu::MenuCanvasTransition &m_menu;
    const TournamentTable &m_table;
    const BoardDates &m_dates;
    BoardQuery m_query;
    Standings m_standings;
    QList<int> m_prizes;
    platform::ListModel<core::BoardRow> m_podium;
    platform::ListModel<core::BoardRow> m_rows;
    platform::Scope m_loading;
};

} // namespace tournaments
