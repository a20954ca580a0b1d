// StationGhost: only a script makes one; it shows the orientation-B station image over its grid-space point.
#include <gtest/gtest.h>

#include "art/catalog.h"
#include "station_fixture.h"
#include "stations/station_ghost.h"

namespace qv::test {
namespace {

TEST_F(StationTest, AGhostFromAScriptShowsTheStationImageAndTakesNoRow) {
    EXPECT_EQ(game().room.count<StationGhost>(), 0) << "the game makes none itself";
    h.run("create StationGhost");
    StationGhost* ghost = game().room.first<StationGhost>();
    ASSERT_NE(ghost, nullptr);
    const Point at = gridCentre({20, 22});
    ghost->x = at.x;
    ghost->y = at.y;
    h.step();
    EXPECT_EQ(ghost->depth, 9999);
    const std::vector<DrawCommand> drawn = drawnImages(art::spr_st_01b);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, at.x - at.y + 3755);
    EXPECT_EQ(drawn[0].y, (at.x + at.y) / 2 - 45);
    EXPECT_EQ(game().stationlist, StationList{});
    h.run("destroy StationGhost");
    EXPECT_EQ(game().room.count<StationGhost>(), 0);
}

}  // namespace
}  // namespace qv::test
