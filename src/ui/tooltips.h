// Tooltips: the name and the use of the control, or top-bar figure, under a mouse pointer that rested on it for
// 30 frames, in a small box beside the pointer. They only draw: they take no gesture and hide nothing from one,
// so they are no control of the screen layer, and a game played without them goes exactly as before.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "world/controls.h"

namespace qv {

class Game;

struct Tooltip {
    HitArea area;  // a control's own hit area, as its panel shows it to the gesture rule; or a figure's place
    std::string name;
    std::string text;
    // A figure of the top bar: no control of its own, it shows over the bar's control.
    bool figure = false;
};

// Every tooltip of the game, in one table.
std::span<const Tooltip> tooltips();

// The tooltip of a point on a control the screen layer showed: a figure of the top bar under the point, else the
// control's own; nothing for a control without one.
const Tooltip* tooltipFor(const HitArea& control, Point p);

// How long the pointer rests before its tooltip shows.
inline constexpr int kTooltipSteps = 30;

// Where a tooltip stands for a pointer, and its name and text as lines; the box lies wholly on the screen layer.
struct TooltipBox {
    ScreenRect box;
    std::vector<std::string> lines;  // the name first, then the text wrapped to the box
    double lineWidth = 0;            // the width each line is given inside the box
};
TooltipBox tooltipBox(const Tooltip& tip, Point pointer);
inline constexpr int kTooltipNameFont = 2;
inline constexpr int kTooltipTextFont = 1;

// Draws the tooltip of this frame, if the mouse rests over a control that has one, over everything else.
void drawTooltip(Game& game, DrawList& out);

}  // namespace qv
