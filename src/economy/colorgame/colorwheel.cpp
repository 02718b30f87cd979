/*
 * Makes the wheel's colors and converts between a section number and the angle at which the bottle
 * rests on it.
 */
#include "economy/colorgame/colorwheel.h"

#include "platform/random.h"

#include <cmath>

namespace economy::colorwheel {

namespace {

constexpr double sectionAngle = 360.0 / sectionCount;

} // namespace

QList<QColor> shades(platform::Random &random)
{
    const double baseHue = random.value();
    QList<QColor> colors;
    for (int k = 0; k < sectionCount; ++k) {
        double hue = baseHue + 0.02 * k;
        // A base hue of 0.9 gives 1.04 for the last shade, which wraps to 0.04.
        if (hue > 1)
            hue -= 1;
        const double saturation = random.between(0.75, 0.95);
        const double value = random.between(0.85, 1);
        colors.append(QColor::fromHsvF(float(hue), float(saturation), float(value)));
    }
    return colors;
}

double stopAngle(int section, int turns)
{
    return -(sectionAngle * section + sectionAngle * 0.5 + turns * 360.0);
}

int sectionAt(double z)
{
    // fmod keeps the sign, so the second round brings the result into 0 up to 360: -1192.5 becomes
    // 112.5, and 112.5 / 45 falls in section 2.
    const double clockwise = std::fmod(std::fmod(360 - z, 360) + 360, 360);
    return int(clockwise / sectionAngle) % sectionCount;
}

} // namespace economy::colorwheel
