// The grid-space step a bus looks ahead along, one for each of its heading classes.
#pragma once

#include <array>
#include <cstddef>

#include "platform/geometry.h"

namespace qv {

// One grid-space step along a heading class 1..4 (+x, -y, -x, +y); none for 0, a bus that has not yet looked.
inline Point headingStep(double headingClass) {
    static constexpr std::array<Point, 5> kSteps{{{0, 0}, {1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
    const int k = static_cast<int>(headingClass);
    return k >= 1 && k <= 4 ? kSteps[static_cast<std::size_t>(k)] : Point{};
}

}  // namespace qv
