// Repairing a loaded game: a busy game made by clicks (stations of several levels, a bus on a route through
// them, a bus in a garage stand) is broken the way a save mixed from two moments or edited by hand leaves it;
// the repair must leave nothing for findInconsistencies to find and keep the right things. A game that already
// agrees comes out exactly as it went in.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/dump.h"
#include "buses/bus.h"
#include "buses/bus_selector.h"
#include "garage/garage.h"
#include "garage/garage_layout.h"
#include "persistence/save_repair.h"
#include "persistence/save_set.h"
#include "persistence/save_snapshot.h"
#include "stations/station_fixture.h"
#include "stations/station_menu.h"
#include "support/busy_town.h"

namespace qv::test {
namespace {

// Two roads joined in a T: stations of orientation A along the first, of B along the second.
constexpr Cell kUpDownStart{32, 10};
constexpr int kUpDownLength = 20;  // to (32, 29)
constexpr Cell kLeftRightStart{26, 30};
constexpr int kLeftRightLength = 15;  // to (40, 30)
constexpr Cell kLevel1A{32, 13}, kLevel4A{32, 18}, kPlainA{32, 23}, kLevel1B{28, 30}, kLevel2B{36, 30};
constexpr Cell kBusStart{32, 26};
const std::vector<Cell> kRoute{kLevel1A, kLevel4A, kPlainA, kLevel1B, kLevel2B};

Point centreOf(const ScreenRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class BusyGameTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        layStraight(kUpDownStart, 0, 1, kUpDownLength);
        layStraight(kLeftRightStart, 1, 0, kLeftRightLength);
        clickButton(kStationButton);
        for (Cell c : {kLevel1A, kLevel4A, kPlainA, kLevel1B, kLevel2B}) clickCentred(c);
        clickButton(kStationButton);
        upgrade(kLevel4A, 3);
        upgrade(kLevel2B, 1);
        roadBus = &placeBusOn(kBusStart);
        editRoute(*roadBus, kRoute);
        standBus = buyIntoStand(1);
        ASSERT_NE(standBus, nullptr);
        h.step(1500);
        ASSERT_EQ(house(kLevel4A), 14000);
        ASSERT_EQ(house(kLevel2B), 12001);
        ASSERT_EQ(roadBus->localstops, 5);
        ASSERT_NE(roadBus->position().x, gridCentre(kBusStart).x) << "the bus drives its route";
        for (const std::string& line : findInconsistencies(game())) ADD_FAILURE() << "the game as played: " << line;
    }

    // Puts the cell in the middle of the screen, away from every control, and clicks it.
    void centreOn(Cell c) {
        const Point p = cellCentre(c);
        game().view.x = p.x - kScreenWidth / 2;
        game().view.y = p.y - kScreenHeight / 2;
    }
    void clickCentred(Cell c) {
        centreOn(c);
        h.leftClickCell(c);
    }
    void layStraight(Cell from, int di, int dj, int length) {
        clickButton(kRoadButton);
        for (int k = 0; k < length; ++k) clickCentred({from.i + di * k, from.j + dj * k});
        clickButton(kRoadButton);
    }
    StationPanel& signOf(Cell c) {
        Station* s = stationOn(c);
        EXPECT_NE(s, nullptr);
        return *signOfRow(s->stationszam);
    }
    void rightClickSign(Cell c) {
        centreOn(c);
        h.pointerAtWorld(signOf(c).position());
        h.rightClick();
    }
    // Opens the station's panel, buys the upgrades one after another and closes it again.
    void upgrade(Cell c, int upgrades) {
        rightClickSign(c);
        h.step(static_cast<int>(StationPanel::kOpeningSteps));
        for (int k = 1; k <= upgrades; ++k) h.leftClickScreen(centreOf(kStationUpgradeButtons[static_cast<std::size_t>(k - 1)].button));
        rightClickSign(c);
        h.step(static_cast<int>(StationPanel::kClosingSteps));
    }
    void removeWithPanel(Cell c) {
        rightClickSign(c);
        h.step(static_cast<int>(StationPanel::kOpeningSteps));
        h.leftClickScreen(centreOf(kStationRemoveButton));
        h.step(static_cast<int>(StationPanel::kClosingSteps));
    }
    Bus& placeBusOn(Cell c) {
        centreOn(c);
        h.run("create BusPlacer");
        h.leftClickCell(c);
        h.run("destroy BusPlacer");
        return *all<Bus>().back();
    }
    // Selects the bus, picks the stations in the route editor, closes the editor and the bus's panel.
    void editRoute(Bus& bus, const std::vector<Cell>& stations) {
        clickCentred(cellOfGrid(bus.position()));
        ASSERT_EQ(bus.selected, 1);
        h.leftClickScreen(kRouteEditorControl.centre);
        for (Cell c : stations) clickCentred(c);
        h.leftClickScreen(kRouteEditorControl.centre);
        h.leftClickScreen(kCloseControl.centre);
        h.step(12);
    }
    // Buys a model-1 bus into the stand through the garage panel, then closes the panel.
    Bus* buyIntoStand(int stand) {
        const Point hall = cellCentre({20, 29});
        game().view.x = hall.x - kScreenWidth / 2;
        game().view.y = hall.y - kScreenHeight / 2;
        h.pointerAtWorld({hall.x, hall.y - 30});
        h.rightClick();
        h.step(30);
        Garage& garage = *game().room.first<Garage>();
        h.leftClickScreen(centreOf(garage::standArea(stand, garage::kStandsTopInRow)));
        EXPECT_TRUE(h.stepUntil(70, [&] { return garage.count == 0; }));
        h.leftClickScreen(centreOf(garage::shopEntryArea(1)));
        h.leftClickScreen(centreOf(garage::standArea(stand, garage::kStandsTopShop)));
        h.step(31);
        Bus* bought = garage.busInStand(game(), stand);
        h.leftClickScreen(garage::kCloseManaging);
        h.step(31);
        return bought;
    }

