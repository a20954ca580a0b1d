/*
 * Turns a list of points into a route with its running distances and headings worked out once,
 * then answers lookups by fraction. The lookups scale the fraction by the length, and a binary
 * search over the distances names the segment. A path always holds at least one point; with just
 * one there are no segments, so both lookups return before the search.
 */
#include "platform/path.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

namespace qv {

namespace {

double clampFraction(double position) {
    // Clamping alone would let NaN through, since each comparison with it is false.
    if (std::isnan(position)) return 0;
    return std::clamp(position, 0.0, 1.0);
}

// Degrees in the screen convention: y grows downwards, so "up" is 90.
double headingOf(Point from, Point to) {
    const double degrees = std::atan2(from.y - to.y, to.x - from.x) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Path::Path() : Path(std::vector<Point>{Point{}}) {}

Path::Path(std::vector<Point> points) {
    if (points.empty()) {
        std::cerr << "Path: no points given, using a single point at the origin\n";
        points.push_back(Point{});
    }
    for (const Point& p : points) {
        // A repeated point would make a segment of no length, and pointOn divides by that length.
        if (!points_.empty() && p.x == points_.back().x && p.y == points_.back().y) continue;
        const double step = points_.empty() ? 0 : std::hypot(p.x - points_.back().x, p.y - points_.back().y);
        cumulative_.push_back(cumulative_.empty() ? 0 : cumulative_.back() + step);
        if (!points_.empty()) headings_.push_back(headingOf(points_.back(), p));
        points_.push_back(p);
    }
}

std::size_t Path::segmentAt(double distance) const {
    // With distances 0, 10, 15, a distance of 10 gives index 2 and so segment 1, the one ahead; 15
    // gives 3, which the clamp brings back to the last segment.
    const auto after = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    const auto index = static_cast<std::size_t>(after - cumulative_.begin());
    return std::clamp<std::size_t>(index, 1, points_.size() - 1) - 1;
}

Point Path::at(double position) const {
    const double fraction = clampFraction(position);
    if (fraction >= 1 || points_.size() == 1) return points_.back();
    const double distance = fraction * length();
    return pointOn(segmentAt(distance), distance);
}

std::optional<double> Path::headingAt(double position) const {
    if (points_.size() == 1) return std::nullopt;
    return headings_[segmentAt(clampFraction(position) * length())];
}

}  // namespace qv
