// Small value types shared by the runtime: points and axis-aligned boxes.
#pragma once

#include <algorithm>
#include <cmath>

namespace qv {

struct Point {
    double x = 0;
    double y = 0;
};

// A size in whole pixels (windows, displays).
struct Size {
    int w = 0;
    int h = 0;
};

// A round area, such as a control of the screen layer; a point on the rim counts as inside.
struct Circle {
    Point centre;
    double radius = 0;

    bool contains(Point p) const { return std::hypot(p.x - centre.x, p.y - centre.y) <= radius; }
    friend bool operator==(const Circle& a, const Circle& b) {
        return a.centre.x == b.centre.x && a.centre.y == b.centre.y && a.radius == b.radius;
    }
};

// An axis-aligned box; right and bottom are exclusive edges.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const Box&) const = default;
    bool empty() const { return right <= left || bottom <= top; }
    bool overlaps(const Box& o) const {
        return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom &&
               o.top < bottom;
    }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    Box moved(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // How far the box reaches from the point it is around, in any direction.
    double reach() const { return std::max({std::abs(left), std::abs(top), std::abs(right), std::abs(bottom)}); }
};

}  // namespace qv
