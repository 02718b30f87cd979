#pragma once

#include <vector>

namespace tournaments::axe {

/// On the field, in its units, with y downwards.
struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Point, Point) = default;
};

double distance(Point a, Point b);

/// A Catmull-Rom curve through its points, walked at a steady pace.
class ShatterPath
{
public:
    ShatterPath() = default;
    explicit ShatterPath(std::vector<Point> points);

    /// From 0, the first point, to 1, the last.
    Point at(double progress) const;
    double length() const { return m_lengths.empty() ? 0 : m_lengths.back(); }

private:
    static constexpr int samplesPerSegment = 10;

    Point onSegment(int segment, double t) const;

    std::vector<Point> m_points;
    std::vector<double> m_lengths; ///< Along the curve, at each sample.
};

} // namespace tournaments::axe
