// A saved company whose files were damaged or lost one by one: what each loss may cost and what it must not.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "buses/bus.h"
#include "persistence/save_codec.h"
#include "persistence/save_set.h"
#include "platform/ini.h"
#include "roads/crack.h"
#include "stations/station.h"
#include "support/busy_town.h"
#include "support/harness.h"
#include "support/ini_text.h"
#include "world/station_registry.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using Files = std::vector<std::pair<std::string, std::string>>;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string& fileText(Files& files, const std::string& name) {
    for (auto& file : files)
        if (file.first == name) return file.second;
    ADD_FAILURE() << name;
    return files.front().second;
}

// The busy company's save files, played and saved once for the whole suite.
class DamagedSaveTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Harness played(busy::kSeed);
        ASSERT_TRUE(busy::buildBusyCompany(played.session()));
        played.game().saves().saveNow(played.game());
        played.game().saves().finishWriting();
        saved_ = new Files;
        for (const char* name : kSaveFileNames) saved_->push_back({name, readFile(played.saveDir() / name)});
    }
    static void TearDownTestSuite() {
        delete saved_;
        saved_ = nullptr;
    }
    // The saved files with one replaced (or dropped, for none).
    static Files savedWith(const std::string& name, const std::optional<std::string>& content) {
        Files files;
        for (const auto& file : *saved_)
            if (file.first != name) files.push_back(file);
        if (content) files.push_back({name, *content});
        return files;
    }
    static Files* saved_;
};
Files* DamagedSaveTest::saved_ = nullptr;

// Without a count of the objects the loader reads every section up to the first gap, so the stations and the
// fleet survive; what Save.ini held (money, fuel) takes the new-game values.
TEST_F(DamagedSaveTest, ASaveIniLostOrUnreadableStillBringsBackEveryStationAndBus) {
    struct Case {
        const char* what;
        std::optional<std::string> saveIni;  // none: the file is missing
        bool folder = false;                 // a folder stands at Save.ini
    };
    const std::vector<Case> cases{
        {"missing", std::nullopt},
        {"empty", ""},
        {"cut short before the count", "[Sa"},
        {"a folder", std::nullopt, true},
        {"a count that is no number", "[Save]\nsavedinstances=lots\n"},
        {"a negative count", "[Save]\nsavedinstances=-3\n"},
        {"a count that is no whole number", "[Save]\nsavedinstances=2.5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(busy::kSeed, savedWith("Save.ini", c.saveIni));
        if (c.folder) fs::create_directory(h.saveDir() / "Save.ini");
        testing::internal::CaptureStderr();
        h.step(4);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(h.game().room.count<Station>(), busy::kStations);
        EXPECT_EQ(h.game().room.count<Bus>(), busy::kBuses);
        EXPECT_EQ(h.g().money, 3000000);
        EXPECT_NE(said.find("read up to the first gap"), std::string::npos) << said;
        h.step(60);
        h.game().saves().finishWriting();
        const std::optional<IniFile> objects = IniFile::load(h.saveDir() / "Objects.ini");
        ASSERT_TRUE(objects);
        EXPECT_TRUE(objects->hasSection("instance_" + std::to_string(busy::kStations + busy::kBuses)))
            << "the first autosave keeps them";
    }
}

TEST_F(DamagedSaveTest, AStoredCountOfNoObjectsStillLoadsNone) {
    Harness h(busy::kSeed, savedWith("Save.ini", "[Save]\nsavedinstances=0\n"));
    h.step(4);
    EXPECT_EQ(h.game().room.count<Station>(), 0);
    EXPECT_EQ(h.game().room.count<Bus>(), 0);
}

// What stands at a save file's path in place of the saved file.
enum class Stand { Text, Folder, Pipe, LinkLoop };

struct Damage {
    const char* what;
    const char* file;
    Stand stand;
    std::function<std::string(const std::string&)> text;  // the damaged text from the saved one, for Stand::Text
};

std::string cutShort(const std::string& saved) { return saved.substr(0, saved.size() / 2); }

// Whatever is wrong with one file, the load takes what it can, sets the file aside under a name the next
// autosave does not write, says so in one line and loads the rest; the autosave then writes a whole file beside
// the damaged one.
TEST_F(DamagedSaveTest, AnUnusableFileIsSetAsideBeforeTheFirstAutosaveAndTheRestLoads) {
    std::vector<Damage> cases{
        {"a road grid of the wrong size", "Terrain1.ini", Stand::Text,
         [](const std::string&) { return "[Save]\n0=[[2,2],[0,0,0,0]]\nsavecounter=4\n"; }},
        {"a folder at the globals", "Save.ini", Stand::Folder, nullptr},
        {"a link that loops", "Objects.ini", Stand::LinkLoop, nullptr},
    };
    for (const char* name : kSaveFileNames) {
        cases.push_back({"cut short", name, Stand::Text, cutShort});
        cases.push_back({"a named pipe", name, Stand::Pipe, nullptr});
    }
    for (const Damage& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.what);
        const std::string file = c.file;
        const std::string damaged = c.text ? c.text(fileText(*saved_, file)) : std::string();
        Harness h(busy::kSeed, savedWith(file, c.stand == Stand::Text ? std::optional(damaged) : std::nullopt));
        const fs::path at = h.saveDir() / file;
        if (c.stand == Stand::Folder) fs::create_directory(at);
        if (c.stand == Stand::Pipe) {
            ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
        }
        if (c.stand == Stand::LinkLoop) fs::create_symlink(file, at);
        testing::internal::CaptureStderr();
        h.step(4);
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string line = "cannot use " + at.string();
        EXPECT_NE(said.find(line), std::string::npos) << said;
        EXPECT_EQ(said.find(line), said.rfind(line)) << "one line: " << said;
        const fs::path aside = h.saveDir() / (file + ".damaged");
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        if (c.stand == Stand::Text) {
            EXPECT_EQ(readFile(aside), damaged);
        }
        if (file != "Objects.ini") {
            EXPECT_EQ(h.game().room.count<Bus>(), busy::kBuses) << "the rest loads";
        }

        h.step(60);
        h.game().saves().finishWriting();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at))) << "the autosave writes a whole file";
        const std::optional<IniFile> fresh = IniFile::load(at);
        ASSERT_TRUE(fresh);
        EXPECT_TRUE(fresh->find("Save", kSaveCounterKey));
        if (c.stand == Stand::Text) {
            EXPECT_EQ(readFile(aside), damaged) << "beside the damaged one, not over it";
        }
    }
}

