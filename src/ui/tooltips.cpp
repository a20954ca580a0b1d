#include "ui/tooltips.h"

#include <algorithm>

#include "ui/top_bar.h"
#include "world/game.h"

namespace qv {

namespace {

// Over every panel, card and notice, and over the night's overlays, so it reads alike by day and night.
constexpr double kDepth = -500;
constexpr Colour kBody{34, 40, 52};  // the warnings' slate
constexpr Colour kRim{92, 102, 124};
constexpr Colour kMark{246, 166, 35};  // the menus' amber
constexpr Colour kNameColour{255, 214, 120};
constexpr Colour kTextColour{240, 236, 228};
constexpr double kBodyAlpha = 0.96;

// The heights of the game's fonts in screen units, and the width a character is given relative to its height:
// enough for every line in the game's font at every window scale (a test measures them).
constexpr std::array<double, 3> kFontHeights{12, 14, 16};
constexpr double kCharWidthPerHeight = 0.62;
constexpr double kPad = 8;
constexpr double kMarkWidth = 3;
constexpr double kNameLine = 19;
constexpr double kTextLine = 15;
constexpr double kWrapWidth = 300;
// Beside the pointer's arrow, below and right of its tip; turned to the other side where the screen ends.
constexpr double kBesideX = 14, kBesideY = 22, kAboveGap = 8;
constexpr double kEdge = 4;

double fontHeight(int font) { return kFontHeights.at(static_cast<std::size_t>(std::clamp(font, 1, 3) - 1)); }

// UTF-8 continuation bytes are no characters of their own.
double characters(const std::string& line) {
    return static_cast<double>(std::ranges::count_if(line, [](char c) { return (c & 0xC0) != 0x80; }));
}

// The width a line is given: wide enough for what the game's font draws it in at any window scale.
double lineWidth(const std::string& line, int font) {
    return characters(line) * fontHeight(font) * kCharWidthPerHeight;
}

// The text in lines that fit the wrap width, broken between words.
std::vector<std::string> wrapped(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t k = 0;
    while (k < text.size()) {
        const std::size_t end = std::min(text.find(' ', k), text.size());
        const std::string word = text.substr(k, end - k);
        const std::string longer = line.empty() ? word : line + ' ' + word;
        if (!line.empty() && lineWidth(longer, kTooltipTextFont) > kWrapWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        k = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The pointer's tooltip this frame, if the mouse rests on a control the last frame showed.
const Tooltip* restingTooltip(Game& game) {
    const Input& in = game.input;
    if (in.touching() || in.stillSteps() < kTooltipSteps) return nullptr;
    for (const Button b : {Button::Left, Button::Right})
        if (in.held(0, b)) return nullptr;
    const Point at = in.gui(0);
    const HitArea* control = game.gestures.controlShownAt(game, at);
    return control ? tooltipFor(*control, at) : nullptr;
}

}  // namespace

const Tooltip* tooltipFor(const HitArea& control, Point p) {
    const std::span<const Tooltip> all = tooltips();
    if (control == HitArea{kTopBarArea}) {
        const auto figure = std::ranges::find_if(all, [p](const Tooltip& t) { return t.figure && contains(t.area, p); });
        if (figure != all.end()) return &*figure;
    }
    const auto own = std::ranges::find_if(all, [&](const Tooltip& t) { return !t.figure && t.area == control; });
    return own != all.end() ? &*own : nullptr;
}

TooltipBox tooltipBox(const Tooltip& tip, Point pointer) {
    TooltipBox out;
    out.lines.push_back(tip.name);
    const std::vector<std::string> text = wrapped(tip.text);
    out.lines.insert(out.lines.end(), text.begin(), text.end());
    double width = lineWidth(tip.name, kTooltipNameFont);
    for (const std::string& line : text) width = std::max(width, lineWidth(line, kTooltipTextFont));
    out.lineWidth = width;
    width += 2 * kPad + kMarkWidth;
    const double height = 2 * kPad + kNameLine + kTextLine * static_cast<double>(text.size());
    double left = pointer.x + kBesideX;
    if (left + width > kScreenWidth - kEdge) left = pointer.x - kAboveGap - width;
    double top = pointer.y + kBesideY;
    if (top + height > kScreenHeight - kEdge) top = pointer.y - kAboveGap - height;
    left = std::clamp(left, kEdge, std::max(kEdge, kScreenWidth - kEdge - width));
    top = std::clamp(top, kEdge, std::max(kEdge, kScreenHeight - kEdge - height));
    out.box = {left, top, left + width, top + height};
    return out;
}

void drawTooltip(Game& game, DrawList& out) {
    if (!out.recording()) return;
    const Tooltip* tip = restingTooltip(game);
    if (!tip) return;
    const TooltipBox t = tooltipBox(*tip, game.input.gui(0));
    const ScreenRect& b = t.box;
    const double w = b.right - b.left, h = b.bottom - b.top;
    out.rect(Layer::Screen, {.x = b.left - 1, .y = b.top - 1, .w = w + 2, .h = h + 2, .colour = kRim, .depth = kDepth});
    out.rect(Layer::Screen,
             {.x = b.left, .y = b.top, .w = w, .h = h, .colour = kBody, .alpha = kBodyAlpha, .depth = kDepth});
    out.rect(Layer::Screen, {.x = b.left, .y = b.top, .w = kMarkWidth, .h = h, .colour = kMark, .depth = kDepth});
    const double x = b.left + kMarkWidth + kPad;
    double y = b.top + kPad;
    for (std::size_t k = 0; k < t.lines.size(); ++k) {
        const bool name = k == 0;
        out.text(Layer::Screen, {.text = t.lines[k],
                                 .x = x,
                                 .y = y,
                                 .font = name ? kTooltipNameFont : kTooltipTextFont,
                                 .colour = name ? kNameColour : kTextColour,
                                 .depth = kDepth});
        y += name ? kNameLine : kTextLine;
    }
}

}  // namespace qv
