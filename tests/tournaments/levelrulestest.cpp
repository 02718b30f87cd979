/*
 * Checks the sliding-tile board, the rules for moves and new tiles in a level, and the tournament
 * table. Board tests write a position as a flat list of ids, swipe, and read the ids back. Game
 * tests let a bot play under a fixed random seed, so that a failure can be repeated.
 */
#include "support/boardbot.h"
#include "tournaments/tournamenttable.h"
#include "wire/podium.h"

#include <set>

using namespace tournaments;

namespace test {

namespace {

/// Row by row; 0 is an empty cell.
using Ids = std::array<int, TileBoard::Size>;

TileBoard boardOf(const Ids &ids)
{
    TileBoard board;
    for (int cell = 0; cell < TileBoard::Size; ++cell) {
        if (ids[cell])
            board.Spawn(cell, ids[cell]);
    }
    return board;
}

Ids idsOf(const TileBoard &board)
{
    Ids ids{};
    std::ranges::transform(board.cells(), ids.begin(), [](const auto &tile) { return tile ? tile->Id : 0; });
    return ids;
}

TEST(TileBoard, ReadsSwipes)
{
    // (30, 40) is too short to count. The diagonal (60, 60) goes to the vertical axis, with
    // positive y as up, while (-51, 50) is horizontal by one unit.
    EXPECT_EQ(directionOfSwipe(30, 40), std::nullopt);
    EXPECT_EQ(directionOfSwipe(51, 0), Direction::Right);
    EXPECT_EQ(directionOfSwipe(-51, 50), Direction::Left);
    EXPECT_EQ(directionOfSwipe(60, 60), Direction::Up);
    EXPECT_EQ(directionOfSwipe(60, -60), Direction::Down);
}

TEST(TileBoard, SlidesAndMergesEachTileOnce)
{
    // Merging starts at the wall swiped to: three 1s going right end as 1 2, not 2 1. A merged
    // tile does not merge again in that swipe, so 1 1 0 2 going left gives 2 2, not 3. Two 17s
    // make another 17.
    const struct {
        Ids before;
        Direction direction;
        Ids after;
        int merges;
    } cases[] = {
        {{1, 1, 1, 0}, Direction::Right, {0, 0, 1, 2}, 1},
        {{1, 1, 1, 1}, Direction::Left, {2, 2, 0, 0}, 2},
        {{1, 1, 0, 2}, Direction::Left, {2, 2, 0, 0}, 1},
        {{17, 0, 0, 17}, Direction::Left, {17}, 1},
        {{3, 0, 0, 0, 3, 0, 0, 0, 3}, Direction::Down, {0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 4}, 1},
        {{0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 4}, Direction::Up, {0, 5, 0, 0, 0, 4}, 0},
        {{1, 2, 1, 0}, Direction::Left, {1, 2, 1, 0}, 0},
    };
    for (const auto &[before, direction, after, merges] : cases) {
        TileBoard board = boardOf(before);
        int heard = 0;
        EXPECT_EQ(board.Move(direction, [&](const Merge &) { ++heard; }), before != after);
        EXPECT_EQ(idsOf(board), after);
        EXPECT_EQ(heard, merges);
    }
}

TEST(TileBoard, APrunedTileStandsUntilTheSwipeEnds)
{
    // Merging the 4s prunes the 1 in cell 4 in mid-swipe. The 3 still stops against it, in cell 5,
    // and cell 4 is empty only afterwards.
    TileBoard board = boardOf({4, 4, 0, 0, 1, 0, 0, 3});
    board.Move(Direction::Left, [&](const Merge &) { board.prune(2); });
    EXPECT_EQ(idsOf(board), (Ids{5, 0, 0, 0, 0, 3}));
}

TEST(TileBoard, IsOverOnlyWhenFullAndWithoutAPair)
{
    EXPECT_TRUE(boardOf({1, 2, 3, 4, 4, 3, 2, 1, 1, 2, 3, 4, 4, 3, 2, 1}).CheckForGameOver());
    // The last 4 lies below another 4, so a merge is left.
    EXPECT_FALSE(boardOf({1, 2, 3, 4, 4, 3, 2, 1, 1, 2, 3, 4, 4, 3, 2, 4}).CheckForGameOver());
    EXPECT_FALSE(boardOf({1, 2, 3, 4, 4, 3, 2, 1, 1, 2, 3, 4, 4, 3, 2, 0}).CheckForGameOver());
}

TEST(LevelGame, BudgetsMoves)
{
    EXPECT_EQ(moveBudget({{3, 4}, {5, 2}}, 0), 31);
    EXPECT_EQ(moveBudget({{3, 4}, {5, 2}}, 2), 14);
    EXPECT_EQ(moveBudget({{1, 10'004}}, 2), 1500);
    EXPECT_EQ(moveBudget({{1, 6667}}, 2), 2000);
}

TEST(LevelGame, RaisesNewTilesWithTheScoreButNotToAnOpenTarget)
{
    for (const int unchanged : {0, 1000, 2500, 300'000})
        EXPECT_EQ(spawnLevel(unchanged, {12, 1}), std::nullopt);

    // At 6500, an open target of 4, 5 or 6 gets a tile two ids below it. At 40,001, an open 5
    // holds the tile at 3, but an open 4 does not.
    const std::array<int, 3> cases[] = {{1001, 2, 1},   {2501, 3, 2},   {4001, 3, 3},    {4001, 4, 2},
                                        {6500, 4, 2},   {6500, 5, 3},   {6500, 6, 4},    {40'001, 4, 5},
                                        {40'001, 5, 3}, {70'001, 7, 5}, {300'001, 8, 6}, {300'001, 10, 8}};
    for (const auto &[score, openId, level] : cases)
        EXPECT_EQ(spawnLevel(score, {openId, 1}), level) << score << ' ' << openId;
    EXPECT_EQ(spawnLevel(6500, {5, 1, 1}), 4);
}

TEST(LevelGame, RunsOutOfMovesAndResumes)
{
    platform::Random random(1);
    LevelGame game({{6, 1}}, 2, random);
    EXPECT_FALSE(botWins(game));
    EXPECT_EQ(game.state(), LevelGame::State::OutOfMoves);

    game.addMoves(50);
    EXPECT_TRUE(botWins(game));
    // Once won, the game is swiped until it refuses, and must then report the mission over rather
    // than a lack of moves.
    while (game.swipe(botSwipe(game.board()))) {
    }
    EXPECT_EQ(game.state(), LevelGame::State::MissionOver);
}

TEST(TournamentTable, ASimpleBotWinsEveryLevel)
{
    constexpr int games = 10;
    const auto table = TournamentTable::load();
    platform::Random random(1);
    std::set<std::pair<int, QString>> played;
    for (int day = 1; day <= 31; ++day) {
        const EntryTournoment &entry = table.entry(day);
        EXPECT_EQ(entry.Day, day);
        EXPECT_TRUE(std::ranges::equal(entry.podiumPrizes(), wire::podiumPrizes));
        for (int level = 0; level < EntryTournoment::levelCount; ++level) {
            // Equal targets at the same level index are played once. The index is in the key
            // because the game takes it too.
            if (!played.emplace(level, platform::toJsonText(entry.Level.at(level))).second)
                continue;
            int wins = 0;
            for (int i = 0; i < games; ++i) {
                LevelGame game(entry.Level[level].targets(), level, random);
                wins += botWins(game);
            }
            EXPECT_GT(wins, games / 2) << "day " << day << ", level " << level;
        }
    }
}

} // namespace

} // namespace test