    // Runs the repair, noting what it said on stderr.
    std::string repair() {
        ::testing::internal::CaptureStderr();
        repairLoadedGame(game());
        return ::testing::internal::GetCapturedStderr();
    }

    Bus* roadBus = nullptr;
    Bus* standBus = nullptr;
};

TEST_F(BusyGameTest, AGameThatAgreesComesOutUnchanged) {
    const std::string before = dumpText(game());
    EXPECT_EQ(repair(), "");
    EXPECT_EQ(dumpText(game()), before);
}

// A bus the player sends home has the garage point as its one stop, where no station stands: that is no stop
// to take out.
TEST_F(BusyGameTest, ABusSentHomeKeepsItsWayToTheGarage) {
    ASSERT_TRUE(h.stepUntil(2000, [&] { return roadBus->pathPosition() == 1; })) << "it stands at a stop";
    clickCentred(cellOfGrid(roadBus->position()));
    ASSERT_EQ(roadBus->selected, 1);
    h.leftClickScreen(kReturnControl.centre);
    ASSERT_EQ(roadBus->stop(1).x, kGaragePoint.x);
    ASSERT_EQ(roadBus->localstops, 1);
    h.step(5);
    const std::string before = dumpText(game());
    EXPECT_EQ(repair(), "");
    EXPECT_TRUE(dumpText(game()) == before) << "the repair changed the game";
}

// Two saves of the same game with a station removed (a bus's route held it), one placed and one upgraded in
// between, mixed as a crash between two renames mixes them: the first files from the later save, the rest from
// the earlier. Every mix loads into a game that agrees, with the stations its objects file holds.
TEST_F(BusyGameTest, SavesMixedFromTwoMomentsLoadIntoAGameThatAgrees) {
    constexpr Cell kPlacedBetween{39, 30};
    const SaveTexts earlier = takeSave(game(), 1);
    removeWithPanel(kLevel1A);
    clickButton(kStationButton);
    clickCentred(kPlacedBetween);
    clickButton(kStationButton);
    upgrade(kPlainA, 1);
    ASSERT_EQ(stationOn(kLevel1A), nullptr);
    ASSERT_NE(stationOn(kPlacedBetween), nullptr);
    ASSERT_EQ(house(kPlainA), 12000);
    h.step(200);
    const SaveTexts later = takeSave(game(), 2);

    for (std::size_t fromLater = 0; fromLater <= kSaveFileCount; ++fromLater) {
        SCOPED_TRACE(std::to_string(fromLater) + " files from the later save");
        std::vector<std::pair<std::string, std::string>> files;
        for (std::size_t f = 0; f < kSaveFileCount; ++f)
            files.emplace_back(kSaveFileNames[f], (f < fromLater ? later : earlier).files[f]);
        ::testing::internal::CaptureStderr();
        Harness loaded(7, files);
        loaded.step(5);
        const std::string said = ::testing::internal::GetCapturedStderr();
        Game& g = loaded.game();
        for (const std::string& line : findInconsistencies(g)) ADD_FAILURE() << "still found: " << line;
        const bool laterObjects = fromLater > static_cast<std::size_t>(SaveFile::Objects);
        const auto standsOn = [&](Cell c) {
            return g.room.find<Station>([&](const Station& s) { return s.stationx == c.i - 1 && s.stationy == c.j - 1; });
        };
        EXPECT_EQ(standsOn(kLevel1A) != nullptr, !laterObjects);
        EXPECT_EQ(standsOn(kPlacedBetween) != nullptr, laterObjects);
        EXPECT_EQ(g.room.count<Station>(), 5);
        // The house grid, second to be written, says which level the upgraded station has.
        const bool laterHouses = fromLater > static_cast<std::size_t>(SaveFile::Terrain2);
        EXPECT_EQ(g.dshouse.read(kPlainA.i, kPlainA.j), laterHouses ? 12000 : 11000);
        if (fromLater == 0) {
            EXPECT_EQ(said.find("save repair:"), std::string::npos) << said;
        }
    }
}

// The busy town of thirty stations (every registry row taken), thirty buses on routes, lights and cracks, on a
// generated map with its houses and towns.
TEST(SaveRepairOfTheBusyTown, AFullTownThatAgreesComesOutUnchanged) {
    Harness h{busy::kSeed};
    h.step(busy::kGenerated);
    std::vector<Cell> sites;
    ASSERT_TRUE(busy::buildBusyTown(h.session()));
    ASSERT_TRUE(busy::placeStations(h.session(), sites));
    ASSERT_TRUE(busy::putFleetOnRoutes(h.session(), sites));
    for (const std::string& line : findInconsistencies(h.game())) ADD_FAILURE() << "the town as played: " << line;
    const std::string before = dumpText(h.game());
    ::testing::internal::CaptureStderr();
    repairLoadedGame(h.game());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(dumpText(h.game()), before);
}

// A stop taken out of a route moves the later stops up; `reached` (the stop last reached, the bus heading for
// the next) moves down with them, so that the bus goes on to the station it would have gone to.
struct RemovedStop {
    const char* name;
    Cell removed;
    double reached;
    double reachedAfter;
};
void PrintTo(const RemovedStop& s, std::ostream* out) { *out << s.name; }

class RemovedStopTest : public BusyGameTest, public ::testing::WithParamInterface<RemovedStop> {};

TEST_P(RemovedStopTest, KeepsTheBusGoingToTheSameStation) {
    const RemovedStop& c = GetParam();
    Bus& bus = *roadBus;
    bus.reached = c.reached;
    Station* station = stationOn(c.removed);
    ASSERT_NE(station, nullptr);
    game().room.remove(*signOfRow(station->stationszam));
    game().room.remove(*station);
    repair();
    EXPECT_EQ(bus.reached, c.reachedAfter);
    EXPECT_EQ(bus.localstops, 4);
    EXPECT_EQ(bus.stop(5).x, 0);
}

// The route is 1A, 4A, plain A, 1B, 2B.
INSTANTIATE_TEST_SUITE_P(
    Routes, RemovedStopTest,
    ::testing::Values(RemovedStop{"AStopAlreadyPassed", kLevel4A, 3, 2}, RemovedStop{"TheStopItHeadsFor", kLevel4A, 1, 0},
                      RemovedStop{"AStopStillAhead", kLevel1B, 1, 1}, RemovedStop{"TheFirstStopItHeadsFor", kLevel1A, 0, 0},
                      RemovedStop{"AtTheFuelPoint", kLevel4A, 100, 100}),
    [](const ::testing::TestParamInfo<RemovedStop>& info) { return std::string(info.param.name); });

// What a mixed or hand-edited save leaves, and what the repaired game must then hold.
class BrokenSaveTest;
struct BrokenSave {
    const char* name;
    std::function<void(BrokenSaveTest&)> breakIt;
    std::function<void(BrokenSaveTest&)> expectKept;
};
void PrintTo(const BrokenSave& s, std::ostream* out) { *out << s.name; }

class BrokenSaveTest : public BusyGameTest, public ::testing::WithParamInterface<BrokenSave> {
public:
    // The fixture's helpers, for the cases of the table.
    Game& theGame() { return game(); }
    Station* station(Cell c) { return stationOn(c); }
    StationPanel* sign(Cell c) { return signOn(c); }
    StationPanel* signOn(Cell c) {
        for (StationPanel* p : all<StationPanel>())
            if (p->x == cellCentre(c).x && p->y == cellCentre(c).y - StationPanel::kHeightAboveCell) return p;
        return nullptr;
    }
    std::array<double, kStationCols>& rowOf(double r) { return row(static_cast<int>(r)); }
    double houseAt(Cell c) { return house(c); }
    void remove(Instance& inst) { game().room.remove(inst); }
    void removePanel(Cell c) { removeWithPanel(c); }
    Bus& busOnRoad() { return *roadBus; }
    Bus& busInStand() { return *standBus; }
    // Row, cell, type and sign of a station that stands whole.
    void expectWhole(Cell c, double type) {
        SCOPED_TRACE(cellText(c));
        const Station* s = stationOn(c);
        ASSERT_NE(s, nullptr);
        const auto& r = rowOf(s->stationszam);
        EXPECT_EQ(r[station_col::Column], c.i - 1);
        EXPECT_EQ(r[station_col::Row], c.j - 1);
        EXPECT_EQ(r[station_col::Type], type);
        ASSERT_NE(signOn(c), nullptr);
        EXPECT_EQ(signOn(c)->sorszam, s->stationszam);
        EXPECT_EQ(signOn(c)->type, type);
    }
    // The cell holds no station and its row is free.
    void expectGone(Cell c, double row) {
        EXPECT_EQ(stationOn(c), nullptr);
        EXPECT_EQ(signOn(c), nullptr);
        EXPECT_EQ(houseAt(c), kRoadOccupied);
        for (double v : rowOf(row)) EXPECT_EQ(v, 0);
    }
    static std::string cellText(Cell c) { return std::to_string(c.i) + ", " + std::to_string(c.j); }
};

std::vector<Point> routeOf(const Bus& bus) {
    std::vector<Point> stops;
    for (int k = 1; k <= static_cast<int>(bus.localstops); ++k) stops.push_back(bus.stop(k));
    return stops;
}
std::vector<Point> stopsOn(const std::vector<Cell>& cells) {
    std::vector<Point> stops;
    for (Cell c : cells) stops.push_back(gridCentre(c));
    return stops;
}
bool samePoints(const std::vector<Point>& a, const std::vector<Point>& b) {
    return std::ranges::equal(a, b, [](Point p, Point q) { return p.x == q.x && p.y == q.y; });
}

TEST_P(BrokenSaveTest, RepairLeavesNothingToFindAndKeepsTheRightThings) {
    const BrokenSave& c = GetParam();
    c.breakIt(*this);
    ASSERT_FALSE(findInconsistencies(game()).empty()) << "the broken game should disagree with itself";
    EXPECT_NE(repair(), "");
    for (const std::string& line : findInconsistencies(game())) ADD_FAILURE() << "still found: " << line;
    c.expectKept(*this);
    // The repaired game plays on.
    h.step(600);
    EXPECT_TRUE(findInconsistencies(game()).empty());
}

const std::vector<BrokenSave> kBrokenSaves{
    {"StationObjectGoneItsBuildingRowAndSignKept",
     [](BrokenSaveTest& t) { t.remove(*t.station(kPlainA)); },
     [](BrokenSaveTest& t) {
         t.expectGone(kPlainA, 2);
         EXPECT_TRUE(samePoints(routeOf(t.busOnRoad()), stopsOn({kLevel1A, kLevel4A, kLevel1B, kLevel2B})));
     }},
    {"StationObjectKeptWhereTheNewerGridsHaveNoRoadLeft",
     [](BrokenSaveTest& t) {
         // Removed, and its road taken up, after the objects were saved.
         t.theGame().dsroad.write(kPlainA.i, kPlainA.j, kNoRoad);
         t.theGame().dshouse.write(kPlainA.i, kPlainA.j, kFreeLand);
     },
     [](BrokenSaveTest& t) {
         EXPECT_EQ(t.station(kPlainA), nullptr);
         EXPECT_EQ(t.sign(kPlainA), nullptr);
         EXPECT_EQ(t.houseAt(kPlainA), kFreeLand);
         for (double v : t.rowOf(2)) EXPECT_EQ(v, 0);
         EXPECT_TRUE(samePoints(routeOf(t.busOnRoad()), stopsOn({kLevel1A, kLevel4A, kLevel1B, kLevel2B})));
     }},
    {"BuildingAndRowWithoutObjectOrSign",
     [](BrokenSaveTest& t) {
         t.remove(*t.sign(kLevel4A));
         t.remove(*t.station(kLevel4A));
     },
     [](BrokenSaveTest& t) {
         t.expectGone(kLevel4A, 1);
         // The wings of the level-4 building go back to free land.
         EXPECT_EQ(t.houseAt({kLevel4A.i - 1, kLevel4A.j}), kFreeLand);
         EXPECT_EQ(t.houseAt({kLevel4A.i + 1, kLevel4A.j}), kFreeLand);
     }},
    {"RegistryFromAnOlderGame",
     [](BrokenSaveTest& t) {
         // An older registry: only the first station, and other waiting passengers on a row since reused.
         StationList older{};
         older[0] = {kLevel1A.i - 1.0, kLevel1A.j - 1.0, 1, 7, 40};
         older[1] = {5, 5, 1, 9, 50};
         older[7] = {8, 9, 3, 2, 20};
         t.theGame().stationlist = older;
     },
     [](BrokenSaveTest& t) {
         t.expectWhole(kLevel1A, 1);
         t.expectWhole(kLevel4A, 6);
         t.expectWhole(kPlainA, 1);
         t.expectWhole(kLevel1B, 1);
         t.expectWhole(kLevel2B, 3);
         // The row that still records its own station keeps its waiting passengers; a reused one starts afresh.
         EXPECT_EQ(t.rowOf(0)[station_col::Waiting], 7);
         EXPECT_EQ(t.rowOf(1)[station_col::Waiting], 0);
         EXPECT_EQ(t.rowOf(1)[station_col::Activity], Station::kFreshActivity);
         for (double v : t.rowOf(7)) EXPECT_EQ(v, 0);
     }},
    {"BusStopOnAStationRemovedInPlay",
     [](BrokenSaveTest& t) { t.removePanel(kLevel1B); },
     [](BrokenSaveTest& t) {
         EXPECT_TRUE(samePoints(routeOf(t.busOnRoad()), stopsOn({kLevel1A, kLevel4A, kPlainA, kLevel2B})));
         EXPECT_EQ(t.busOnRoad().stop(5).x, 0);
     }},
    {"StandMarkedTakenButEmptyAndOneWithItsBusMarkedFree",
     [](BrokenSaveTest& t) {
         t.theGame().g.empty3 = 2;
         t.theGame().g.empty1 = 0;
     },
     [](BrokenSaveTest& t) {
         EXPECT_EQ(t.theGame().g.empty3, 0);
         EXPECT_EQ(t.theGame().g.empty1, 2);
     }},
    {"TwoBusesInOneStand",
     [](BrokenSaveTest& t) {
         t.busOnRoad().follower.end();
         t.busOnRoad().x = standPoint(1).x;
         t.busOnRoad().y = standPoint(1).y;
     },
     [](BrokenSaveTest& t) {
         // The bus the garage shows, the first one made, stays; the other moves to the lowest free stand.
         EXPECT_EQ(t.busOnRoad().x, standPoint(1).x);
         EXPECT_EQ(t.busInStand().x, standPoint(2).x);
         EXPECT_EQ(t.theGame().g.empty2, 2);
     }},
    {"BusInAStandHeadingForTheGarage",
     [](BrokenSaveTest& t) {
         t.busInStand().parking = 1;
         t.busInStand().setGoal(kGaragePoint);
     },
     [](BrokenSaveTest& t) {
         EXPECT_EQ(t.busInStand().parking, 2);
         EXPECT_EQ(t.busInStand().x, standPoint(1).x);
     }},
    {"HouseGridFromOlderGameWithoutTheUpgradedBuilding",
     [](BrokenSaveTest& t) {
         t.theGame().dshouse.write(kLevel4A.i, kLevel4A.j, kRoadOccupied);
         t.theGame().dshouse.write(kLevel4A.i - 1, kLevel4A.j, kFreeLand);
         t.theGame().dshouse.write(kLevel4A.i + 1, kLevel4A.j, kFreeLand);
     },
     [](BrokenSaveTest& t) {
         t.expectWhole(kLevel4A, 6);
         EXPECT_EQ(t.houseAt(kLevel4A), 14000);
         EXPECT_EQ(t.houseAt({kLevel4A.i + 1, kLevel4A.j}), 14100);
     }},
    {"HouseGridNewerWithAnUpgradeTheObjectsMissed",
     [](BrokenSaveTest& t) { t.theGame().dshouse.write(kPlainA.i, kPlainA.j, 12000); },
     [](BrokenSaveTest& t) { t.expectWhole(kPlainA, 2); }},
    {"StationWithoutItsSign",
     [](BrokenSaveTest& t) { t.remove(*t.sign(kLevel2B)); },
     [](BrokenSaveTest& t) { t.expectWhole(kLevel2B, 3); }},
    {"SignMovedOffItsStation",
     [](BrokenSaveTest& t) { t.sign(kLevel1B)->x += 300; },
     [](BrokenSaveTest& t) { t.expectWhole(kLevel1B, 1); }},
    {"StationWithARowOutOfRange",
     [](BrokenSaveTest& t) { t.station(kLevel1A)->stationszam = 31; },
     [](BrokenSaveTest& t) {
         t.expectGone(kLevel1A, 0);
         EXPECT_EQ(t.theGame().g.stationlistnumber, 0);
     }},
    {"TwoStationsOnOneRow",
     [](BrokenSaveTest& t) {
         // A second station object naming the row of another, on a cell where no building stands.
         Station& copy = createStation(t.theGame(), {10, 10}, StationOrientation::A);
         copy.stationszam = t.station(kLevel1B)->stationszam;
     },
     [](BrokenSaveTest& t) {
         t.expectWhole(kLevel1B, 1);
         EXPECT_EQ(t.station({10, 10}), nullptr);
         EXPECT_EQ(t.houseAt({10, 10}), kFreeLand);
     }},
    {"NumbersNoGameWrites",
     [](BrokenSaveTest& t) {
         constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
         t.station(kPlainA)->stationx = kNaN;
         t.station(kLevel1B)->stationszam = 2.5;
         t.sign(kLevel2B)->type = kNaN;
         t.sign(kLevel2B)->x = 1e308;
         t.busOnRoad().setStop(5, {1e300, -1e300});
         t.theGame().stationlist[20] = {kNaN, 1e300, kNaN, -5, 7};
         t.theGame().g.empty4 = kNaN;
         t.theGame().g.stationcounter = kNaN;
     },
     [](BrokenSaveTest& t) {
         EXPECT_EQ(t.theGame().room.count<Station>(), 3);
         EXPECT_EQ(t.station(kLevel1B), nullptr);
         t.expectWhole(kLevel2B, 3);
         for (double v : t.rowOf(20)) EXPECT_EQ(v, 0);
         EXPECT_EQ(t.theGame().g.empty4, 0);
         EXPECT_EQ(t.theGame().g.stationcounter, 3);
         EXPECT_TRUE(samePoints(routeOf(t.busOnRoad()), stopsOn({kLevel1A, kLevel4A})));
     }},
    {"CountersBehindTheRegistry",
     [](BrokenSaveTest& t) {
         t.theGame().g.stationlistnumber = 2;
         t.theGame().g.stationcounter = 1;
     },
     [](BrokenSaveTest& t) {
         EXPECT_EQ(t.theGame().g.stationlistnumber, 5);
         EXPECT_EQ(t.theGame().g.stationcounter, 5);
     }},
};

INSTANTIATE_TEST_SUITE_P(MixedSaves, BrokenSaveTest, ::testing::ValuesIn(kBrokenSaves),
                         [](const ::testing::TestParamInfo<BrokenSave>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
