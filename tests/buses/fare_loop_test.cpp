// The fare loop as a player plays it: road and stations laid with the tools, a bus put down with the BusPlacer,
// selected with a click, its route picked in the route editor; the bus then drives its lap and earns at each
// stop exactly 200 a passenger for every route tick of its trip.
#include <gtest/gtest.h>

#include "buses/bus.h"
#include "buses/bus_selector.h"
#include "stations/station_fixture.h"

namespace qv::test {
namespace {

class FareLoopTest : public StationTest {};

TEST_F(FareLoopTest, ABusRoutedByClicksDrivesItsLapAndEarnsItsFares) {
    constexpr Cell kFirst{22, 26}, kSecond{22, 29};
    layLine({22, 24}, 0, 1, 8);
    placeStation(kFirst);
    placeStation(kSecond);
    clickButton(kStationButton);
    ASSERT_EQ(all<Station>().size(), 2u);

    h.run("create BusPlacer");
    clickCell({22, 24});
    h.run("destroy BusPlacer");
    Bus* bus = game().room.first<Bus>();
    ASSERT_NE(bus, nullptr);
    clickCell({22, 24});
    ASSERT_EQ(bus->selected, 1) << "a click on its cell selects the bus";
    h.leftClickScreen(kRouteEditorControl.centre);
    ASSERT_EQ(h.g().editable, 1);
    h.leftClickCellInView(kFirst);
    h.leftClickCellInView(kSecond);
    h.leftClickScreen(kRouteEditorControl.centre);
    ASSERT_EQ(h.g().editable, 0);
    ASSERT_EQ(bus->localstops, 2);
    EXPECT_EQ(bus->stop(1).y, gridCentre(kFirst).y);
    EXPECT_EQ(bus->stop(2).y, gridCentre(kSecond).y);

    // No houses stand by these stations, so the waiting passengers are put there by hand.
    struct Boarding {
        Cell at;
        double fare, passengers, ticks;
    };
    std::vector<Boarding> boardings;
    double money = h.g().money;
    for (int n = 0; n < 12000; ++n) {
        for (int r = 0; r < 2; ++r) row(r)[station_col::Waiting] = 10;
        h.step();
        if (h.g().money == money) continue;
        boardings.push_back({cellOfGrid(bus->position()), h.g().money - money, bus->passengers, bus->timedistance});
        money = h.g().money;
        EXPECT_EQ(bus->pathPosition(), 1);
        EXPECT_EQ(bus->x, pathPoint(cellOfGrid(bus->position())).x) << "it stands exactly on the stop point";
        EXPECT_EQ(bus->y, pathPoint(cellOfGrid(bus->position())).y);
    }
    ASSERT_GE(boardings.size(), 6u);
    double fares = 0;
    for (std::size_t k = 0; k < boardings.size(); ++k) {
        SCOPED_TRACE(k);
        const Boarding& b = boardings[k];
        EXPECT_EQ(b.at, k % 2 == 0 ? kFirst : kSecond) << "the lap: first stop, second stop, first again";
        EXPECT_EQ(b.passengers, 2) << "a model-1 bus at an A station takes two";
        EXPECT_GT(b.ticks, 0);
        EXPECT_EQ(b.fare, 200 * b.passengers * b.ticks);
        fares += b.fare;
    }
    EXPECT_EQ(bus->faremoney, fares);
}

}  // namespace
}  // namespace qv::test
