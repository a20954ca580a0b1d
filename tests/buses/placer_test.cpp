// The BusPlacer and the script lines that put it on the map and take it off, and the bus as the dump shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/dump.h"
#include "art/catalog.h"
#include "buses/bus_placer.h"
#include "bus_fixture.h"
#include "world/side_buttons.h"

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

std::string readAll(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::string clickLines(const std::string& space, Point p) {
    return "pointer 0 " + space + " " + std::to_string(p.x) + " " + std::to_string(p.y) +
           "\npress 0 left\nstep 1\nrelease 0 left\nstep 1\n";
}

// The whole way a script puts a bus down: road by clicks on free land of the seed's map, the placer created,
// a click on the road, the placer destroyed; the bus then leaves for its (unset) route and shows in the dump.
TEST(CreateScriptLines, PutABusOnTheMapInAHeadlessRun) {
    TempDir dir;
    std::string script = "step 32\n" + clickLines("screen", kRoadButton.centre);
    for (int i = 24; i <= 28; ++i) script += clickLines("world", cellCentre({i, 27}));
    script += clickLines("screen", kRoadButton.centre) + "create BusPlacer\n" +
              clickLines("world", cellCentre({24, 27})) + "destroy BusPlacer\n" +
              clickLines("world", cellCentre({25, 27})) + "step 200\ndump " + (dir.path() / "d.json").string() + "\n";
    std::ofstream(dir.path() / "s.txt") << script;
    const std::string command = std::string(QV_BINARY) + " --headless --seed 1 --save-dir " + dir.path().string() +
                                " --script " + (dir.path() / "s.txt").string() + " 2> " +
                                (dir.path() / "err.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << readAll(dir.path() / "err.txt");
    EXPECT_EQ(readAll(dir.path() / "err.txt"), "created\n") << "one bus, and the click after the placer went makes none";
    const Json dump = Json::parse(readAll(dir.path() / "d.json"));
    std::vector<Json> buses;
    for (const Json& inst : dump["instances"])
        if (inst["class"] == "Bus") buses.push_back(inst);
    ASSERT_EQ(buses.size(), 1u);
    EXPECT_EQ(buses[0]["x"], 75 * 24 + 37.5);
    EXPECT_EQ(buses[0]["fields"]["type"], 1);
    EXPECT_EQ(buses[0]["fields"]["path"], 1) << "its first request, for an unset stop, failed";
    EXPECT_EQ(buses[0]["fields"]["image"], "spr_bus_01");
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
