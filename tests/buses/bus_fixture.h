// Shared set-up for the bus tests: road laid with the road tool on an empty board, buses put down with the
// BusPlacer through script lines, and a record of where each bus arrives.
#pragma once

#include <cmath>
#include <initializer_list>
#include <optional>
#include <map>
#include <vector>

#include "buses/bus.h"
#include "platform/draw.h"
#include "platform/sprites.h"
#include "roads/map_tools_fixture.h"

namespace qv::test {

class BusTest : public MapToolsTest {
protected:
    // A straight road from (20, 25) to (30, 25).
    static constexpr int kWestEnd = 20, kEastEnd = 30, kRow = 25;
    void layStraightRoad() {
        std::vector<Cell> cells;
        for (int i = kWestEnd; i <= kEastEnd; ++i) cells.push_back({i, kRow});
        layRoadAlong(cells);
    }
    void layRoadAlong(const std::vector<Cell>& cells) {
        clickButton(kRoadButton);
        for (Cell c : cells) h.leftClickCellInView(c);
        clickButton(kRoadButton);
    }

    // Puts a bus down with the BusPlacer the way a script does, and takes the placer off again.
    Bus& placeBus(Cell c) {
        h.run("create BusPlacer");
        h.leftClickCell(c);
        h.run("destroy BusPlacer");
        Bus* newest = nullptr;
        h.game().room.each<Bus>([&](Bus& b) { newest = &b; });
        EXPECT_NE(newest, nullptr) << "a bus on cell " << c.i << ", " << c.j;
        return *newest;
    }

    // A left click where a player clicks a bus: on the point of its picture nearest the middle that no bus drawn
    // over it hides (a smaller depth is drawn later, and of equal depths the bus made later).
    void clickBusPicture(const Bus& bus) {
        const SpriteTable sprites = h.game().sprites();
        const Box p = bus.picture(sprites);
        const Point middle{(p.left + p.right) / 2, (p.top + p.bottom) / 2};
        const auto hidden = [&](Point at) {
            bool over = false;
            h.game().room.each<Bus>([&](const Bus& o) {
                const bool above = o.depth < bus.depth || (o.depth == bus.depth && o.id() > bus.id());
                over = over || (&o != &bus && above && o.picture(sprites).contains(at));
            });
            return over;
        };
        std::optional<Point> best;
        for (double x = p.left + 1; x < p.right; x += 4)
            for (double y = p.top + 1; y < p.bottom; y += 4)
                if (!hidden({x, y}) && (!best || std::hypot(x - middle.x, y - middle.y) <
                                                     std::hypot(best->x - middle.x, best->y - middle.y)))
                    best = Point{x, y};
        ASSERT_TRUE(best) << "the bus is hidden behind others";
        h.pointerAtWorld(*best);
        h.leftClick();
    }

    // Until the route editor exists, a route is written into the bus's stop slots directly; the stops are the
    // grid-space centres of the cells, as a pick of a station cell gives them.
    static void giveRoute(Bus& bus, std::initializer_list<Cell> stops) {
        int k = 0;
        for (Cell c : stops) bus.setStop(++k, gridCentre(c));
        bus.localstops = k;
    }

    // Steps and notes every arrival: the cell a bus stands on when its path position becomes 1.
    struct Arrival {
        Cell cell;
        long step;
        Point at;
    };
    std::map<const Bus*, std::vector<Arrival>> arrivals;
    void stepRecordingArrivals(int steps) {
        for (int n = 0; n < steps; ++n) {
            h.step();
            h.game().room.each<Bus>([&](Bus& b) {
                const bool there = b.pathPosition() == 1;
                if (there && !wasThere_[&b])
                    arrivals[&b].push_back({cellOfGrid(b.position()), h.game().steps(), b.position()});
                wasThere_[&b] = there;
            });
        }
    }
    void forgetArrivals() {
        arrivals.clear();
        wasThere_.clear();
    }
    std::vector<Cell> arrivalCells(const Bus& b) {
        std::vector<Cell> cells;
        for (const Arrival& a : arrivals[&b]) cells.push_back(a.cell);
        return cells;
    }

    // The last frame drawn, and the status messages the bus panel shows in it, at the place they share.
    const std::vector<DrawCommand>& frame() { return h.game().draws.commands(); }
    std::vector<SpriteId> statusShown() {
        std::vector<SpriteId> shown;
        for (const DrawCommand& c : frame())
            if (c.layer == Layer::Screen && c.kind == DrawKind::Image && c.x == 512 && c.y == 753)
                shown.push_back(c.sprite);
        return shown;
    }

private:
    std::map<const Bus*, bool> wasThere_;
};

}  // namespace qv::test
