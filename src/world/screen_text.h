// Text centred on a point of the screen layer, as the panels write their names, prices and figures.
#pragma once

#include <string>
#include <utility>

#include "platform/draw.h"
#include "platform/geometry.h"

namespace qv {

// What sets one panel's text apart from another's: a fade, a size, and the depth the panel lies on.
struct ScreenTextLook {
    double alpha = 1;
    double scale = 1;
    double depth = 0;
};

inline void centredScreenText(DrawList& out, std::string words, Point at, int font, Colour colour,
                              ScreenTextLook look = {}) {
    out.text(Layer::Screen, {.text = std::move(words),
                             .x = at.x,
                             .y = at.y,
                             .font = font,
                             .colour = colour,
                             .halign = HAlign::Centre,
                             .valign = VAlign::Middle,
                             .alpha = look.alpha,
                             .depth = look.depth,
                             .xscale = look.scale,
                             .yscale = look.scale});
}

}  // namespace qv
