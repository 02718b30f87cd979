/*
 * Moves a point at an even pace along a Catmull-Rom curve through the given points. The
 * constructor samples the curve and adds up the distances between samples; at() looks up the
 * travelled share in that table and turns it back into a curve parameter, since equal parameter
 * steps would not cover equal distances.
 */
#include "tournaments/axe/shatterpath.h"

#include <algorithm>
#include <cmath>

namespace tournaments::axe {

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

ShatterPath::ShatterPath(std::vector<Point> points) : m_points(std::move(points))
{
    // Entry i is the length up to sample i, so the list never falls, as the binary search in at()
    // requires.
    m_lengths.push_back(0);
    Point previous = m_points.empty() ? Point() : m_points.front();
    for (int segment = 0; segment + 1 < int(m_points.size()); ++segment) {
        for (int sample = 1; sample <= samplesPerSegment; ++sample) {
            const Point next = onSegment(segment, double(sample) / samplesPerSegment);
            m_lengths.push_back(m_lengths.back() + distance(previous, next));
            previous = next;
        }
    }
}

Point ShatterPath::onSegment(int segment, double t) const
{
    // The ends are mirrored, so that the curve leaves its first point and reaches its last one straight on.
    const int last = int(m_points.size()) - 1;
    const Point p1 = m_points[segment];
    const Point p2 = m_points[segment + 1];
    const Point p0 = segment > 0 ? m_points[segment - 1] : p1 * 2 - p2;
    const Point p3 = segment + 2 <= last ? m_points[segment + 2] : p2 * 2 - p1;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5;
}

Point ShatterPath::at(double progress) const
{
    if (m_points.size() < 2)
        return m_points.empty() ? Point() : m_points.front();
    const double wanted = std::clamp(progress, 0.0, 1.0) * length();
    const auto after = std::ranges::upper_bound(m_lengths, wanted);
    // At full progress no entry is larger, and the exact end point is returned.
    if (after == m_lengths.end())
        return m_points.back();
    const int sample = int(after - m_lengths.begin()) - 1;
    const double span = m_lengths[sample + 1] - m_lengths[sample];
    const double within = span > 0 ? (wanted - m_lengths[sample]) / span : 0;
    // Whole part and remainder are segment and place in it: 1.25 is a quarter into the second
    // segment.
    const double t = (sample + within) / samplesPerSegment;
    const int segment = std::min(int(t), int(m_points.size()) - 2);
    return onSegment(segment, t - segment);
}

} // namespace tournaments::axe
