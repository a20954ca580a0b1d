// The BusPlacer and the script lines that put it on the map and take it off, and the bus as the dump shows it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/dump.h"
#include "art/catalog.h"
#include "buses/bus_placer.h"
#include "bus_fixture.h"

namespace qv::test {
namespace {

class PlacerTest : public BusTest {};

int buses(Harness& h) { return h.game().room.count<Bus>(); }

// Only a release over plain road makes a bus, a model-1 bus in the middle of the cell's grid-space square.
TEST_F(PlacerTest, ABusPlacerPutsABusOnEveryReleaseOverRoad) {
    layRoadAlong({{25, 25}, {26, 25}});
    h.run("create BusPlacer");
    h.leftClickCell({24, 25});
    EXPECT_EQ(buses(h), 0) << "free land takes no bus";
    testing::internal::CaptureStderr();
    h.leftClickCell({25, 25});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "created\n");
    h.leftClickCell({26, 25});
    ASSERT_EQ(buses(h), 2);
    Bus& bus = *h.game().room.first<Bus>();
    EXPECT_EQ(bus.position().x, 75 * 25 + 37.5);
    EXPECT_EQ(bus.position().y, 75 * 25 + 37.5);
    EXPECT_EQ(bus.type, 1);
    EXPECT_EQ(bus.startx, bus.position().x);

    h.run("destroy BusPlacer");
    h.leftClickCell({25, 25});
    EXPECT_EQ(buses(h), 2) << "without a placer a click makes no bus";
    EXPECT_EQ(h.game().room.count<BusPlacer>(), 0);
}

// A new bus: the defaults of its record, the model-1 look and speed, and its first timers.
TEST_F(PlacerTest, ANewBusStartsFromItsCreationValues) {
    layRoadAlong({{25, 25}});
    h.run("create BusPlacer");
    h.pointerAtWorld(h.cellCentre({25, 25}));
    h.press(Button::Left);
    h.release(Button::Left);
    Bus& bus = *h.game().room.first<Bus>();
    EXPECT_EQ(bus.timer(Bus::RouteTick), 30);
    EXPECT_EQ(bus.timer(Bus::PathRequest), 60);
    EXPECT_EQ(bus.timer(Bus::Upkeep), 60);
    EXPECT_EQ(bus.timer(Bus::ClearBroken), 1);
    EXPECT_EQ(bus.timer(Bus::NoWayTest), -1);
    EXPECT_EQ(bus.gaslevel, 250);
    EXPECT_EQ(bus.error, 30);
    EXPECT_EQ(bus.value, 750000) << "set in the step it was made in";
    EXPECT_EQ(bus.sprite, art::spr_bus_01);
    EXPECT_EQ(bus.pathSpeed(), 0.8);

    // A model-8 bus shows its own image from its next step and climbs to its top speed.
    bus.type = 8;
    h.g().daytime = 1;
    h.step();
    EXPECT_EQ(bus.sprite, art::spr_bus_08_n);
    EXPECT_EQ(bus.value, 3250000);
}

// The dump shows every field of the record under its own name and what the platform keeps for the bus.
TEST_F(PlacerTest, TheDumpNamesEveryFieldOfABus) {
    layRoadAlong({{25, 25}});
    Bus& bus = placeBus({25, 25});
    const Json dump = dumpInstance(bus);
    std::vector<std::string> names{"noway",     "angle1",       "angle2",     "angle3",      "consump",
                                   "model",     "repedesnel",   "villog",     "service1",    "parking",
                                   "type",      "error",        "timedistance", "age",       "value",
                                   "path",      "nx",           "ny",         "l",           "startx",
                                   "starty",    "xgoaltank",    "ygoaltank",  "xgoalservice", "ygoalservice",
                                   "servicesent", "xx",         "yy",         "selected",    "editable",
                                   "localstops", "brakedown",   "broken",     "reached",     "reached2",
                                   "moving",    "stopped",      "jam",        "distance",    "passengers",
                                   "faremoney", "gaslevel",     "heading",    "path_speed",  "path_position",
                                   "image",     "image_index",  "shape",      "tint"};
    for (const char* slot : {"000", "1", "2", "3", "4", "5", "6", "7", "8"}) {
        names.push_back(std::string("xgoal") + slot);
        names.push_back(std::string("ygoal") + slot);
    }
    for (const std::string& name : names) EXPECT_TRUE(dump["fields"].contains(name)) << name;
    EXPECT_EQ(dump["fields"]["image"], "spr_bus_01");
    EXPECT_EQ(dump["timers"].size(), 12u);
    EXPECT_EQ(dump["x"], 75 * 25 + 37.5);
}

TEST(CreateScriptLines, NeedAClassTheGameKnows) {
    EXPECT_FALSE(parseScript("create\n").errors.empty());
    EXPECT_FALSE(parseScript("destroy A B\n").errors.empty());
    const ParsedScript ok = parseScript("create BusPlacer\ndestroy BusPlacer\n");
    ASSERT_TRUE(ok.errors.empty());
    EXPECT_EQ(formatCommand(ok.commands[0]), "create BusPlacer");
    EXPECT_EQ(formatCommand(ok.commands[1]), "destroy BusPlacer");

    Harness h;
    testing::internal::CaptureStderr();
    EXPECT_THROW(h.run("step 1\ncreate Bus\n"), std::invalid_argument) << "a bus is no diagnostic tool";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("BusPlacer"), std::string::npos);

    // The headless runner stops at that line and names it.
    TempDir dir;
    const auto script = dir.path() / "s.txt";
    std::ofstream(script) << "step 2\ncreate ManualCrackPlacer\ncreate Nonsense\nstep 1\n";
    const auto err = dir.path() / "err.txt";
    const std::string command = std::string(QV_BINARY) + " --headless --save-dir " + dir.path().string() +
                                " --script " + script.string() + " 2> " + err.string();
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2);
    std::stringstream said;
    said << std::ifstream(err).rdbuf();
    EXPECT_NE(said.str().find("s.txt:3: no class named Nonsense"), std::string::npos) << said.str();
}

}  // namespace
}  // namespace qv::test
