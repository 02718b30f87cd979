#pragma once

#include "tournaments/board/tileboard.h"

namespace tournaments {

struct Target {
    int ID = 0;
    int count = 0;
    int made = 0;

    bool isMet() const { return made >= count; }
};

/// The moves that a level gets. `level` counts from 0.
int moveBudget(const std::vector<Target> &targets, int level);

/// The position, among the kinds of bottle, of new tiles. Nothing where the score changes nothing.
std::optional<int> spawnLevel(int score, const Target &lastTarget);

/// One game of one level of the daily tournament.
class LevelGame
{
public:
    enum class State { Playing, OutOfMoves, Lost, MissionOver };

    struct ScoredMerge : Merge {
        std::optional<int> target; ///< The one that it counted for.
    };

    LevelGame(std::vector<Target> targets, int level, platform::Random &random);

    /// The merges that it made, or nothing when the swipe changed nothing.
    std::optional<std::vector<ScoredMerge>> swipe(Direction direction);

    /// Resumes a game that ran out of moves.
    void addMoves(int count);

    State state() const { return m_state; }
    const TileBoard &board() const { return m_board; }
    const std::vector<Target> &targets() const { return m_targets; }
    int score() const { return m_score; }
    /// Where a journey starts the count, to show the largest score.
    void setScore(int score) { m_score = score; }
    int movesLeft() const { return MOVMENT; }
    bool isWon() const;
    int bottlesMade(int id) const { return count_bottles_now.at(id); }

private:
    ScoredMerge IncreaseScore(const Merge &merge);
    void CreateTile() { m_board.CreateTile(indexTile + 1, m_random); }
    void GameOver(bool stuck);

    platform::Random &m_random;
    std::vector<Target> m_targets;
    TileBoard m_board;
    State m_state = State::Playing;
    int m_score = 0;
    int MOVMENT = 0;
    int indexTile = 0;
    std::array<int, TileBoard::lastId + 1> count_bottles_now{};
};

} // namespace tournaments
