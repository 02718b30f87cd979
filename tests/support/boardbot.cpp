/*
 * Chooses swipes for a tournament level by trying each direction on a copy of the board and
 * scoring what results. The score of a swipe includes the best score that can follow it.
 */
#include "support/boardbot.h"

using namespace tournaments;

namespace test {

namespace {

constexpr int lookAhead = 2;

double worthOf(const TileBoard &board)
{
    // Every other row runs backwards, so cells that follow each other here also touch on the
    // board.
    constexpr std::array<int, TileBoard::Size> snake{0, 1, 2, 3, 7, 6, 5, 4, 8, 9, 10, 11, 15, 14, 13, 12};
    double worth = 0;
    double weight = 1;
    for (const int cell : snake) {
        if (const auto &tile = board.cells()[cell])
            worth += weight * (1 << tile->Id);
        // Each further cell counts for less, which draws high tiles to the start of the path.
        weight *= 0.6;
    }
    return worth;
}

std::pair<double, Direction> bestSwipe(const TileBoard &board, int depth)
{
    // Also the answer when no swipe moves anything; the caller's swipe then has to end the game.
    std::pair best{0.0, Direction::Up};
    for (const Direction direction : {Direction::Up, Direction::Left, Direction::Right, Direction::Down}) {
        TileBoard next = board;
        if (!next.Move(direction, [](const Merge &) {}))
            continue;
        const double worth = worthOf(next) + (depth > 1 ? bestSwipe(next, depth - 1).first : 0);
        if (worth > best.first)
            best = {worth, direction};
    }
    return best;
}

} // namespace

Direction botSwipe(const TileBoard &board)
{
    return bestSwipe(board, lookAhead).second;
}

bool botWins(LevelGame &game)
{
    while (!game.isWon() && game.swipe(botSwipe(game.board()))) {
    }
    return game.isWon();
}

} // namespace test
