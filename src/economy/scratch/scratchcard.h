#pragma once

#include <QList>
#include <vector>

namespace platform {
class Random;
}

namespace economy {

/// The eight answers of a card: the hidden number's neighbours, each one digit away from the first.
QList<int> GenerateSmartRandomNumbers(platform::Random &random);

/// The whole percent that the player sees of a bare share from 0 to 1: halves go to the even neighbour.
int scratchedPercent(double share);

/// The card's cover, as a grid of cells that a brush bares. It measures how much of the card shows.
class ScratchCover
{
public:
    static constexpr double width = 540;
    static constexpr double height = 380;
    static constexpr double brushRadius = 30;

    ScratchCover();

    /// Bares what the brush covers at a point of the card, counted from its top left, nearest first and never
    /// past the share `most`. Yields the radius of what it bared: the brush's, less where the share cut it
    /// short, or 0 when nothing more may go.
    double erase(double x, double y, double most = 1);
    double bareShare() const { return double(m_bare) / int(m_cells.size()); }
    void reset();

private:
    static constexpr int cell = 10;
    static constexpr int columns = int(width) / cell;
    static constexpr int rows = int(height) / cell;

    std::vector<bool> m_cells;
    int m_bare = 0;
};

} // namespace economy
