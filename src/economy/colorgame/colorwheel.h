#pragma once

#include <QColor>
#include <QList>

namespace platform {
class Random;
}

// Angles count counter-clockwise, as the bottle's rotation does; segments are laid out clockwise from the
// top.
namespace economy::colorwheel {

inline constexpr int sectionCount = 8;

/// Eight close shades of one hue, 0.02 of the hue circle apart.
QList<QColor> shades(platform::Random &random);

/// The bottle's final angle when it stops in the middle of `section` after whole `turns`.
double stopAngle(int section, int turns);

/// The segment under a bottle at angle `z`.
int sectionAt(double z);

} // namespace economy::colorwheel
