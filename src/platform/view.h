// The world view (a rectangle of the world shown in the window) and the fixed 1024 x 768 screen layer.
#pragma once

#include "platform/geometry.h"

namespace qv {

inline constexpr double kScreenWidth = 1024;
inline constexpr double kScreenHeight = 768;

struct View {
    double x = 0, y = 0, w = 1024, h = 768;

    bool intersects(const Box& b) const { return b.left < x + w && x < b.right && b.top < y + h && y < b.bottom; }
};

// Maps raw window pixels to world points through the view.
inline Point windowToWorld(const View& v, Point raw, double windowW, double windowH) {
    return {v.x + raw.x * v.w / windowW, v.y + raw.y * v.h / windowH};
}
inline Point worldToWindow(const View& v, Point world, double windowW, double windowH) {
    return {(world.x - v.x) * windowW / v.w, (world.y - v.y) * windowH / v.h};
}

// The view size the game starts with: at least 1024 x 768, shaped like the window.
View initialViewSize(double windowW, double windowH);

}  // namespace qv
