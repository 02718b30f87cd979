#pragma once

#include "minigames/shooter/field.h"

namespace test {

/// A fair player of the ball shooter: it drags the cannon under the lowest ball with a finger of limited
/// speed, looks again only every so often, and launches its weapons when balls come close.
class ShooterBot
{
public:
    explicit ShooterBot(minigames::GameManagerdrenvo &game, bool usesWeapons = true);

    /// Moves the finger and launches weapons, for the step to come.
    void aim();
    /// Aims and plays one step.
    void step();

private:
    minigames::GameManagerdrenvo &m_game;
    bool m_usesWeapons;
    minigames::Vec m_finger;
    float m_aim = 0;
    int m_untilLook = 0;
};

} // namespace test
