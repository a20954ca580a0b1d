// The world view (a rectangle of the world shown in the window), the fixed 1024 x 768 screen layer, and the
// part of the window both are shown in, with the mappings between window pixels, screen units and the world.
#pragma once

#include "platform/geometry.h"

namespace qv {

inline constexpr double kScreenWidth = 1024;
inline constexpr double kScreenHeight = 768;

struct View {
    double x = 0, y = 0, w = kScreenWidth, h = kScreenHeight;

    bool intersects(const Box& b) const { return b.left < x + w && x < b.right && b.top < y + h && y < b.bottom; }
};

// Where in a window the game is shown, in window pixels: the largest centred area shaped like the screen layer,
// so circles stay round in a window of any shape; plain bars fill the rest.
struct GameArea {
    double x = 0, y = 0, w = kScreenWidth, h = kScreenHeight;

    // The nearest point of the area: a pointer on a bar acts at the area's edge.
    Point nearest(Point window) const;
};

GameArea gameAreaOf(double windowW, double windowH);

// Window pixels to screen-layer units and back: 1024 x raw x / area width, measured from the area's corner.
Point windowToScreen(const GameArea& area, Point raw);
Point screenToWindow(const GameArea& area, Point screen);
// Window pixels to world points through the view, which fills the area, and back.
Point windowToWorld(const View& v, const GameArea& area, Point raw);
Point worldToWindow(const View& v, const GameArea& area, Point world);

}  // namespace qv
