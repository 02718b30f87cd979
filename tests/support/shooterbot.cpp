/*
 * Plays the shooter through the same press and move calls as a finger. Each step() first aims, so
 * that the finger's move counts in the step that follows.
 */
#include "support/shooterbot.h"

using namespace minigames;

namespace test {

namespace {

constexpr float fingerSpeed = 24; // field units a second
constexpr int framesBetweenLooks = 12;

} // namespace

ShooterBot::ShooterBot(GameManagerdrenvo &game, bool usesWeapons)
    : m_game(game), m_usesWeapons(usesWeapons), m_finger(game.player().position)
{
}

void ShooterBot::step()
{
    aim();
    m_game.step();
}

void ShooterBot::aim()
{
    if (m_game.gameState() != GameState::Playing)
        return;
    if (!m_game.player().held)
        m_game.press(m_finger);

    const Vec cannon = m_game.player().position;
    // The count starts at 0, so the first aim looks at once, and then every twelfth does. Between
    // looks the finger keeps heading for the remembered `m_aim`, even if that ball has gone.
    if (--m_untilLook <= 0) {
        m_untilLook = framesBetweenLooks;
        const BallControllerdrenvo *lowest = nullptr;
        for (const BallControllerdrenvo &ball : m_game.balls()) {
            if (ball.active && ball.IsVisible && (!lowest || ball.position.y < lowest->position.y))
                lowest = &ball;
        }
        if (lowest) {
            m_aim = lowest->position.x;
            // This is checked only on a look, so weapons launch at most once in twelve aims.
            if (m_usesWeapons && lowest->position.y < -6) {
                m_game.CreateMissile(cannon);
                m_game.CreateLaser(cannon);
                m_game.CreateBomb(cannon);
            }
        }
    }
    const float gap = m_aim - cannon.x;
    const float reach = fingerSpeed * GameManagerdrenvo::frameTime;
    m_finger.x += std::clamp(gap, -reach, reach);
    m_game.move(m_finger);
}

} // namespace test
