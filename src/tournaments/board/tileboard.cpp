/*
 * Slides and merges tiles on a square grid and turns swipes into directions. Move passes each tile
 * to MoveTile, which slides it as far as it goes and may merge it; the merge listener runs in the
 * middle of that and may call prune. settle then ends the swipe by removing the marked tiles and
 * unlocking the rest, so it must come after the last tile has moved.
 */
#include "tournaments/board/tileboard.h"

#include <algorithm>
#include <cmath>

namespace tournaments {

namespace {

constexpr int Width = TileBoard::Width;
constexpr double longestIgnoredSwipe = 50;

std::optional<int> GetAdjacentCell(int cell, Direction direction)
{
    // Column and row are checked apart, or Right from cell 7 would wrap to cell 8 in the next row.
    const int x = cell % Width + (direction == Direction::Right) - (direction == Direction::Left);
    const int y = cell / Width + (direction == Direction::Down) - (direction == Direction::Up);
    if (x < 0 || x >= Width || y < 0 || y >= Width)
        return std::nullopt;
    return y * Width + x;
}

} // namespace

std::optional<Direction> directionOfSwipe(double dx, double dy)
{
    if (std::hypot(dx, dy) <= longestIgnoredSwipe)
        return std::nullopt;
    // A swipe at exactly 45 degrees counts as vertical.
    if (std::abs(dx) > std::abs(dy))
        return dx > 0 ? Direction::Right : Direction::Left;
    return dy > 0 ? Direction::Up : Direction::Down;
}

void TileBoard::CreateTile(int id, platform::Random &random)
{
    // Probes onward from a random cell and wraps: with start 14 and cells 14, 15 and 0 taken, the
    // tile lands in 1. A full board stays as it is.
    const int start = random.range(0, Size);
    for (int probe = 0; probe < Size; ++probe) {
        if (const int cell = (start + probe) % Size; !m_cells[cell])
            return Spawn(cell, id);
    }
}

bool TileBoard::Move(Direction direction, const MergeListener &onMerge)
{
    bool changed = false;
    // The tiles nearest the edge that they move towards go first.
    for (int column = 0; column < Width; ++column) {
        for (int row = 0; row < Width; ++row) {
            const int x = direction == Direction::Right ? Width - 1 - column : column;
            const int y = direction == Direction::Down ? Width - 1 - row : row;
            if (const int cell = y * Width + x; m_cells[cell])
                changed |= MoveTile(cell, direction, onMerge);
        }
    }
    settle();
    return changed;
}

bool TileBoard::MoveTile(int cell, Direction direction, const MergeListener &onMerge)
{
    const Tile moving = *m_cells[cell];
    int lastEmpty = cell;
    std::optional<int> next = GetAdjacentCell(cell, direction);
    for (; next && !m_cells[*next]; next = GetAdjacentCell(*next, direction))
        lastEmpty = *next;

    m_cells[cell].reset();
    // The lock lets a tile merge only once per swipe: ids 1, 1, 2 swiped left become 2, 2 and not
    // 3.
    if (next && m_cells[*next]->Id == moving.Id && !m_cells[*next]->locked) {
        Tile &other = *m_cells[*next];
        other.locked = true;
        other.Id = std::min(other.Id + 1, lastId);
        onMerge({moving.key, *next, other.Id});
        return true;
    }
    m_cells[lastEmpty] = moving;
    return lastEmpty != cell;
}

void TileBoard::prune(int id)
{
    for (std::optional<Tile> &tile : m_cells) {
        if (tile && tile->Id <= id)
            tile->pruned = true;
    }
}

void TileBoard::settle()
{
    for (std::optional<Tile> &tile : m_cells) {
        if (tile && tile->pruned)
            tile.reset();
        else if (tile)
            tile->locked = false;
    }
}

bool TileBoard::CheckForGameOver() const
{
    for (int cell = 0; cell < Size; ++cell) {
        if (!m_cells[cell])
            return false;
        // Up and Left reach every adjacent pair once, and these neighbours have lower numbers, so
        // the loop has already found them filled.
        for (const Direction direction : {Direction::Up, Direction::Left}) {
            const auto neighbour = GetAdjacentCell(cell, direction);
            if (neighbour && m_cells[*neighbour]->Id == m_cells[cell]->Id)
                return false;
        }
    }
    return true;
}

} // namespace tournaments
