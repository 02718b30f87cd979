#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace minigames {

/// A point or a step in the field's units, counter-clockwise with y upwards.
struct Vec {
    float x = 0;
    float y = 0;

    Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    Vec operator*(float factor) const { return {x * factor, y * factor}; }
    float dot(Vec other) const { return x * other.x + y * other.y; }
    float length() const { return std::hypot(x, y); }
    bool operator==(const Vec &) const = default;
};

/// Turns a direction counter-clockwise.
inline Vec rotated(Vec v, float degrees)
{
    const float radians = degrees * float(M_PI) / 180;
    return {v.x * std::cos(radians) - v.y * std::sin(radians),
            v.x * std::sin(radians) + v.y * std::cos(radians)};
}

/// Whether a circle moving from `from` to `to` touches one at `centre`; if so, how far along, from 0 to 1.
inline float sweptHit(Vec from, Vec to, Vec centre, float radius)
{
    const Vec path = to - from;
    const Vec away = from - centre;
    const float c = away.dot(away) - radius * radius;
    if (c <= 0)
        return 0;
    const float a = path.dot(path);
    const float b = away.dot(path);
    if (a == 0 || b >= 0)
        return -1;
    const float discriminant = b * b - a * c;
    if (discriminant < 0)
        return -1;
    const float t = (-b - std::sqrt(discriminant)) / a;
    return t <= 1 ? t : -1;
}

inline bool circlesOverlap(Vec a, float ra, Vec b, float rb)
{
    const Vec d = a - b;
    return d.dot(d) < (ra + rb) * (ra + rb);
}

/// Whether a circle touches a polygon, whose points are given around it in either direction.
bool circleTouchesPolygon(Vec centre, float radius, const std::vector<Vec> &polygon);

/// Whether a circle touches an upright box.
inline bool circleTouchesBox(Vec centre, float radius, Vec boxCentre, Vec halfSize)
{
    const Vec nearest{std::clamp(centre.x, boxCentre.x - halfSize.x, boxCentre.x + halfSize.x),
                      std::clamp(centre.y, boxCentre.y - halfSize.y, boxCentre.y + halfSize.y)};
    const Vec d = centre - nearest;
    return d.dot(d) < radius * radius;
}

} // namespace minigames
