// A saved company whose files were damaged or lost one by one: what each loss may cost and what it must not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "buses/bus.h"
#include "persistence/save_set.h"
#include "platform/ini.h"
#include "stations/station.h"
#include "support/busy_town.h"
#include "support/harness.h"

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

}  // namespace
}  // namespace qv::test
