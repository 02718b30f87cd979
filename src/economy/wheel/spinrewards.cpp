/*
 * Draws a prize by weight and works out how far the wheel must turn to stop on it. Startwheel()
 * must run first: it stores the pieces with a running total of their weights, which
 * GetRandomPieceIndex() searches and Spin() turns into an angle. WheelTicks is independent of the
 * draw and only watches the turning angle.
 */
#include "economy/wheel/spinrewards.h"

#include "platform/random.h"

#include <QLoggingCategory>

#include <cmath>

namespace economy {

namespace {

Q_LOGGING_CATEGORY(wheelLog, "velqora.wheel")

/// How far from a piece's centre the wheel may stop, as a share of half a piece.
constexpr double padding = 0.75;

} // namespace

void SpinRewards::Startwheel(std::vector<WheelPiece2> pieces)
{
    m_pieces = std::move(pieces);
    nonZeroChancesIndices.clear();
    accumulatedWeight = 0;
    m_pieceAngle = m_pieces.empty() ? 0 : 360 / int(m_pieces.size());
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        WheelPiece2 &piece = m_pieces[i];
        accumulatedWeight += piece.Chance;
        // Chances of 10, 0 and 30 give totals of 10, 10 and 40. A draw of 25 passes the first two
        // and lands on the third, while the middle one is never reached, as its total equals that
        // of the piece before it.
        piece._weight = accumulatedWeight;
        piece.Index = int(i);
        if (piece.Chance > 0)
            nonZeroChancesIndices.push_back(int(i));
    }
    if (!m_pieces.empty() && nonZeroChancesIndices.empty())
        qCWarning(wheelLog) << "You can't set all pieces chance to zero";
}

int SpinRewards::GetRandomPieceIndex(platform::Random &random) const
{
    const double r = random.value() * accumulatedWeight;
    for (const WheelPiece2 &piece : m_pieces) {
        if (r <= piece._weight)
            return piece.Index;
    }
    return 0;
}

SpinRewards::Landing SpinRewards::Spin(platform::Random &random) const
{
    if (m_pieces.empty())
        return {0, 720.0 * spinDuration};

    int index = GetRandomPieceIndex(random);
    // Only a draw of exactly 0 on a leading piece of no chance comes here.
    if (m_pieces[index].Chance == 0 && !nonZeroChancesIndices.empty())
        index = random.pick(nonZeroChancesIndices);

    // With eight pieces the half angle is 22.5 and reach 16.875. Piece 2 then stops between
    // -106.875 and -73.125, and the 5760 degrees of full turns make the result positive without
    // moving the stop.
    const double reach = padding * halfPieceAngle();
    const double centre = -double(m_pieceAngle) * index;
    const double angle = random.between(std::fmod(centre + reach, 360), std::fmod(centre - reach, 360));
    return {index, angle + 720.0 * spinDuration};
}

bool WheelTicks::passes(double angle)
{
    if (std::abs(m_previous - angle) < m_halfPieceAngle)
        return false;
    // Each accepted half width flips the flag, and only every second flip reports a tick. From
    // rest with a half of 22.5, a call at 22.5 is silent and one at 45 ticks.
    m_previous = angle;
    isIndicatorOnTheLine = !isIndicatorOnTheLine;
    return !isIndicatorOnTheLine;
}

} // namespace economy
