// Saved objects: each saved class's fields, taken through its field list and set back into a new object made
// from the table of saved classes, give the same object; the save keys come in the save file's order.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/dump.h"
#include "art/catalog.h"
#include "persistence/saved_classes.h"
#include "persistence/saved_images.h"
#include "persistence/saved_object.h"
#include "platform/fields.h"
#include "roads/camera.h"
#include "roads/map_tools_fixture.h"
#include "world/game_state.h"

namespace qv::test {
namespace {

// Gives every saved entry a value of its own, so a key read into the wrong field or left unread shows.
class Scramble final : public FieldVisitor {
public:
    explicit Scramble(Instance& inst) : inst_(inst) {}
    void number(FieldName name, double& value) override {
        if (name.save) value = 100.25 + next();
    }
    void text(FieldName name, std::string& value) override {
        if (name.save) value = "text " + std::to_string(next());
    }
    // One of the images saves have numbers for (the sixteen bus looks), other than the one it was made with.
    void image(FieldName name, SpriteId& value) override {
        if (name.save) value = *imageOfSavedNumber(143 + (next() * 7 + 3) % 16);
    }
    void timer(const char*, int timer) override { inst_.setTimer(timer, 200 + next()); }
    void shown(const char*, double) override {}

private:
    int next() { return ++count_; }
    Instance& inst_;
    int count_ = 0;
};

// The original and its restored copy stand in the room together as two instances, so the id is
// left out of the comparison. The parameter is a copy, and the caller's dump stays whole.
Json withoutId(Json instance) {
    instance.erase("id");
    return instance;
}

// An object written into its save section as a save writes it, and read back as a load reads it.
struct WrittenObject {
    IniFile ini;
    // The section name instance_0 matches the index 0 that written() passes to
    // writeObjectSection().
    std::string name() const { return ini.readText("instance_0", "name", ""); }
    Point position() const { return {ini.readNumber("instance_0", "x", 0), ini.readNumber("instance_0", "y", 0)}; }
    SavedSection section() const { return {ini, "test", "instance_0"}; }
    // The class's own keys, after "name", "x" and "y".
    std::vector<std::string> keys() const {
        std::vector<std::string> found;
        // Entries come in file order, so comparing the returned list checks the order of the keys
        // as well as their names.
        for (const IniFile::Entry& e : ini.sections().at(0).entries)
            if (e.key != "name" && e.key != "x" && e.key != "y") found.push_back(e.key);
        return found;
    }
};

// Gives nullopt when writeObjectSection() refuses, as it does for an object that has no section of
// its own. Otherwise the text is parsed again, so what the tests see has gone through the written
// form.
std::optional<WrittenObject> written(const Instance& inst) {
    IniWriter out;
    if (!writeObjectSection(inst, 0, out)) return std::nullopt;
    return WrittenObject{IniFile::parse(out.take(), "test")};
}

// The keys an instance's field list writes, wherever they go.
std::vector<std::string> fieldKeys(const Instance& inst) {
    IniWriter out;
    // The heading is needed so that the entries have a section to be read back under; its name is
    // not looked at. Calling writeSavedFields() directly also reaches fields of objects that
    // writeObjectSection() refuses, such as GameState.
    out.section("fields");
    writeSavedFields(inst, out);
    const IniFile ini = IniFile::parse(out.take(), "test");
    std::vector<std::string> keys;
    for (const IniFile::Entry& e : ini.sections().at(0).entries) keys.push_back(e.key);
    return keys;
}

class SavedObjectsTest : public MapToolsTest {
protected:
    Game& game() { return h.game(); }
    int instances() {
        int n = 0;
        game().room.eachInstance([&](const Instance&) { ++n; });
        return n;
    }
};

TEST_F(SavedObjectsTest, EverySavedClassComesBackAsTheSameObject) {
    for (const SavedClass& saved : savedClasses()) {
        SCOPED_TRACE(saved.saveName);
        Instance& original = saved.create(game(), 1234.5, 678.25);
        EXPECT_STREQ(original.saveName(), saved.saveName);
        const Json created = withoutId(dumpInstance(original));
        Scramble scramble(original);
        original.fields(scramble);
        ASSERT_NE(withoutId(dumpInstance(original)), created) << "the saved fields show in the dump";

        const std::optional<WrittenObject> capture = written(original);
        ASSERT_TRUE(capture);
        EXPECT_EQ(capture->name(), saved.saveName);
        Instance* restored = restoreObject(game(), capture->name(), capture->position(), capture->section());
        ASSERT_NE(restored, nullptr);
        EXPECT_NE(restored, &original);
        EXPECT_EQ(withoutId(dumpInstance(*restored)), withoutId(dumpInstance(original)));
    }
}

TEST_F(SavedObjectsTest, SaveKeysComeInTheSaveFilesOrder) {
    const std::vector<std::string> lightKeys{
        "obj_trafficlight_depth",      "obj_trafficlight_sprite_index", "obj_trafficlight_image_index",
        "obj_trafficlight_image_speed", "obj_trafficlight_irany",       "obj_trafficlight_forgalom",
        "obj_trafficlight_alarm0",      "obj_trafficlight_alarm1"};
    const std::vector<std::string> crackKeys{"obj_repedes_depth", "obj_repedes_sprite_index",
                                             "obj_repedes_image_index", "obj_repedes_image_speed"};
    const std::vector<std::string> labelKeys{"obj_cityname_depth", "obj_cityname_imageindex", "obj_cityname_szoveg"};
    const std::vector<std::string> stationKeys{"obj_st_01a_depth",    "obj_st_01a_ottabusz", "obj_st_01a_stationszam",
                                               "obj_st_01a_stationx", "obj_st_01a_stationy", "obj_st_01a_alarm0"};
    const std::vector<std::string> signKeys{"obj_sorszam_depth", "obj_sorszam", "obj_type"};
    std::vector<std::string> busKeys{"obj_bus_01_depth", "obj_bus_01_sprite_index", "obj_bus_01_image_index",
                                     "obj_bus_01_image_speed", "obj_bus_01_startx", "obj_bus_01_starty"};
    // Nine slots with two axes each give 18 keys, x before y: xgoal000, ygoal000, xgoal1, ygoal1
    // and so on to ygoal8. With the 6 keys above and the 31 below, a bus has 55.
    for (const char* slot : {"000", "1", "2", "3", "4", "5", "6", "7", "8"})
        for (const char* axis : {"x", "y"}) busKeys.push_back(std::string("obj_bus_01_") + axis + "goal" + slot);
    for (const char* field : {"xx", "yy", "editable", "localstops", "brakedown", "broken", "reached", "reached2",
                              "servicesent", "moving", "stopped", "jam", "distance", "passengers", "faremoney",
                              "gaslevel", "service1", "parking", "type", "age", "timedistance", "error", "alarm0",
                              "alarm1", "alarm2", "alarm3", "alarm10", "alarm11", "path", "path_speed",
                              "path_position"})
        busKeys.push_back(std::string("obj_bus_01_") + field);
    // Pointers let the five lights share one list and the two stations another.
    const std::pair<const char*, const std::vector<std::string>*> expected[] = {
        {"obj_cityname00", &labelKeys},       {"obj_traffic_light_01", &lightKeys}, {"obj_traffic_light_02", &lightKeys},
        {"obj_traffic_light_03", &lightKeys}, {"obj_traffic_light_04", &lightKeys}, {"obj_traffic_light_05", &lightKeys},
        {"obj_repedes", &crackKeys},          {"obj_bus_01", &busKeys},
        {"obj_st_01a", &stationKeys},         {"obj_st_01b", &stationKeys},         {"obj_table_01", &signKeys}};
    // The equal count, together with the lookup of each name below, makes a newly added saved
    // class fail here until its keys are listed.
    ASSERT_EQ(std::size(expected), savedClasses().size()) << "every saved class states its keys here";
    for (const auto& [name, keys] : expected) {
        const SavedClass* saved = savedClassNamed(name);
        ASSERT_NE(saved, nullptr) << name;
        const std::optional<WrittenObject> capture = written(saved->create(game(), 500, 500));
        ASSERT_TRUE(capture) << name;
        EXPECT_EQ(capture->keys(), *keys) << name;
    }
}

// GameState is no object section of its own: its cycle timers go with the globals, its quit timer nowhere.
TEST_F(SavedObjectsTest, GameStateSavesItsCycleTimersOnly) {
    GameState* state = game().room.first<GameState>();
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(written(*state));
    std::vector<std::string> cycle;
    // The names run from obj_nullazo_alarm0 to obj_nullazo_alarm7. The comparison is of whole
    // lists, so a key for the quit timer would fail it.
    for (int n = 0; n < 8; ++n) cycle.push_back("obj_nullazo_alarm" + std::to_string(n));
    EXPECT_EQ(fieldKeys(*state), cycle);
    EXPECT_FALSE(written(*game().room.first<Camera>())) << "the camera is not saved";
}

// A light back from a save keeps its phase, lamp frame and timers, but holds its creation zone until its next
// phase switch, when it goes on exactly as the light it was saved from.
TEST_F(SavedObjectsTest, ALoadedLightKeepsItsBeatAndHoldsTheCellUntilItsSwitch) {
    layTee();
    placeLight(kMid);
    h.step(700);  // back in phase 1, its lamp settled on frame 2
    TrafficLight* light = lightOn(kMid);
    ASSERT_NE(light, nullptr);
    ASSERT_EQ(light->forgalom, 1);
    ASSERT_EQ(light->irany, 2);
    const WrittenObject saved = *written(*light);
    game().room.remove(*light);
    h.step();

    auto* loaded = dynamic_cast<TrafficLight*>(restoreObject(game(), saved.name(), saved.position(), saved.section()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->variant(), 1);
    EXPECT_EQ(loaded->forgalom, 1);
    EXPECT_EQ(loaded->irany, 2);
    EXPECT_EQ(loaded->mask(), art::spr_cell);
    const double untilSwitch = loaded->timer(TrafficLight::kPhaseTimer);
    ASSERT_GT(untilSwitch, 1);
    h.step(static_cast<int>(untilSwitch));
    EXPECT_EQ(loaded->forgalom, 2);
    EXPECT_EQ(loaded->mask(), art::spr_traffic_stop_01);
}

TEST_F(SavedObjectsTest, MissingKeysReadAsZeroAndBadNamesOrImagesAreRefused) {
    const int before = instances();
    const IniFile empty;
    // The name is one digit away from the known obj_cityname00, so a lookup by a shared beginning
    // would show.
    EXPECT_EQ(restoreObject(game(), "obj_cityname01", {500, 500}, {empty, "test", "instance_0"}), nullptr);
    EXPECT_EQ(instances(), before) << "an unknown name creates nothing";

    // Only two keys are present and both are bad: an index beyond the sprite table and a word for
    // a number. The light's other keys are missing.
    const IniFile damaged = IniFile::parse(
        "[instance_0]\nobj_trafficlight_sprite_index=1000000\nobj_trafficlight_irany=three\n", "test");
    testing::internal::CaptureStderr();
    Instance* light = restoreObject(game(), "obj_traffic_light_05", gridCentre(kMid), {damaged, "test", "instance_0"});
    const std::string messages = testing::internal::GetCapturedStderr();
    ASSERT_NE(light, nullptr);
    EXPECT_NE(messages.find("obj_trafficlight_sprite_index"), std::string::npos) << messages;
    EXPECT_EQ(light->sprite, art::spr_traffic_lights_05) << "the creation image stays";
    // The cast rests on the name passed above, which belongs to a TrafficLight.
    auto& l = static_cast<TrafficLight&>(*light);
    EXPECT_EQ(l.irany, 0) << "a text where a number belongs reads as a missing key";
    // A newly placed light has forgalom 1 and depth -108, so the zeros show that missing keys
    // overwrite the creation values instead of leaving them.
    EXPECT_EQ(l.forgalom, 0);
    EXPECT_EQ(l.depth, 0);
    EXPECT_EQ(l.timer(TrafficLight::kLampTimer), 0) << "a missing timer is cancelled";
}

// The dump shows the list's entries by their dump names; depth and timers have their own places.
TEST_F(SavedObjectsTest, TheDumpShowsTheListByItsDumpNames) {
    layTee();
    placeLight(kMid);
    const Json light = dumpInstance(*lightOn(kMid));
    const Json expected = {{"variant", 1}, {"image", "spr_traffic_lights_01"}, {"image_index", 0}, {"image_speed", 0},
                           {"irany", 0},   {"forgalom", 1},                    {"zone", "spr_cell"}};
    // The whole object is compared, so an entry added to the list or renamed in the dump fails
    // here, as would a depth or timer shown among the fields.
    EXPECT_EQ(light["fields"], expected);
    EXPECT_EQ(light["depth"], -108);
}

}  // namespace
}  // namespace qv::test