// A save file the player keeps elsewhere and links into the folder is read through its link, and left where it is.
TEST_F(DamagedSaveTest, ASaveFileThePlayerLinkedInLoadsThroughTheLink) {
    const TempDir elsewhere;
    Files files = savedWith("Save.ini", std::nullopt);
    std::string globals = fileText(*saved_, "Save.ini");
    std::ofstream(elsewhere.path() / "my-company.ini") << globals;
    Harness h(busy::kSeed, files);
    fs::create_symlink(elsewhere.path() / "my-company.ini", h.saveDir() / "Save.ini");
    testing::internal::CaptureStderr();
    h.step(4);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("cannot use"), std::string::npos) << said;
    EXPECT_EQ(h.g().money, IniFile::parse(globals, "Save.ini").readNumber("Save", "money", -1));
    EXPECT_TRUE(fs::is_symlink(h.saveDir() / "Save.ini"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(h.saveDir() / "Save.ini.damaged")));
}

// A save's text with one value set: in the registry's row 0, in the first bus's section, or in Save.ini.
struct HandEdit {
    const char* what;
    std::function<void(Files&)> edit;
    std::function<double(Game&)> loaded;
    double expected;
    const char* said;
};

void setRegistry(Files& files, std::size_t column, double value) {
    std::string& text = fileText(files, "Array.ini");
    const IniFile ini = IniFile::parse(text, "Array.ini");
    StationList list = *decodeStationList(*ini.find("Save", "data")).value;
    list[0][column] = value;
    text = withValue(text, "Save", "data", encodeStationList(list));
}

// Sets a key of the first saved object of the class saved under the name.
void setFirstOf(Files& files, const char* saveName, const std::string& key, double value) {
    std::string& text = fileText(files, "Objects.ini");
    const IniFile ini = IniFile::parse(text, "Objects.ini");
    for (const IniFile::Section& s : ini.sections()) {
        const std::string* name = ini.find(s.name, "name");
        if (name && *name == saveName) {
            text = withValue(text, s.name, key, value);
            break;
        }
    }
}

