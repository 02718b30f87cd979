/*
 * Declares the controller between the level's QML view and its LevelGame. The getters compute
 * their values from the current game and the saved profile, and one signal, changed, refreshes
 * them all. Before open() has run there is no game, so score, moves, isWon, overlay and whatever
 * builds on them must not be read.
 */
#pragma once

#include "core/controller.h"
#include "core/inventory/bottleinventory.h"
#include "tournaments/board/tilemodel.h"
#include "tournaments/level/levelgame.h"

namespace menu {
class MenuCanvasTransition;
}

namespace tournaments {

/// The screen on which one level of the tournament is played, retried and submitted.
class LevelPanel : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *tiles READ tiles CONSTANT)
    Q_PROPERTY(platform::RowModel *targets READ targets CONSTANT)
    Q_PROPERTY(int number READ number NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    Q_PROPERTY(int moves READ moves NOTIFY changed)
    Q_PROPERTY(bool won READ isWon NOTIFY changed)
    Q_PROPERTY(Overlay overlay READ overlay NOTIFY changed)
    Q_PROPERTY(bool freeRetry READ hasFreeRetry NOTIFY changed)
    Q_PROPERTY(bool help READ showsHelp NOTIFY changed)
    Q_PROPERTY(int entryFee MEMBER entryFee CONSTANT)
    Q_PROPERTY(int extraMoves MEMBER extraMoves CONSTANT)

public:
    // None means that play is possible. Locked and the three end states exclude each other here,
    // although a lost game can be locked as well.
    enum Overlay { None, Locked, OutOfMoves, Lost, MissionOver };
    Q_ENUM(Overlay)

    static constexpr int entryFee = 15;
    static constexpr int extraMoves = 50;

    LevelPanel(core::Services &services, menu::MenuCanvasTransition &menu, core::BottleInventory &inventory);

    /// Opens the level that the saved progress has reached. Its score will count for `date`.
    void open(std::vector<Target> targets, const QString &date);

    platform::RowModel *tiles() { return &m_tiles; }
    platform::RowModel *targets() { return &m_targetRows; }
    // m_level counts from 0 and the number shown from 1.
    int number() const { return m_level + 1; }
    int score() const { return m_game->score(); }
    LevelGame &game() { return *m_game; }
    int moves() const { return m_game->movesLeft(); }
    bool isWon() const { return m_game->isWon(); }
    Overlay overlay() const;
    bool hasFreeRetry() const;
    bool showsHelp() const;

    /// In canvas units, with y downwards.
    Q_INVOKABLE void swipe(double dx, double dy);
    Q_INVOKABLE void click_2048_video();
    Q_INVOKABLE void again2048Click();
    Q_INVOKABLE void offerVip();
    Q_INVOKABLE void click_submit2048();
    Q_INVOKABLE void closepanel2048();

signals:
    void changed();
    // target is an index into the targets model, which lets the view find the row that the merge
    // filled.
    void targetHit(int target, int cell, const QString &picture);
    // Emitted after closing, whether or not the level was submitted; the path sets itself up again
    // on it.
    void left();

private:
    void NewGame2048();
    void showMerge(const LevelGame::ScoredMerge &merge);
    void onLost();
    bool payEntry();
    platform::Task<> InsertLeaderboard(int score, core::BottleCounts bottles);

    menu::MenuCanvasTransition &m_menu;
    core::BottleInventory &m_inventory;
    // Kept with nothing made, so that a retry starts from fresh targets; the running game counts
    // on its own copy.
    std::vector<Target> m_targets;
    QString m_date;
    // Copied from the saved progress by open(), so submitting stores m_level + 1 however often it
    // runs.
    int m_level = 0;
    // Empty until open(); a retry replaces the whole game in place.
    std::optional<LevelGame> m_game;
    bool m_isLocked = false;
    TileModel m_tiles;
    platform::ListModel<BottleRow> m_targetRows;
};

} // namespace tournaments
