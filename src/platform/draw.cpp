/*
 * Flattens images, texts and rectangles into one command type, in the order they are drawn. The
 * header's inline calls check recording before append, while repeat checks it itself. Fields a
 * kind does not set keep DrawCommand's defaults.
 */
#include "platform/draw.h"

#include <algorithm>

namespace qv {

void DrawList::append(Layer layer, const ImageDraw& d) {
    DrawCommand c;
    c.layer = layer;
    c.kind = DrawKind::Image;
    c.sprite = d.sprite;
    c.frame = d.frame;
    c.x = d.x;
    c.y = d.y;
    c.depth = d.depth;
    c.xscale = d.xscale;
    c.yscale = d.yscale;
    c.angle = d.angle;
    c.alpha = d.alpha;
    c.colour = d.tint;
    commands_.push_back(std::move(c));
}

void DrawList::append(Layer layer, const TextDraw& d) {
    DrawCommand c;
    c.layer = layer;
    c.kind = DrawKind::Text;
    c.text = d.text;
    c.x = d.x;
    c.y = d.y;
    c.font = d.font;
    c.colour = d.colour;
    c.halign = d.halign;
    c.valign = d.valign;
    c.alpha = d.alpha;
    c.depth = d.depth;
    c.xscale = d.xscale;
    c.yscale = d.yscale;
    commands_.push_back(std::move(c));
}

void DrawList::append(Layer layer, const RectDraw& d) {
    DrawCommand c;
    c.layer = layer;
    c.kind = DrawKind::Rect;
    c.x = d.x;
    c.y = d.y;
    c.w = d.w;
    c.h = d.h;
    c.colour = d.colour;
    c.alpha = d.alpha;
    c.depth = d.depth;
    commands_.push_back(std::move(c));
}

void DrawList::repeat(std::size_t since, const Pick& pick) {
    if (!recording_) return;
    // Fixed before the loop, so appended copies are not picked again: from mark 2 with 5 commands,
    // only 2, 3 and 4 are visited.
    const std::size_t end = commands_.size();
    for (std::size_t k = std::min(since, end); k < end; ++k) {
        // Taken afresh each round, since push_back may move the commands to new storage.
        const std::span<const DrawCommand> later(commands_.data() + k + 1, end - k - 1);
        if (std::optional<DrawCommand> again = pick(commands_[k], later)) commands_.push_back(std::move(*again));
    }
}

}  // namespace qv
