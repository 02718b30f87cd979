/*
 * Declares the controller of the tournament's path. Level, prize and prize flag are read from the
 * saved progress and the day's table entry at each call, while three flags hold what belongs only
 * to the current visit. The countdown and the walk are objects of their own that QML binds to
 * directly, and their end signals bring control back here.
 */
#pragma once

#include "core/clock/countdown.h"
#include "core/controller.h"
#include "tournaments/path/pathwalk.h"
#include "wire/timetext.h"

namespace core {
class BottleInventory;
}

namespace menu {
class MenuCanvasTransition;
}

namespace tournaments {

class LevelPanel;
struct BoardDates;
struct EntryTournoment;
struct TournamentTable;

/// The daily tournament: its day, its path of levels and the prize at the end.
class TornomentManager : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(core::Countdown *countdown READ countdown CONSTANT)
    Q_PROPERTY(tournaments::PathWalk *walk READ walk CONSTANT)
    Q_PROPERTY(bool ready MEMBER m_isReady NOTIFY changed)
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(QStringList levelPictures READ levelPictures NOTIFY changed)
    Q_PROPERTY(bool canStart MEMBER m_canStart NOTIFY changed)
    Q_PROPERTY(int prize READ prize NOTIFY changed)
    Q_PROPERTY(bool prizeOffered MEMBER m_isPrizeOffered NOTIFY changed)
    Q_PROPERTY(bool prizeTaken READ isPrizeTaken NOTIFY changed)
    Q_PROPERTY(int online READ online NOTIFY changed)

public:
    TornomentManager(core::Services &services, menu::MenuCanvasTransition &menu, const TournamentTable &table,
                     BoardDates &dates, LevelPanel &level, core::BottleInventory &inventory);

    core::Countdown *countdown() { return &m_countdown; }
    PathWalk *walk() { return &m_walk; }
    int level() const;
    /// The biggest bottle that each level asks for.
    QStringList levelPictures() const;
    // The plain amount from the day's entry; the VIP factor is applied only when the prize is
    // granted.
    int prize() const;
    bool isPrizeTaken() const;
    // Refreshed only when changed is emitted, not when the count itself moves.
    int online() const;

    Q_INVOKABLE void startGameLvl();
    Q_INVOKABLE void clickrewradPlus() { claimPrize(); }
    // Only hides the offer. The prize stays unclaimed and is offered again the next time the path
    // is set up.
    Q_INVOKABLE void closepanelRewrad() { offerPrize(false); }
    Q_INVOKABLE void openinventory();
    Q_INVOKABLE void openLeaderboard();

signals:
    void changed();

private:
    void onShown() override;
    void onHidden() override;

    platform::Task<> Timers();
    void beginDay(wire::Time now);
    void endDay();
    void setUpPath();
    void EndPointAnimdrop();
    void offerPrize(bool offered);
    platform::Task<> claimPrize();
    const EntryTournoment &entry() const;

    menu::MenuCanvasTransition &m_menu;
    const TournamentTable &m_table;
    // Not const, unlike the table: beginDay writes the tournament's date here for others to read.
    BoardDates &m_dates;
    LevelPanel &m_level;
    core::BottleInventory &m_inventory;
    core::Countdown m_countdown;
    PathWalk m_walk;
    // Set once the server's time is known and the progress belongs to that day.
    bool m_isReady = false;
    // True only while the walkers stand still before the prize stop.
    bool m_canStart = false;
    bool m_isPrizeOffered = false;
};

} // namespace tournaments
