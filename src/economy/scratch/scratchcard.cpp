/*
 * Makes the numbers of a scratch card and keeps track of how much of its cover is gone. The cover
 * is a grid of 54 by 38 cells, 2052 in all; m_bare counts the bared ones and has to change
 * together with m_cells.
 */
#include "economy/scratch/scratchcard.h"

#include "platform/random.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace economy {

QList<int> GenerateSmartRandomNumbers(platform::Random &random)
{
    const int base = random.range(100, 1000);
    const QString baseText = QString::number(base);
    QList<int> numbers{base};
    // Duplicates are drawn again. The loop can finish, as a base has at least 25 allowed
    // neighbours and seven are needed. From 407 come 107, 457 or 401, for example.
    while (numbers.size() < 8) {
        const int position = random.range(0, 3);
        int digit = random.range(0, 10);
        // A last digit is never changed to 0; that draw becomes a 1.
        if (position == 2 && digit == 0)
            digit = 1;
        QString candidate = baseText;
        candidate[position] = QChar('0' + digit);
        const int number = candidate.toInt();
        // Rejects a leading zero: 407 with a 0 in front would be 7.
        if (number >= 100 && number <= 999 && !numbers.contains(number))
            numbers.append(number);
    }
    return numbers;
}

// 0.125 gives 12 and 0.375 gives 38.
int scratchedPercent(double share)
{
    // The rounding mode is the default, to nearest with ties to even.
    return int(std::nearbyint(share * 100));
}

ScratchCover::ScratchCover() : m_cells(columns * rows, false) {}

double ScratchCover::erase(double x, double y, double most)
{
    // Three cells each way, which is enough for the brush; the loops clamp this square to the grid
    // at the card's edges.
    const int reach = int(std::ceil(brushRadius / cell));
    const int column = int(x / cell);
    const int row = int(y / cell);
    std::vector<std::pair<double, int>> covered;
    for (int r = std::max(0, row - reach); r <= std::min(rows - 1, row + reach); ++r) {
        for (int c = std::max(0, column - reach); c <= std::min(columns - 1, column + reach); ++c) {
            const double dx = (c + 0.5) * cell - x;
            const double dy = (r + 0.5) * cell - y;
            const double distance = dx * dx + dy * dy;
            // A cell counts as covered when its centre lies within the brush. Distances stay
            // squared until a radius is returned.
            if (distance <= brushRadius * brushRadius && !m_cells[r * columns + c])
                covered.emplace_back(distance, r * columns + c);
        }
    }
    std::ranges::sort(covered);

    // Whole rings of equal distance, so that a circle of the radius yielded bares just what was counted.
    const int cap = int(std::floor(most * int(m_cells.size()) + 1e-9));
    // A share of 0.2 caps the count at 410 cells, from 410.4.
    for (std::size_t from = 0; from < covered.size();) {
        std::size_t to = from;
        while (to < covered.size() && covered[to].first == covered[from].first)
            ++to;
        // A ring that would pass the cap is left out whole, and the last bared ring gives the
        // radius.
        if (m_bare + int(to - from) > cap)
            return from == 0 ? 0 : std::sqrt(covered[from - 1].first);
        m_bare += int(to - from);
        for (; from < to; ++from)
            m_cells[covered[from].second] = true;
    }
    // Also returned when everything under the brush was already bare.
    return brushRadius;
}

void ScratchCover::reset()
{
    std::fill(m_cells.begin(), m_cells.end(), false);
    m_bare = 0;
}

} // namespace economy
