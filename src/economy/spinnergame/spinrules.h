#pragma once

#include <optional>

// Angles count counter-clockwise in degrees; swipes are measured in pixels of a screen 1080 wide.
namespace economy::spinrules {

inline constexpr double screenWidth = 1080;
inline constexpr double minSwipe = 20;
inline constexpr double swipeSensitivity = 1.9;
inline constexpr double minSpeed = 100;
inline constexpr double maxSpeed = 2000;
inline constexpr double rotationPerLoop = 360;

/// How far a swipe sets the spinner turning, and for how long.
struct Spin {
    double speed = 0;   ///< Degrees per second.
    double seconds = 0; ///< 1 to 6.
    double degrees = 0; ///< Signed: a swipe to the right turns counter-clockwise.
};

/// Nothing for a swipe of 20 pixels or less.
std::optional<Spin> spinOf(double dx);

/// Fast at first, slowing to a stop.
double easeOutExpo(double t);

/// Counts the full turns of one spin, measuring each step the short way round.
class TurnCounter
{
public:
    explicit TurnCounter(double startAngle = 0) : m_previous(startAngle) {}

    /// Whether this step completes one more turn. At most one is counted per step.
    bool step(double angle);

private:
    double m_previous;
    double m_accumulated = 0;
    int m_completed = 0;
};

} // namespace economy::spinrules