void setFirstBus(Files& files, const std::string& key, double value) { setFirstOf(files, Bus::kSaveName, key, value); }

Bus& firstBus(Game& game) { return *game.room.first<Bus>(); }

// Values no play can produce: a count is rounded down and clamped, any other value takes its creation value,
// each with one line; the rest of the company loads as saved.
TEST_F(DamagedSaveTest, ValuesNoPlayGivesAreBroughtIntoRangeWithOneLineEach) {
    using station_col::Activity;
    using station_col::Waiting;
    const auto registry = [](std::size_t column, double value) {
        return [=](Files& f) { setRegistry(f, column, value); };
    };
    const auto bus = [](const char* key, double value) { return [=](Files& f) { setFirstBus(f, key, value); }; };
    const auto row0 = [](std::size_t column) { return [=](Game& g) { return g.stationlist[0][column]; }; };
    const std::vector<HandEdit> cases{
        {"waiting below zero", registry(Waiting, -5), row0(Waiting), 0, "waiting -5"},
        {"fractional waiting", registry(Waiting, 3.5), row0(Waiting), 3, "waiting 3.5"},
        {"activity above 50", registry(Activity, 500), row0(Activity), 50, "activity 500"},
        {"fractional activity", registry(Activity, 20.7), row0(Activity), 20, "activity 20.7"},
        {"negative activity", registry(Activity, -2), row0(Activity), 0, "activity -2"},
        {"too many stops", bus("obj_bus_01_localstops", 12), [](Game& g) { return firstBus(g).localstops; }, 8,
         "localstops 12"},
        {"fewer than no stops", bus("obj_bus_01_localstops", -1), [](Game& g) { return firstBus(g).localstops; }, 0,
         "localstops -1"},
        {"a stop reached beyond the route", bus("obj_bus_01_reached", 55),
         [](Game& g) { return firstBus(g).reached; }, 0, "reached 55"},
        {"a parking state that is none", bus("obj_bus_01_parking", 7), [](Game& g) { return firstBus(g).parking; },
         0, "parking 7"},
        {"passengers below zero", bus("obj_bus_01_passengers", -5),
         [](Game& g) { return firstBus(g).passengers; }, 0, "passengers -5"},
        {"fractional passengers", bus("obj_bus_01_passengers", 2.25),
         [](Game& g) { return firstBus(g).passengers; }, 2, "passengers 2.25"},
        {"a crack above the road layer", [](Files& f) { setFirstOf(f, Crack::kSaveName, "obj_repedes_depth", -40); },
         [](Game& g) { return g.room.first<Crack>()->depth; }, Crack::kDepth, "depth -40"},
        {"fractional money",
         [](Files& f) {
             std::string& text = fileText(f, "Save.ini");
             text = withValue(text, "Save", "money", 3000000.2);
         },
         [](Game& g) { return g.g.money; }, 3000000, "money 3000000.2"},
    };
    for (const HandEdit& c : cases) {
        SCOPED_TRACE(c.what);
        Files files = *saved_;
        c.edit(files);
        testing::internal::CaptureStderr();
        Harness h(busy::kSeed, files);
        h.step(4);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.loaded(h.game()), c.expected);
        const std::size_t at = said.find(c.said);
        EXPECT_NE(at, std::string::npos) << said;
        EXPECT_EQ(at, said.rfind(c.said)) << "one line: " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(h.game().room.count<Bus>(), busy::kBuses);
    }
}

// A bus that had reached a stop no route has stood for ever; mended, it takes up its route again.
TEST_F(DamagedSaveTest, ABusThatReachedAStopBeyondItsRouteDrivesOn) {
    Files files = *saved_;
    setFirstBus(files, "obj_bus_01_reached", 55);
    Harness h(busy::kSeed, files);
    h.step(4);
    const Bus& bus = firstBus(h.game());
    EXPECT_TRUE(h.stepUntil(6000, [&] { return bus.reached >= 1 && bus.reached <= kRouteStops - 1; }))
        << "reached " << bus.reached;
}

}  // namespace
}  // namespace qv::test
