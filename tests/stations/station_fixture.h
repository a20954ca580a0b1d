// Shared set-up for the station tests: an empty board, road laid with the road tool, stations placed with the
// station tool, and what they made found by class.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "roads/map_tools_fixture.h"
#include "stations/cannot_notice.h"
#include "stations/station.h"
#include "stations/station_panel.h"
#include "stations/station_placer.h"
#include "world/station_registry.h"

namespace qv::test {


class StationTest : public MapToolsTest {
protected:
    Game& game() { return h.game(); }

    // A cell that a control or card covers on screen takes no click; the map is scrolled to it first.
    void clickCell(Cell c) { h.leftClickCellInView(c); }
    // A straight road of cells from `from` along one axis, laid by clicks.
    void layLine(Cell from, int di, int dj, int length) {
        clickButton(kRoadButton);
        for (int k = 0; k < length; ++k) clickCell({from.i + di * k, from.j + dj * k});
        clickButton(kRoadButton);
    }
    // Places a station with the station tool, switching it on first; the tool stays on.
    void placeStation(Cell c) {
        if (h.g().newstation != 1) clickButton(kStationButton);
        clickCell(c);
    }

    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        game().room.each<T>([&](T& t) { found.push_back(&t); });
        return found;
    }
    Station* stationOn(Cell c) {
        for (Station* s : all<Station>())
            if (s->stationx == c.i - 1 && s->stationy == c.j - 1) return s;
        return nullptr;
    }
    StationPanel* signOfRow(double row) {
        for (StationPanel* p : all<StationPanel>())
            if (p->sorszam == row) return p;
        return nullptr;
    }
    std::array<double, kStationCols>& row(int r) { return game().stationlist[static_cast<std::size_t>(r)]; }
    // The images of one kind in the last frame's draw list.
    std::vector<DrawCommand> drawnImages(SpriteId sprite) {
        std::vector<DrawCommand> found;
        for (const DrawCommand& d : game().draws.commands())
            if (d.kind == DrawKind::Image && d.sprite == sprite) found.push_back(d);
        return found;
    }

    // Three cells along the up-down axis (the middle one is shape 10) or along left-right (shape 7).
    void layUpDown(Cell mid) { layLine({mid.i, mid.j - 1}, 0, 1, 3); }
    void layLeftRight(Cell mid) { layLine({mid.i - 1, mid.j}, 1, 0, 3); }
};

}  // namespace qv::test
