/*
 * Decides whether a circle touches a polygon: a centre inside counts at once, since a small circle
 * deep inside is near no edge, and otherwise some edge must lie closer than the radius.
 */
#include "minigames/shooter/geometry.h"

namespace minigames {

namespace {

float distanceToSegment(Vec point, Vec a, Vec b)
{
    const Vec edge = b - a;
    const float lengthSquared = edge.dot(edge);
    // An edge of no length counts as the point a.
    const float t = lengthSquared > 0 ? std::clamp((point - a).dot(edge) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return (point - (a + edge * t)).length();
}

bool contains(const std::vector<Vec> &polygon, Vec point)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec a = polygon[i];
        const Vec b = polygon[j];
        // Only edges that cross the point's height get past the first test, so b.y - a.y is never
        // zero in the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace

bool circleTouchesPolygon(Vec centre, float radius, const std::vector<Vec> &polygon)
{
    if (polygon.size() < 3)
        return false;
    if (contains(polygon, centre))
        return true;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        if (distanceToSegment(centre, polygon[j], polygon[i]) < radius)
            return true;
    }
    return false;
}

} // namespace minigames
