// Static map images laid into depth layers: added on the events the game names, drawn culled to the view.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/draw.h"
#include "platform/sprites.h"
#include "platform/view.h"

namespace qv {

struct Tile {
    SpriteId sprite;
    int frame;
    double x, y;  // top-left corner in world pixels
    double depth;
};

class TileLayers {
public:
    void add(SpriteId sprite, int frame, double x, double y, double depth);
    // Removes every tile whose depth lies in [low, high].
    void clearBand(double high, double low);
    void clearDepth(double depth) { clearBand(depth, depth); }
    void setVisible(double depth, bool visible);
    bool visible(double depth) const { return std::ranges::find(hidden_, depth) == hidden_.end(); }

    const std::vector<Tile>& tiles() const { return tiles_; }
    std::vector<Tile> tilesAt(double depth) const;
    // The topmost tile of a depth covering a world point, if any.
    const Tile* tileAt(double depth, Point p, SpriteTable sprites) const;

    // Appends the visible tiles that meet the view to the frame, in laying order.
    void draw(DrawList& out, const View& view, SpriteTable sprites) const;

private:
    std::vector<Tile> tiles_;
    // A handful of depths, switched every step by the day and night: a plain list is the cheapest.
    std::vector<double> hidden_;
};

}  // namespace qv
