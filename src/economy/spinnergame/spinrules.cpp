/*
 * Turns a swipe into a spin and counts the full turns of a moving angle; only TurnCounter keeps
 * state between calls.
 */
#include "economy/spinnergame/spinrules.h"

#include <algorithm>
#include <cmath>

namespace economy::spinrules {

std::optional<Spin> spinOf(double dx)
{
    if (std::abs(dx) <= minSwipe)
        return std::nullopt;
    // A swipe of 500 gives speed 950, share 850/1900 and about 3.2 seconds.
    const double speed = std::clamp(std::abs(dx) * swipeSensitivity, minSpeed, maxSpeed);
    const double share = std::clamp((speed - minSpeed) / (maxSpeed - minSpeed), 0.0, 1.0);
    const double seconds = 1 + 5 * share;
    return Spin{speed, seconds, (dx > 0 ? 1 : -1) * speed * seconds};
}

double easeOutExpo(double t)
{
    return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}

bool TurnCounter::step(double angle)
{
    // A step from 350 to 10 measures 20, not 340.
    const double turned = std::remainder(angle - m_previous, 360);
    m_accumulated += std::abs(turned);
    m_previous = angle;
    if (m_accumulated < rotationPerLoop * (m_completed + 1))
        return false;
    ++m_completed;
    return true;
}

} // namespace economy::spinrules
