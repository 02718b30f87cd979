/*
 * Runs the rules of one level: a budget of moves, a score that shifts the kind of new tiles, and
 * targets that merges fill. An accepted swipe passes its merges to IncreaseScore, then costs a
 * move, adds a tile and checks for the end. Meeting the targets does not stop play; it decides
 * which end state GameOver picks.
 */
#include "tournaments/level/levelgame.h"
#include "wire/capped.h"

#include <algorithm>

namespace tournaments {

namespace {

constexpr int generousLevels = 2;
constexpr float generousShare = 0.65f;
constexpr float tightShare = 0.3f;
constexpr int longestWholeBudget = 2000;

/// The scores strictly between edge k and the next one have the spawn level k + 1.
constexpr std::array bandEdges{1000, 2500, 4000, 6000, 40'000, 70'000, 120'000, 300'000};
constexpr int firstLoweredLevel = 3;
constexpr int lowestProtectedId = 4;

} // namespace

int moveBudget(const std::vector<Target> &targets, int level)
{
    // A wanted bottle is estimated at half of 2 to the power of its ID. Two of ID 3 and three of
    // ID 4 give 2 * 4 + 3 * 8 = 32, so level 0 gets 20 moves (20.8 cut) and level 2 gets 9 (9.6
    // cut).
    int estimate = 0;
    for (const Target &target : targets)
        estimate += target.count * ((1 << target.ID) / 2);
    const int moves = int(float(estimate) * (level < generousLevels ? generousShare : tightShare));
    return moves > longestWholeBudget ? moves / 2 : moves;
}

std::optional<int> spawnLevel(int score, const Target &lastTarget)
{
    // A score of 1001 finds the edge 2500 at index 1 and gives 1. A score of 2500 is itself an
    // edge and gives nothing, as does any score up to 1000.
    const auto edge = std::ranges::lower_bound(bandEdges, score);
    const int level = int(edge - bandEdges.begin());
    if (level == 0 || (edge != bandEdges.end() && *edge == score))
        return std::nullopt;

    // A bottle that is still wanted must come out of a merge, so new tiles stay below it.
    const int wanted = lastTarget.isMet() ? 0 : lastTarget.ID;
    // At level 4 a wanted ID of 5 gives 3, and LevelGame then asks the board for a tile of 3 + 1 =
    // 4, one below the wanted bottle.
    const bool lowered =
        level >= firstLoweredLevel && wanted >= std::max(level, lowestProtectedId) && wanted <= level + 1;
    return lowered ? wanted - 2 : level;
}

// The budget reads the member m_targets, which is declared before MOVMENT and so already filled;
// the parameter has been moved from by then.
LevelGame::LevelGame(std::vector<Target> targets, int level, platform::Random &random)
    : m_random(random), m_targets(std::move(targets)), MOVMENT(moveBudget(m_targets, level))
{
    CreateTile();
    CreateTile();
}

std::optional<std::vector<LevelGame::ScoredMerge>> LevelGame::swipe(Direction direction)
{
    std::vector<ScoredMerge> merges;
    const auto score = [&](const Merge &merge) { merges.push_back(IncreaseScore(merge)); };
    if (m_state != State::Playing || !m_board.Move(direction, score))
        return std::nullopt;

    --MOVMENT;
    CreateTile();
    if (const bool stuck = m_board.CheckForGameOver(); stuck || MOVMENT <= 0)
        GameOver(stuck);
    return merges;
}

void LevelGame::addMoves(int count)
{
    if (m_state != State::OutOfMoves)
        return;
    MOVMENT += count;
    m_state = State::Playing;
}

bool LevelGame::isWon() const
{
    return std::ranges::all_of(m_targets, &Target::isMet);
}

LevelGame::ScoredMerge LevelGame::IncreaseScore(const Merge &merge)
{
    m_score = wire::cappedSum(m_score, 1 << merge.Id);
    ++count_bottles_now[merge.Id];

    ScoredMerge scored{merge, std::nullopt};
    if (const auto target = std::ranges::find(m_targets, merge.Id, &Target::ID); target != m_targets.end()) {
        if (target->isMet())
            return scored;
        ++target->made;
        scored.target = int(target - m_targets.begin());
    }
    // Where spawnLevel gives nothing, the previous position stays in force.
    indexTile = spawnLevel(m_score, m_targets.back()).value_or(indexTile);
    m_board.prune(indexTile);
    return scored;
}

void LevelGame::GameOver(bool stuck)
{
    // A won game ends as MissionOver even on a stuck board. Only OutOfMoves keeps its tiles,
    // because addMoves can resume it.
    m_state = isWon() ? State::MissionOver : stuck ? State::Lost : State::OutOfMoves;
    if (m_state != State::OutOfMoves)
        m_board.ClearBoard();
}

} // namespace tournaments
