/*
 * Connects the axe game's field to its screen and to the player's account. The controller owns the
 * table, the game and the frame loop, and QML reads their state through properties and calls the
 * invokables. The game decides what happens on the field; the entry price, the day and the payout
 * are handled here. Nearly all properties share the changed signal, but timeLeft follows ticked,
 * which comes with each presented frame.
 */
#pragma once

#include "core/clock/countdown.h"
#include "core/controller.h"
#include "platform/async/fixedstep.h"
#include "platform/models/listmodel.h"
#include "tournaments/axe/axegame.h"
#include "tournaments/axe/axesprites.h"

namespace menu {
class MenuCanvasTransition;
}

namespace tournaments {

struct BoardDates;

namespace axe {

/// A kind of target as the help shows it.
struct KindRow {
    Q_GADGET
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString text MEMBER text)

public:
    QString picture;
    QString text;
};

/// The daily axe game: a round costs two coins, and its score goes to the day's axe board.
class EndlessController : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(core::Countdown *countdown READ countdown CONSTANT)
    /// The day's countdown, which keeps its last second when it runs out.
    Q_PROPERTY(QString dayLeft MEMBER m_dayLeft NOTIFY dayLeftChanged)
    Q_PROPERTY(platform::RowModel *kinds READ kinds CONSTANT)
    Q_PROPERTY(double fieldWidth READ fieldWidth CONSTANT)
    Q_PROPERTY(int score READ score NOTIFY changed)
    Q_PROPERTY(int best READ best NOTIFY changed)
    Q_PROPERTY(int coins READ coins NOTIFY changed)
    Q_PROPERTY(int axes READ axes NOTIFY changed)
    Q_PROPERTY(double timeLeft READ timeLeft NOTIFY ticked)
    Q_PROPERTY(int seconds READ seconds NOTIFY changed)
    Q_PROPERTY(bool rage READ isRage NOTIFY changed)
    Q_PROPERTY(int lostScore MEMBER m_lostScore NOTIFY changed)
    Q_PROPERTY(int lostCoins MEMBER m_lostCoins NOTIFY changed)
    Q_PROPERTY(bool doubled MEMBER m_isDoubled NOTIFY changed)
    Q_PROPERTY(bool help MEMBER m_help NOTIFY changed)
    Q_PROPERTY(int price MEMBER price CONSTANT)

public:
    // Opening lasts until the server's time is known, Ready until the entry is paid, Running until
    // the game reports the loss, and Lost until setLeaderboard() leads back to Ready. Hiding the
    // screen returns to Opening from any of them.
    enum Phase { Opening, Ready, Running, Lost };
    Q_ENUM(Phase)

    static constexpr int price = 2;

    EndlessController(core::Services &services, menu::MenuCanvasTransition &menu, BoardDates &dates);

    Phase phase() const { return m_phase; }
    core::Countdown *countdown() { return &m_countdown; }
    /// What the field shows now, in the order in which it was made.
    const std::vector<AxeSprite> &frame() const { return m_frame; }
    platform::RowModel *kinds() { return &m_kinds; }
    double fieldWidth() const { return AxeGame::fieldWidth; }
    int score() const { return m_game.round.Score; }
    int best() const;
    int coins() const { return m_game.round.Coin; }
    int axes() const { return m_game.round.AxeCounter; }
    // The share of the full time, 0.5 at 30 of 60 seconds. The counter can end below zero, hence
    // the floor.
    double timeLeft() const { return std::max(0.0, m_game.round.TimeCounter / m_game.round.MaxTime); }
    // Rounded up, so that 0.2 seconds still show as 1 and 0 appears only once the time is gone.
    int seconds() const { return int(std::ceil(std::max(0.0, m_game.round.TimeCounter))); }
    bool isRage() const { return m_game.round.isRage(); }

    AxeGame &game() { return m_game; }

    /// In field units.
    Q_INVOKABLE void setFieldHeight(double height) { m_game.setFieldHeight(height); }
    Q_INVOKABLE void throwAt(double x, double y) { m_game.throwAt({x, y}); }
    Q_INVOKABLE void StartGame();
    Q_INVOKABLE void setLeaderboard();
    Q_INVOKABLE void closePanelaxeGame();
    Q_INVOKABLE void closePanelHelp();
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void openLeaderboard();

signals:
    void changed();
    void dayLeftChanged();
    void ticked();
    // Emitted after the frame was replaced, so a receiver can read frame() at once.
    void framed();
    void scored(int points, double x, double y);
    void effect(const QString &kind, double x, double y);
    void picked(const QString &picture, double x, double y);

private:
    void onShown() override;
    void onHidden() override;

    platform::Task<> Timers();
    void restdata();
    void resetSpawner();
    void step();
    void present();
    void OnLoose();
    platform::Task<> InsertLeaderboardaxe(int score);
    bool isCovered() const;

    menu::MenuCanvasTransition &m_menu;
    BoardDates &m_dates;
    // Has to stay above m_game, which keeps a reference to it: members are built in this order and
    // destroyed in reverse.
    const AxeTable m_table = AxeTable::load();
    AxeGame m_game;
    // Has to stay above m_dayLeft, which takes its first text from it in the constructor.
    core::Countdown m_countdown;
    platform::FixedStep m_frames;
    std::vector<AxeSprite> m_frame;
    platform::ListModel<KindRow> m_kinds;
    Phase m_phase = Opening;
    // Set once per visit from the server's time and posted with every score of that visit.
    QString m_date;
    QString m_dayLeft;
    // Filled when the round is lost, with the booster already counted; these are paid out, not the
    // round's own counters.
    int m_lostScore = 0;
    int m_lostCoins = 0;
    bool m_isDoubled = false;
    bool m_help = false;
    /// What the labels showed at the last frame.
    std::tuple<int, int, int, int, bool, int> m_shown;
};

} // namespace axe

} // namespace tournaments
