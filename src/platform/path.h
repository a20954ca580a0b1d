// A route through grid space: an ordered list of points joined by straight segments, walked by a fraction 0..1.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace qv {

class Path {
public:
    // A path standing on the origin; what a follower holds before it is given a path.
    Path();
    // Consecutive repeated points are merged; an empty list becomes a single point at the origin (with a message).
    explicit Path(std::vector<Point> points);

    // The point at a fraction of the length, clamped to 0..1; 1 is exactly the last point.
    Point at(double position) const;
    // Direction of the segment under that fraction in degrees (0 = +x, 90 = -y, 180 = -x, 270 = +y);
    // a path of no length has no direction, so the caller keeps its heading.
    std::optional<double> headingAt(double position) const;

    // For a walker that keeps the segment it stands on from step to step: the segment under a distance along the
    // path (at a joint, the one ahead), looked for from segment `from` on when the distance lies at or past that
    // segment's start, as a step forward passes a joint or two at most, else by a search. The walker then reads
    // the point and the heading there from the segment, with the same results as `at` and `headingAt`. Written
    // here so that every bus's advance in every step takes them in.
    std::size_t segmentFrom(double distance, std::size_t from) const {
        const std::size_t last = points_.size() - 1;  // segments are 0 .. last - 1
        if (from >= last || !(cumulative_[from] <= distance)) return segmentAt(distance);
        while (from + 1 < last && cumulative_[from + 1] <= distance) ++from;
        return from;
    }
    Point pointOn(std::size_t segment, double distance) const {
        const Point a = points_[segment];
        const Point b = points_[segment + 1];
        const double t = (distance - cumulative_[segment]) / (cumulative_[segment + 1] - cumulative_[segment]);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    double segmentHeading(std::size_t segment) const { return headings_[segment]; }

    double length() const { return cumulative_.back(); }
    const std::vector<Point>& points() const { return points_; }
    Point front() const { return points_.front(); }
    Point back() const { return points_.back(); }

private:
    // Index of the segment that holds the given distance along the path; at a joint, the one ahead.
    std::size_t segmentAt(double distance) const;

    std::vector<Point> points_;
    std::vector<double> cumulative_;  // distance from the first point to each point
    std::vector<double> headings_;    // of each segment, worked out once: a bus asks for its heading every step
};

}  // namespace qv
