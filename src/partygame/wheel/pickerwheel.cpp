/*
 * Picks a piece by weight and works out the angles between which the bottle turns, remembering
 * where it rests for the next spin.
 */
#include "partygame/wheel/pickerwheel.h"

#include "platform/random.h"

#include <cmath>

namespace partygame {

PickerWheel::PickerWheel(std::vector<double> chances) : m_chances(std::move(chances)) {}

double PickerWheel::pieceAngle() const
{
    return 360 / std::max(1, int(m_chances.size()));
}

PickerWheel::Outcome PickerWheel::Spin(platform::Random &random)
{
    const int index = random.weighted(m_chances);
    const double halfPieceAngleWithPaddings = pieceAngle() / 2 * 0.75;
    const double stop =
        pieceAngle() * index + random.between(-halfPieceAngleWithPaddings, halfPieceAngleWithPaddings);

    const double from = m_restingAngle;
    // Adding 720 keeps the dividend positive when stop is below from, and 720 * 8 is 16 full
    // turns. From 350 to a stop at 10: 350 + 20 + 5760 = 6130, which rests at 10.
    const double to = from + std::fmod(stop - from + 720, 360) + 720 * spinDuration;
    m_restingAngle = std::fmod(to, 360);
    return {index, from, to};
}

} // namespace partygame
