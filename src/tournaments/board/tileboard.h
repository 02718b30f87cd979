#pragma once

#include "platform/random.h"

#include <array>
#include <functional>
#include <optional>

namespace tournaments {

enum class Direction { Up, Left, Down, Right };

/// In pixels of a screen 1080 wide, with y upwards. Nothing for a swipe that is too short.
std::optional<Direction> directionOfSwipe(double dx, double dy);

struct Tile {
    int key = 0; ///< Tells tiles apart while they move.
    int Id = 0;  ///< The kind of bottle.
    bool locked = false;
    bool pruned = false;
};

struct Merge {
    int absorbedKey = 0;
    int cell = 0;
    int Id = 0; ///< Of the bottle that it made.
};

/// The grid of bottles. Cells are counted row by row from the top left.
class TileBoard
{
public:
    static constexpr int Width = 4;
    static constexpr int Size = Width * Width;
    static constexpr int lastId = 17;

    using Cells = std::array<std::optional<Tile>, Size>;
    using MergeListener = std::function<void(const Merge &)>;

    const Cells &cells() const { return m_cells; }

    void ClearBoard() { m_cells = {}; }
    void Spawn(int cell, int id) { m_cells[cell] = Tile{++m_lastKey, id}; }
    /// In a random empty cell, if there is one.
    void CreateTile(int id, platform::Random &random);

    /// Whether anything moved or merged. The listener hears of each merge while the swipe is under way.
    bool Move(Direction direction, const MergeListener &onMerge);

    /// For a merge listener: the tiles up to that id go when the swipe ends, and take part in it until then.
    void prune(int id);

    bool CheckForGameOver() const;

private:
    bool MoveTile(int cell, Direction direction, const MergeListener &onMerge);
    void settle();

    Cells m_cells;
    int m_lastKey = 0;
};

} // namespace tournaments
