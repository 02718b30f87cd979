#pragma once

#include <vector>

namespace platform {
class Random;
}

namespace partygame {

/// The draw and the geometry of the wheel. Angles run clockwise from the top, where piece 0 is centred.
class PickerWheel
{
public:
    static constexpr int spinDuration = 8; ///< In seconds.

    struct Outcome {
        int index = 0;
        double fromAngle = 0;
        double toAngle = 0;
    };

    explicit PickerWheel(std::vector<double> chances = {});

    /// In whole degrees, so seven pieces leave three degrees over.
    double pieceAngle() const;

    /// Draws a piece, and turns the bottle in full from where it lies to a point well inside that piece.
    Outcome Spin(platform::Random &random);

private:
    std::vector<double> m_chances;
    double m_restingAngle = 0;
};

} // namespace partygame
