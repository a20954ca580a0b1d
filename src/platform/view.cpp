/*
 * Converts points between the window, the screen layer and the world. The window conversions work
 * relative to the GameArea and divide by its size or the view's, so those must be non-zero.
 */
#include "platform/view.h"

#include <algorithm>

namespace qv {

// A point in the bars beside the area moves to its closest edge.
Point GameArea::nearest(Point window) const {
    return {std::clamp(window.x, x, x + w), std::clamp(window.y, y, y + h)};
}

// Whole-pixel windows of the screen layer's shape (1024 x 768, 1280 x 960) get the whole window exactly.
GameArea gameAreaOf(double windowW, double windowH) {
    // Compares shapes without dividing: 1920 x 1080 is wider, giving a width of 1440 and bars of
    // 240.
    if (windowW * kScreenHeight >= windowH * kScreenWidth) {
        const double w = windowH * kScreenWidth / kScreenHeight;
        return {(windowW - w) / 2, 0, w, windowH};
    }
    // A 1000 x 1000 window gets a height of 750 and bars of 125.
    const double h = windowW * kScreenHeight / kScreenWidth;
    return {0, (windowH - h) / 2, windowW, h};
}

Point windowToScreen(const GameArea& area, Point raw) {
    return {kScreenWidth * (raw.x - area.x) / area.w, kScreenHeight * (raw.y - area.y) / area.h};
}

Point screenToWindow(const GameArea& area, Point screen) {
    return {area.x + screen.x * area.w / kScreenWidth, area.y + screen.y * area.h / kScreenHeight};
}

Point windowToWorld(const View& v, const GameArea& area, Point raw) {
    return {v.x + (raw.x - area.x) * v.w / area.w, v.y + (raw.y - area.y) * v.h / area.h};
}

Point worldToWindow(const View& v, const GameArea& area, Point world) {
    return {area.x + (world.x - v.x) * area.w / v.w, area.y + (world.y - v.y) * area.h / v.h};
}

}  // namespace qv
