// Shared set-up for the demolish, repair, crack and traffic-light tests: an empty board, road laid with the
// road tool, and the side buttons that switch the map tools on.
#pragma once

#include <initializer_list>

#include "road_fixture.h"
#include "roads/crack.h"
#include "roads/traffic_light.h"

namespace qv::test {

class MapToolsTest : public EmptyBoardTest {
protected:
    // Lays road on the cells in order with the road tool, then switches the tool off again.
    void layRoad(std::initializer_list<Cell> cells) {
        clickButton(kRoadButton);
        for (Cell c : cells) h.leftClickCell(c);
        clickButton(kRoadButton);
    }
    // What no player can reach quickly (a house, a reserved block) is written into the house grid.
    void setHouse(Cell c, double code) { h.game().dshouse.write(c.i, c.j, code); }
    double road(Cell c) { return h.game().dsroad.read(c.i, c.j); }
    double house(Cell c) { return h.game().dshouse.read(c.i, c.j); }

    int lights() { return h.game().room.count<TrafficLight>(); }
    int cracks() { return h.game().room.count<Crack>(); }
    int cracksOn(Cell c) {
        int n = 0;
        h.game().room.each<Crack>([&](Crack& k) { n += cellOfGrid(k.position()) == c ? 1 : 0; });
        return n;
    }
    TrafficLight* lightOn(Cell c) {
        TrafficLight* found = nullptr;
        h.game().room.each<TrafficLight>([&](TrafficLight& l) {
            if (cellOfGrid(l.position()) == c) found = &l;
        });
        return found;
    }
    // Places a light with the traffic-light tool, leaving the tool on.
    void placeLight(Cell c) {
        if (h.g().newlamp != 1) clickButton(kTrafficLightButton);
        h.leftClickCell(c);
    }

    // A T-junction with arms up, left and right at kMid (shape 15); laying kDown makes it a crossing.
    static constexpr Cell kMid{25, 25}, kUp{25, 24}, kDown{25, 26}, kLeft{24, 25}, kRight{26, 25};
    void layTee() { layRoad({kMid, kUp, kLeft, kRight}); }
};

}  // namespace qv::test
