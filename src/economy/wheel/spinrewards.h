#pragma once

#include <QString>

#include <vector>

namespace platform {
class Random;
}

namespace economy {

struct WheelPiece2 {
    QString Icon; ///< An emoji.
    QString Label;
    QString Amount;
    double Chance = 100; ///< A relative weight; a piece of 0 never wins.
    int Index = 0;       ///< Set by the wheel.
    double _weight = 0;  ///< The weights up to and including this piece; set by the wheel.
};

/// Draws the winning piece before the wheel moves, and turns the wheel so that it stops on it.
/// Angles run clockwise, as the screen turns: piece i is centred at i × pieceAngle() from the indicator.
class SpinRewards
{
public:
    static constexpr int spinDuration = 8; ///< In seconds; each also adds two full turns.

    struct Landing {
        int index = 0;
        double angle = 0; ///< How far the wheel turns from rest, always forwards.
    };

    SpinRewards() = default;
    explicit SpinRewards(std::vector<WheelPiece2> pieces) { Startwheel(std::move(pieces)); }

    void Startwheel(std::vector<WheelPiece2> pieces);

    const std::vector<WheelPiece2> &wheelPieces() const { return m_pieces; }
    /// In whole degrees, so seven pieces leave three over for the last.
    int pieceAngle() const { return m_pieceAngle; }
    double halfPieceAngle() const { return m_pieceAngle / 2.0; }

    int GetRandomPieceIndex(platform::Random &random) const;
    Landing Spin(platform::Random &random) const;

private:
    std::vector<WheelPiece2> m_pieces;
    std::vector<int> nonZeroChancesIndices;
    double accumulatedWeight = 0;
    int m_pieceAngle = 0;
};

/// Says when the indicator should tick: once each time a piece's width has turned past it.
class WheelTicks
{
public:
    explicit WheelTicks(double halfPieceAngle = 0) : m_halfPieceAngle(halfPieceAngle) {}

    bool passes(double angle);

private:
    double m_halfPieceAngle;
    double m_previous = 0;
    bool isIndicatorOnTheLine = false;
};

} // namespace economy
