#pragma once

#include <QString>

namespace tournaments::axe {

/// One picture on the field, in field units.
struct AxeSprite {
    int key = 0;
    QString kind; ///< What it shows, for whoever looks for it: "axe", "piece", "stump" or a target's kind.
    QString picture;
    double x = 0;
    double y = 0;
    double size = 1;
    double scale = 1;
    double opacity = 1;
    double tilt = 0; ///< About the horizontal axis, in degrees.
    double turn = 0; ///< About the vertical axis.
    int layer = 0;
};

} // namespace tournaments::axe
