// The numbers saves give images never move: a save of today's form, committed with the tests, loads with every
// image it names, and each saved number stands for the same image as when saves first wrote it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "art/catalog.h"
#include "buses/bus.h"
#include "persistence/saved_images.h"
#include "persistence/save_set.h"
#include "platform/ini.h"
#include "roads/crack.h"
#include "roads/traffic_light.h"
#include "support/harness.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

const fs::path kCommittedSave = fs::path(__FILE__).parent_path() / "saves" / "night_company";

std::string imageName(SpriteId sprite) { return art::kSprites[static_cast<std::size_t>(sprite)].name; }

std::vector<std::pair<std::string, std::string>> committedFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* name : kSaveFileNames) {
        std::ifstream in(kCommittedSave / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({name, text.str()});
    }
    return files;
}

TEST(SavedImages, ASaveOfTodaysFormLoadsWithTheImagesItNamed) {
    testing::internal::CaptureStderr();
    Harness h(7, committedFiles());
    h.step(4);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("names no image"), std::string::npos) << said;
    ASSERT_EQ(h.game().room.count<Bus>(), 4);
    h.game().room.each<Bus>([](Bus& b) { EXPECT_EQ(imageName(b.sprite), "spr_bus_01_n") << "a model-1 bus at night"; });
    ASSERT_EQ(h.game().room.count<TrafficLight>(), 1);
    EXPECT_EQ(imageName(h.game().room.first<TrafficLight>()->sprite), "spr_traffic_lights_05");
    ASSERT_EQ(h.game().room.count<Crack>(), 1);
    EXPECT_EQ(imageName(h.game().room.first<Crack>()->sprite), "spr_repedes");
}

// Each number of the table, as saves have written it, and every image a saved object can show has one.
TEST(SavedImages, EachNumberStandsForTheImageSavesFirstWroteItFor) {
    std::vector<std::pair<double, std::string>> table{{122, "spr_repedes"}};
    for (int v = 1; v <= 5; ++v) table.push_back({122.0 + v, "spr_traffic_lights_0" + std::to_string(v)});
    for (int m = 1; m <= 8; ++m) {
        table.push_back({142.0 + m, "spr_bus_0" + std::to_string(m)});
        table.push_back({150.0 + m, "spr_bus_0" + std::to_string(m) + "_n"});
    }
    for (const auto& [number, name] : table) {
        SCOPED_TRACE(name);
        const std::optional<SpriteId> sprite = imageOfSavedNumber(number);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(imageName(*sprite), name);
        EXPECT_EQ(savedImageNumber(*sprite), number);
    }
    for (int m = 1; m <= 8; ++m)
        for (const bool night : {false, true}) EXPECT_TRUE(savedImageNumber(art::busSprite(m, night))) << m;
    for (const TrafficLightVariant& v : kTrafficLightVariants) EXPECT_TRUE(savedImageNumber(v.lamps));
    for (const double none : {-1.0, 0.0, 121.0, 128.0, 142.0, 159.0, 143.5, 1e9})
        EXPECT_FALSE(imageOfSavedNumber(none)) << none;
}

// What the load read is what the next save writes: the numbers do not drift through a load.
TEST(SavedImages, TheNextSaveWritesTheNumbersItRead) {
    Harness h(7, committedFiles());
    h.step(61);
    h.game().saves().finishWriting();
    const std::optional<IniFile> objects = IniFile::load(h.saveDir() / "Objects.ini");
    ASSERT_TRUE(objects);
    std::vector<std::string> numbers;
    for (const IniFile::Section& s : objects->sections())
        for (const IniFile::Entry& e : s.entries)
            if (e.key.ends_with("sprite_index")) numbers.push_back(e.key + "=" + e.value);
    std::ranges::sort(numbers);
    std::vector<std::string> expected(4, "obj_bus_01_sprite_index=151");
    expected.push_back("obj_repedes_sprite_index=122");
    expected.push_back("obj_trafficlight_sprite_index=127");
    EXPECT_EQ(numbers, expected);
}

}  // namespace
}  // namespace qv::test
