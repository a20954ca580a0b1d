// Saving and loading as the game does them: the autosave, the Back key, hand-made save files read at the room's
// load step, the values a damaged file cannot be trusted with, and what the player sees when a save fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "art/catalog.h"
#include "buses/bus.h"
#include "persistence/save_codec.h"
#include "persistence/save_load.h"
#include "persistence/save_set.h"
#include "platform/ini.h"
#include "roads/crack.h"
#include "roads/traffic_light.h"
#include "stations/station.h"
#include "support/harness.h"
#include "world/game_state.h"
#include "world/town_label.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using Files = std::vector<std::pair<std::string, std::string>>;

// A missing file fails the test by EXPECT and yields an empty IniFile, as ASSERT cannot be used in
// a function that returns a value; reads that follow then give their defaults.
IniFile savedFile(const Harness& h, const char* name) {
    std::optional<IniFile> ini = IniFile::load(h.saveDir() / name);
    EXPECT_TRUE(ini) << name;
    return ini ? *ini : IniFile{};
}

// The default -12345 equals no figure the tests expect, so a key that is missing fails the
// comparison instead of passing by chance.
double saved(const Harness& h, const char* file, const char* key) { return savedFile(h, file).readNumber("Save", key, -12345); }

int sectionsNamed(const IniFile& ini, const std::string& prefix) {
    int n = 0;
    for (const IniFile::Section& s : ini.sections()) n += s.name.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

bool drawn(Game& game, SpriteId sprite) {
    for (const DrawCommand& d : game.draws.commands())
        if (d.kind == DrawKind::Image && d.sprite == sprite) return true;
    return false;
}

TEST(Autosave, TheFirstOneSixtyStepsInHoldsTheTownLabelsAndTheirCount) {
    Harness h(7);
    // Step 61 is one past the first autosave at step 60. finishWriting comes before the folder is
    // read, as in the other tests that look at what a save wrote.
    h.step(61);
    h.game().saves().finishWriting();
    const int labels = h.game().room.count<TownLabel>();
    // With no labels at all the comparisons below would hold as 0 == 0 and prove nothing.
    ASSERT_GT(labels, 0);
    const IniFile objects = savedFile(h, "Objects.ini");
    EXPECT_EQ(sectionsNamed(objects, "instance_"), labels);
    EXPECT_EQ(saved(h, "Save.ini", "savedinstances"), labels);
    EXPECT_EQ(saved(h, "Save.ini", "width"), kHomeView.x) << "the view's corner, not its size";
    EXPECT_EQ(saved(h, "Save.ini", "height"), kHomeView.y);
    for (const char* name : kSaveFileNames) EXPECT_EQ(saved(h, name, kSaveCounterKey), 1) << name;

    // From step 61 to 661 exactly one more save falls due, so the counter is 2 in each file. The
    // files must agree on it: the loader takes differing counters for the mark of two saves.
    h.step(600);
    h.game().saves().finishWriting();
    for (const char* name : kSaveFileNames) EXPECT_EQ(saved(h, name, kSaveCounterKey), 2) << name;
}

TEST(Autosave, EachFileHoldsItsKeysInTheOrderOfTheSaveFiles) {
    Harness h(7);
    h.step(61);
    h.game().saves().finishWriting();
    // Comparing whole lists catches a key that is missing, added or out of place. There are 9 + 8
    // + 10 + 21 = 48 keys: the named figures, timers 0 to 7, achi1 to achi10 and the rest, with
    // the counter last.
    std::vector<std::string> expected{"savedinstances", "money", "days", "gasoline", "diesel", "biofuel", "eco",
                                      "hydro", "daytime"};
    for (int t = 0; t < 8; ++t) expected.push_back("obj_nullazo_alarm" + std::to_string(t));
    for (int a = 1; a <= 10; ++a) expected.push_back("achi" + std::to_string(a));
    for (const char* key : {"sound", "daysetting", "tutorial", "helpy", "stationcounter", "stationlistnumber", "xxx",
                            "yyy", "stopcount", "passangers", "on", "empty1", "empty2", "empty3", "empty4", "empty5",
                            "empty6", "width", "height", kSaveFormatKey, kSaveCounterKey})
        expected.push_back(key);
    const IniFile globals = savedFile(h, "Save.ini");
    ASSERT_EQ(globals.sections().size(), 1u);
    EXPECT_EQ(globals.sections()[0].name, "Save");
    std::vector<std::string> keys;
    for (const IniFile::Entry& e : globals.sections()[0].entries) keys.push_back(e.key);
    EXPECT_EQ(keys, expected);

    const std::vector<std::pair<const char*, const char*>> oneValue{
        {"Terrain1.ini", "0"}, {"Terrain2.ini", "0"}, {"Array.ini", "data"}, {"Array2.ini", "data"}};
    for (const auto& [file, key] : oneValue) {
        const IniFile ini = savedFile(h, file);
        ASSERT_EQ(ini.sections().size(), 1u) << file;
        ASSERT_EQ(ini.sections()[0].entries.size(), 2u) << file;
        EXPECT_EQ(ini.sections()[0].entries[0].key, key) << file;
    }
    const IniFile objects = savedFile(h, "Objects.ini");
    const IniFile::Section& first = objects.sections().at(0);
    EXPECT_EQ(first.name, "instance_0");
    EXPECT_EQ(objects.sections().back().name, "Save") << "the counter comes last, so a file cut short lacks it";
    ASSERT_GE(first.entries.size(), 3u);
    EXPECT_EQ(first.entries[0].key, "name");
    EXPECT_EQ(first.entries[1].key, "x");
    EXPECT_EQ(first.entries[2].key, "y");
}

TEST(Autosave, NothingIsSavedBeforeTheLoadHasRun) {
    Harness h(7, Files{{"Save.ini", "[Save]\nmoney=777\n"}});
    // Pressing the key runs the step too, so the press is handled while money still has its
    // starting figure and the 777 lies unread on disk.
    h.key(key::Back);  // step 1, before the load of step 3
    h.game().saves().finishWriting();
    EXPECT_EQ(saved(h, "Save.ini", "money"), 777) << "the blank new game must not overwrite the save";
}

TEST(BackKey, SavesEachPressAndEndsNinetyStepsAfterTheLast) {
    Harness h(7);
    h.step(100);  // the autosave at 60 was the first save
    // The presses fall in steps 101 and 151, each taking one step itself. Were the end counted
    // from the first, it would come at 101 + 90 = 191; the second press moves it to 151 + 90 =
    // 241. The saves are the autosave, then one for each press, so the counter reads 3.
    h.key(key::Back);
    h.step(49);
    h.key(key::Back);
    const long secondPress = h.game().steps();
    h.game().saves().finishWriting();
    EXPECT_EQ(saved(h, "Save.ini", kSaveCounterKey), 3);
    h.stepUntil(200, [&] { return h.game().ended(); });
    EXPECT_EQ(h.game().steps(), secondPress + 90);
}

// The smallest object sections a hand-made save can hold.
std::string labelSection(int n, double name) {
    return "[instance_" + std::to_string(n) + "]\nname=obj_cityname00\nx=" + std::to_string(100 * n) +
           "\ny=50\nobj_cityname_depth=-5\nobj_cityname_imageindex=" + formatNumber(name) +
           "\nobj_cityname_szoveg=" + formatNumber(name) + "\n";
}

TEST(Load, ObjectsComeBackUpToTheFirstGapAndOnlyWhenTheSaveCountsThem) {
    // Section instance_2 is left out: reading stops there, so labels 0 and 1 come back and number
    // 3 does not, however complete it is.
    const std::string objects = labelSection(0, 3) + labelSection(1, 4) + labelSection(3, 5);
    struct Case {
        const char* savedinstances;
        int labels;
    };
    // A count of 1 still brings back two labels, so savedinstances only switches the loading of
    // objects on and sets no limit; 0 switches it off.
    for (const Case c : {Case{"0", 0}, Case{"1", 2}}) {
        SCOPED_TRACE(c.savedinstances);
        Harness h(7, Files{{"Save.ini", std::string("[Save]\nsavedinstances=") + c.savedinstances + "\n"},
                           {"Objects.ini", objects},
                           {"Terrain2.ini", "[Save]\n0=\n"}});
        h.step(4);
        EXPECT_EQ(h.game().room.count<TownLabel>(), c.labels);
    }
}

TEST(Load, MissingKeysReadAsZeroExceptWhereZeroWouldCorruptTheGame) {
    // The load runs in step 3, so four steps show the loaded figures. Here money, gasoline and the
    // four locked figures fall back to values of their own, while achi1, sound and on read as 0.
    Harness h(7, Files{{"Save.ini", "[Save]\ndays=4\ndaytime=1\n"}});
    h.step(4);
    const Globals& g = h.g();
    EXPECT_EQ(g.days, 4);
    EXPECT_EQ(g.money, 3000000) << "no money would end the company";
    EXPECT_EQ(g.gasoline, 10);
    for (double locked : {g.diesel, g.biofuel, g.eco, g.hydro}) EXPECT_EQ(locked, -1) << "0 would unlock it";
    EXPECT_EQ(g.achi1, 0);
    EXPECT_EQ(g.sound, 0) << "the old files' quirk: a save without the key plays silently";
    EXPECT_EQ(g.on, 0);
}

// A save whose day and night timers are all stopped (keys lost, or a hand edit) would stop the days for good; the
// cycle starts again from the loaded time as a change of the day setting starts it. A save with a timer running
// goes on from there.
TEST(Load, ADayAndNightCycleWithNoTimerRunningStartsAgainTenStepsLater) {
    struct Case {
        const char* what;
        std::string timers;
        double restartAfterLoad;  // steps left on timer 0 the step after the load, or 0 when it is not armed
    };
    // The 9 is the ten steps armed by the load in step 3, less the one that step 4 uses up. Both
    // -1 and 0 count as stopped, and a key left out does too; a single running timer, such as
    // number 5 with 3000 steps, is enough to leave the cycle alone.
    const std::vector<Case> cases{
        {"no timer keys", "", 9},
        {"every timer stopped", "obj_nullazo_alarm0=-1\nobj_nullazo_alarm3=0\nobj_nullazo_alarm7=-1\n", 9},
        {"the night timer running", "obj_nullazo_alarm5=3000\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(7, Files{{"Save.ini", "[Save]\ndays=4\ndaytime=1\n" + c.timers}});
        h.step(4);
        const GameState& state = *h.game().room.first<GameState>();
        EXPECT_EQ(std::max(state.timer(GameState::kRestartTimer), 0.0), c.restartAfterLoad);
        if (c.restartAfterLoad == 0) continue;
        h.step(200);
        EXPECT_EQ(h.g().daytime, 0) << "the morning after the loaded night";
        // Runs on into the next night, which shows that the cycle keeps turning after its restart;
        // days has then gone up from the loaded 4 to 5.
        h.stepUntil(8000, [&] { return h.g().daytime == 1; });
        EXPECT_EQ(h.g().days, 5);
    }
}

TEST(Load, MoneyThatIsNoNumberKeepsTheNewGamesAndARichCompanyKeepsItsOwn) {
    struct Case {
        const char* saved;
        double loaded;
    };
    // 2500000000 is above 2147483647, the largest signed 32-bit integer, and must come through
    // whole; 1e300 is finite but is capped at 1e15, and text that is no number gives the starting
    // money instead of 0.
    for (const Case c : {Case{"lots", 3000000}, Case{"2500000000", 2.5e9}, Case{"1e300", 1e15}}) {
        SCOPED_TRACE(c.saved);
        Harness h(7, Files{{"Save.ini", std::string("[Save]\nmoney=") + c.saved + "\n"}});
        h.step(4);
        EXPECT_EQ(h.g().money, c.loaded);
    }
}

TEST(Load, AStationTakesItsOwnSavedRowAndABusLeavesTheRouteEditorClosed) {
    // With cells 75 units wide, 562.5 / 75 = 7.5 and 862.5 / 75 = 11.5, the middle of cell 7,11,
    // where the road piece is put below; stationx and stationy are one less, 6 and 10. The bus is
    // saved with editable=1 to show that the load sets it back to 0.
    const std::string objects =
        "[instance_0]\nname=obj_st_01a\nx=562.5\ny=862.5\nobj_st_01a_stationszam=7\nobj_st_01a_stationx=6\n"
        "obj_st_01a_stationy=10\n"
        "[instance_1]\nname=obj_bus_01\nx=1000\ny=1000\nobj_bus_01_type=1\nobj_bus_01_editable=1\n";
    CellGrid roads;
    roads.write(7, 11, 10);  // a straight piece along up and down under the station
    Harness h(7, Files{{"Save.ini", "[Save]\nsavedinstances=2\nstationlistnumber=30\n"},
                       {"Objects.ini", objects},
                       {"Terrain1.ini", "[Save]\n0=" + encodeGrid(roads) + "\n"}});
    h.step(4);
    const Station* station = h.game().room.first<Station>();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->stationszam, 7);
    // The save has no Array.ini, so the 6 in row 7 can only come from the station, which must have
    // had its saved number 7 and position before it wrote the row.
    EXPECT_EQ(h.game().stationlist[7][0], 6) << "the station's creation wrote its own row";
    EXPECT_EQ(h.game().stationlist[0][2], 0) << "and no other";
    ASSERT_NE(h.game().room.first<Bus>(), nullptr);
    EXPECT_EQ(h.game().room.first<Bus>()->editable, 0);
}

// Hand-broken files: each loads with one line on stderr naming what was wrong, and the game plays on.
TEST(Load, DamagedValuesAreSkippedOrClampedWithOneLineEach) {
    const std::string light = "[instance_0]\nname=obj_traffic_light_01\nx=900\ny=900\n";
    struct Case {
        const char* what;
        Files files;
        const char* said;
    };
    const std::vector<Case> cases{
        {"a grid of the wrong size", {{"Terrain1.ini", "[Save]\n0=[2,2,[0,0,0,0]]\n"}}, "Terrain1.ini"},
        {"a grid of junk", {{"Terrain2.ini", "[Save]\n0=\x01\x02garbage\n"}}, "Terrain2.ini"},
        {"money that is no number", {{"Save.ini", "[Save]\nmoney=lots\n"}}, "money"},
        {"a huge frame", {{"Save.ini", "[Save]\nsavedinstances=1\n"}, {"Objects.ini", light + "obj_trafficlight_irany=1e300\n"}}, "irany"},
        {"an image that names none", {{"Save.ini", "[Save]\nsavedinstances=1\n"}, {"Objects.ini", light + "obj_trafficlight_sprite_index=99999\n"}}, "names no image"},
        {"an object far off the world", {{"Save.ini", "[Save]\nsavedinstances=1\n"}, {"Objects.ini", "[instance_0]\nname=obj_repedes\nx=1e12\ny=5\n"}}, "far off"},
        {"a registry of the wrong shape", {{"Array.ini", "[Save]\ndata=[[1,2,3]]\n"}}, "Array.ini"},
        {"binary junk with a NUL", {{"Save.ini", std::string("[Save]\nmoney=5\n\0\xff\xfe", 16)}}, "Save.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        Harness h(7, c.files);
        // 100 steps reach past the autosave at step 60, so what was skipped or clamped also goes
        // through a save without ending the game.
        h.step(100);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_FALSE(h.game().ended());
    }
}

TEST(Load, AFileOfMoreObjectsThanAnyGameHoldsStopsAtTheLimit) {
    std::string objects;
    // Five objects more than the limit: the first 20000 are made and kept and the rest are
    // dropped, without the file as a whole being refused.
    for (int n = 0; n < 20005; ++n)
        objects += "[instance_" + std::to_string(n) + "]\nname=obj_repedes\nx=900\ny=900\n";
    testing::internal::CaptureStderr();
    Harness h(7, Files{{"Save.ini", "[Save]\nsavedinstances=20005\n"}, {"Objects.ini", objects}});
    h.step(4);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("more than 20000 objects"), std::string::npos) << said.substr(0, 300);
    EXPECT_EQ(h.game().room.count<Crack>(), 20000);
}

// A game never has more than 30 buses or 30 stations: a file with thousands makes 30 of each, and the rest, like
// objects far off the world, are told in one line a kind instead of one line each.
TEST(Load, BusesAndStationsBeyondThirtyAndObjectsFarOffAreSkippedInOneLineEach) {
    std::string objects;
    int n = 0;
    // Numbers the sections without a gap by way of n, since reading stops at the first number that
    // is missing.
    const auto add = [&](const std::string& name, double x) {
        objects += "[instance_" + std::to_string(n++) + "]\nname=" + name + "\nx=" + formatNumber(x) + "\ny=900\n";
    };
    // Of 5000 buses 30 are kept and 4970 skipped. The 45 stations come in two kinds that share one
    // limit, which leaves 45 - 30 = 15 over. The last 40 cracks come after 5545 other objects and
    // still load, so reaching the limit for one kind does not stop the reading.
    for (int k = 0; k < 5000; ++k) add("obj_bus_01", 1000);
    for (int k = 0; k < 45; ++k) add(k % 2 ? "obj_st_01a" : "obj_st_01b", 75.0 * k);
    for (int k = 0; k < 500; ++k) add("obj_repedes", 1e12);
    for (int k = 0; k < 40; ++k) add("obj_repedes", 900);
    testing::internal::CaptureStderr();
    Harness h(7, Files{{"Save.ini", "[Save]\nsavedinstances=1\n"}, {"Objects.ini", objects}});
    h.step(4);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.game().room.count<Bus>(), 30);
    EXPECT_LE(h.game().room.count<Station>(), 30);
    EXPECT_EQ(h.game().room.count<Crack>(), 40) << "other kinds keep the object limit";
    const auto lines = [&](const std::string& text) {
        int found = 0;
        for (std::size_t at = said.find(text); at != std::string::npos; at = said.find(text, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(lines("4970 buses and 15 stations more are skipped"), 1) << said.substr(0, 2000);
    EXPECT_EQ(lines("500 objects lie far off the world"), 1) << said.substr(0, 2000);
    // The words "far off" occur once in the whole output, in the line that sums up the 500, so
    // none of them got a line of its own.
    EXPECT_EQ(lines("far off"), 1);
}

// A view far off the board would open on empty ground until the first drag; it opens at the nearest place
// on the board instead, and a view a game can have opens where it was.
TEST(Load, TheViewOpensOnTheBoard) {
    struct Case {
        const char* width;
        const char* height;
        Point view;
    };
    // width and height hold the view's top left corner, so its farthest place is the world's size
    // less the screen's.
    const double right = kWorldWidth - kScreenWidth;
    const double bottom = kWorldHeight - kScreenHeight;
    // Each axis is clamped by itself: -90000 becomes 0 while the 1561 beside it stays.
    for (const Case& c : {Case{"2924", "1561", {2924, 1561}}, Case{"-90000", "1561", {0, 1561}},
                          Case{"1e8", "-1e8", {right, 0}}, Case{"500", "99999", {500, bottom}}}) {
        SCOPED_TRACE(std::string(c.width) + " " + c.height);
        Harness h(7, Files{{"Save.ini", std::string("[Save]\nwidth=") + c.width + "\nheight=" + c.height + "\n"}});
        h.step(4);
        EXPECT_EQ(h.game().view.x, c.view.x);
        EXPECT_EQ(h.game().view.y, c.view.y);
    }
}

// A file without a counter says nothing of which save it came from, so it is no sign of two saves; beside files
// that carry one it was cut short, and is set aside as such.
TEST(Load, AFileWithoutACounterIsNoSecondSave) {
    testing::internal::CaptureStderr();
    // Two files agree on counter 6 and Array2.ini has none; the game takes over the 6, and
    // Array2.ini is renamed with .damaged added.
    Harness h(7, Files{{"Save.ini", "[Save]\nmoney=5\nsavecounter=6\n"},
                       {"Terrain1.ini", "[Save]\n0=\nsavecounter=6\n"},
                       {"Array2.ini", "[Save]\ndata=\n"}});
    h.step(4);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("two saves"), std::string::npos) << said;
    EXPECT_NE(said.find("Array2.ini: it has no save counter"), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(h.saveDir() / "Array2.ini.damaged"));
    EXPECT_EQ(h.game().room.first<SaveLoad>()->saveCounter, 6);
}

TEST(Load, ASaveThatCannotBeUsedAtAllIsMovedAsideAndANewGameStarts) {
    // The length is given because the bytes hold a NUL, at which a string made from the literal
    // alone would end after four characters.
    const std::string junk("\x7f\x45\x4c\x46\x00\x01\x02", 7);
    Harness h(7, Files{{"Save.ini", junk}, {"Objects.ini", junk}});
    testing::internal::CaptureStderr();
    h.step(4);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(h.saveDir() / "Save.ini.damaged"));
    EXPECT_TRUE(fs::exists(h.saveDir() / "Objects.ini.damaged"));
    EXPECT_EQ(h.g().money, 3000000);
    EXPECT_TRUE(drawn(h.game(), art::spr_savedamaged));
    h.step(60);
    h.game().saves().finishWriting();
    EXPECT_TRUE(fs::exists(h.saveDir() / "Save.ini")) << "the new game saves as usual";
    EXPECT_TRUE(fs::exists(h.saveDir() / "Save.ini.damaged")) << "and the damaged files stay";
}

TEST(Load, TemporaryFilesOfASaveCutShortAreSweptAndNothingElse) {
    // Swept are names made of a save file, a number and .tmp, as with 4242 and 77; "mine" is no
    // number, and notes.tmp has no save file's name in front.
    Harness h(7, Files{{"Save.ini.4242.tmp", "[Save]\nmoney=1\n"},
                       {"Objects.ini.77.tmp", ""},
                       {"Save.ini.mine.tmp", "kept"},
                       {"notes.tmp", "kept"}});
    h.step(4);
    EXPECT_FALSE(fs::exists(h.saveDir() / "Save.ini.4242.tmp"));
    EXPECT_FALSE(fs::exists(h.saveDir() / "Objects.ini.77.tmp"));
    EXPECT_TRUE(fs::exists(h.saveDir() / "Save.ini.mine.tmp")) << "not a name a save writes";
    EXPECT_TRUE(fs::exists(h.saveDir() / "notes.tmp"));
    EXPECT_EQ(h.g().money, 3000000) << "a temporary file is never read";
}

TEST(Save, AFailedSaveKeepsTheOldFilesAndSaysSoOnce) {
    Harness h(7);
    h.step(61);
    h.game().saves().finishWriting();
    fs::remove(h.saveDir() / "Save.ini");
    // A directory in the file's place makes a rename over it fail whatever the user's rights, root
    // included.
    fs::create_directory(h.saveDir() / "Save.ini");  // the next saves fail at this file
    testing::internal::CaptureStderr();
    h.step(600);
    h.game().saves().finishWriting();
    // The failure is shown by a later step: once finishWriting has waited for the result, one more
    // step draws the message.
    h.step(1);
    EXPECT_TRUE(drawn(h.game(), art::spr_savefailed));
    h.step(600);
    h.game().saves().finishWriting();
    h.step(1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Save.ini"), std::string::npos) << said;
    // Equal first and last positions mean a single mention. They would also be equal if nothing
    // was found, which the check before rules out.
    EXPECT_EQ(said.find("Save.ini"), said.rfind("Save.ini")) << "one line for a run of failures: " << said;
    EXPECT_FALSE(fs::exists(h.saveDir() / "Objects.ini.tmp"));
    EXPECT_FALSE(h.game().ended());
}

}  // namespace
}  // namespace qv::test
