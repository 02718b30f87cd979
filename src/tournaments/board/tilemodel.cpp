/*
 * Mirrors the board's tiles as rows found by key; absorb has to run before the follow of the same
 * swipe, which drops unabsorbed rows whose tile has left the board.
 */
#include "tournaments/board/tilemodel.h"

namespace tournaments {

namespace {

constexpr platform::Duration mergeAnimation{220};

} // namespace

void TileModel::clear()
{
    m_absorbing.cancel();
    reset();
}

void TileModel::absorb(const Merge &merge)
{
    const int key = merge.absorbedKey;
    const int position = positionOf(key);
    replace(position, {key, rows()[position].bottleId, merge.cell, true});
    // The row is looked up again, since others may have come or gone during the animation.
    m_absorbing.after(mergeAnimation, [this, key] { removeAt(positionOf(key)); });
}

void TileModel::follow(const TileBoard &board)
{
    removeIf([&](const TileRow &row) {
        const auto isThatTile = [&](const std::optional<Tile> &tile) { return tile && tile->key == row.key; };
        // An absorbed row has no tile any more, but stays until its timer removes it.
        return !row.absorbed && std::ranges::none_of(board.cells(), isThatTile);
    });
    for (int cell = 0; cell < TileBoard::Size; ++cell) {
        const std::optional<Tile> &tile = board.cells()[cell];
        if (!tile)
            continue;
        const TileRow row{tile->key, tile->Id, cell};
        if (const int position = positionOf(tile->key); has(position))
            replace(position, row);
        else
            append(row);
    }
}

int TileModel::positionOf(int key) const
{
    // A missing key gives the row count, which follow tests with has before it replaces.
    return int(std::ranges::find(rows(), key, &TileRow::key) - rows().begin());
}

} // namespace tournaments
