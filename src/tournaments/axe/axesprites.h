#pragma once

#include "platform/models/listmodel.h"

namespace tournaments::axe {

/// One picture on the field, in field units.
struct AxeSprite {
    Q_GADGET
    Q_PROPERTY(int key MEMBER key)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(double fieldX MEMBER x)
    Q_PROPERTY(double fieldY MEMBER y)
    Q_PROPERTY(double extent MEMBER size)
    Q_PROPERTY(double zoom MEMBER scale)
    Q_PROPERTY(double fade MEMBER opacity)
    Q_PROPERTY(double tilt MEMBER tilt)
    Q_PROPERTY(double turn MEMBER turn)
    Q_PROPERTY(int stacking MEMBER layer)

public:
    int key = 0;
    QString kind; ///< What it shows, for whoever looks for it: "axe", "piece" or a target's kind.
    QString picture;
    double x = 0;
    double y = 0;
    double size = 1;
    double scale = 1;
    double opacity = 1;
    double tilt = 0; ///< About the horizontal axis, in degrees.
    double turn = 0; ///< About the vertical axis.
    int layer = 0;

    friend bool operator==(const AxeSprite &, const AxeSprite &) = default;
};

/// The pictures of the field. Each frame replaces them, and only what changed reaches the view.
class AxeSprites : public platform::ListModel<AxeSprite>
{
public:
    /// `sprites` are in the order of their keys, as the rows are.
    void update(const std::vector<AxeSprite> &sprites);
};

} // namespace tournaments::axe
