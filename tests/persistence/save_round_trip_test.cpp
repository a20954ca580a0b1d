// A whole company saved and loaded again: a busy game played by clicks (streets, lights, cracks, stations of
// several levels, a fleet on routes, a bus in a garage stand, fuels bought, achievements won) is saved by the
// game, loaded into a fresh game, and saved again; every saved value comes back, except where a bus that was
// partway along its path stands, since the load puts it on a new path at the saved fraction.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "buses/bus.h"
#include "garage/garage_layout.h"
#include "persistence/game_loader.h"
#include "persistence/save_folder_load.h"
#include "persistence/save_snapshot.h"
#include "stations/station_panel.h"
#include "stations/station_upgrade.h"
#include "support/busy_town.h"
#include "support/harness.h"

namespace qv::test {
namespace {

Point centreOf(const HitArea& area) {
    if (const auto* c = std::get_if<Circle>(&area)) return c->centre;
    const auto& r = std::get<ScreenRect>(area);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string rightClickAtWorld(Point p) {
    return "pointer 0 world " + std::to_string(p.x) + " " + std::to_string(p.y) +
           "\npress 0 right\nstep 1\nrelease 0 right\nstep 1\n";
}

// Opens the sign's panel and presses the upgrade button of the station's level, as a player does.
void upgradeByClicks(Session& s, const StationPanel& sign, int toLevel) {
    for (int k = 1; k < toLevel; ++k) {
        busy::play(s, rightClickAtWorld(sign.position()) + "step " +
                          std::to_string(static_cast<int>(StationPanel::kOpeningSteps)) + "\n" +
                          busy::clickScreen(centreOf(kStationUpgradeButtons[static_cast<std::size_t>(k - 1)].button)) +
                          rightClickAtWorld(sign.position()) + "step " +
                          std::to_string(static_cast<int>(StationPanel::kClosingSteps)) + "\n");
    }
}

// Buys a model-1 bus into the stand from the garage's row of stands, and closes the panel again.
void buyIntoStand(Session& s, int stand) {
    const Point hall = cellCentre({20, 29});
    busy::play(s, rightClickAtWorld({hall.x, hall.y - 30}) + "step 30\n" +
                      busy::clickScreen(centreOf(garage::standArea(stand, garage::kStandsTopInRow))) + "step 70\n" +
                      busy::clickScreen(centreOf(garage::shopEntryArea(1))) +
                      busy::clickScreen(centreOf(garage::standArea(stand, garage::kStandsTopShop))) + "step 31\n" +
                      rightClickAtWorld({hall.x, hall.y - 30}) + "step 30\n");
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A bus partway along its path is put on a new one at the saved fraction, so where it stands may change; the
// name of the path it follows is only kept, never read, and names the new path after the load.
bool movesOnLoad(const std::string& section, const IniFile& saved, const std::string& key) {
    if (key == "obj_bus_01_path") return true;
    if (key != "x" && key != "y") return false;
    const std::string* name = saved.find(section, "name");
    const double position = saved.readNumber(section, "obj_bus_01_path_position", 0);
    return name && *name == Bus::kSaveName && position > 0 && position < 1;
}

// Every key of every section of the saved file holds the same value in the file saved after the load.
void expectSameFile(SaveFile f, const std::string& savedText, const std::string& againText) {
    SCOPED_TRACE(saveFileName(f));
    const IniFile saved = IniFile::parse(savedText, "saved");
    const IniFile again = IniFile::parse(againText, "again");
    int compared = 0;
    for (const IniFile::Section& s : saved.sections()) {
        const std::string& section = s.name;
        for (const auto& [key, value] : s.entries) {
            const std::string* other = again.find(section, key);
            ASSERT_NE(other, nullptr) << "[" << section << "] " << key << " is not saved again";
            if (!movesOnLoad(section, saved, key)) {
                EXPECT_EQ(*other, value) << "[" << section << "] " << key;
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
    EXPECT_EQ(againText.size() > 0, savedText.size() > 0);
}

TEST(SaveRoundTrip, ABusyCompanyLoadsBackWithEverySavedField) {
    Harness played(busy::kSeed);
    Session& s = played.session();
    Game& game = played.game();
    s.step(busy::kGenerated);
    // The garage first, while the view still shows it as a new game does.
    const Point garage = cellCentre({23, 28});
    game.view.x = garage.x - kScreenWidth / 2;
    game.view.y = garage.y - kScreenHeight / 2;
    buyIntoStand(s, 1);
    ASSERT_EQ(game.g.empty1, 2) << "a bus stands in the first stand";
    game.view.x = kHomeView.x;
    game.view.y = kHomeView.y;
    std::vector<Cell> sites;
    ASSERT_TRUE(busy::buildBusyTown(s));
    ASSERT_TRUE(busy::placeStations(s, sites));
    std::vector<StationPanel*> signs;
    game.room.each<StationPanel>([&](StationPanel& p) { signs.push_back(&p); });
    game.g.money = 50'000'000;
    upgradeByClicks(s, *signs[0], 2);
    upgradeByClicks(s, *signs[3], 3);
    ASSERT_EQ(stationLevelOfType(signs[0]->type), 2);
    ASSERT_EQ(stationLevelOfType(signs[3]->type), 3);
    ASSERT_TRUE(busy::putFleetOnRoutes(s, sites));
    game.g.diesel = 25;
    game.g.biofuel = 0;
    game.g.achi1 = 2;
    game.g.achi5 = 1;
    s.step(5000, Session::Frames::None);

    int partway = 0;
    game.room.each<Bus>([&](Bus& b) { partway += b.pathPosition() > 0 && b.pathPosition() < 1 ? 1 : 0; });
    EXPECT_GT(partway, 0) << "the save catches buses partway along their paths";
    game.saves().saveNow(game);
    game.saves().finishWriting();

    SaveTexts saved;
    for (std::size_t k = 0; k < kSaveFileCount; ++k) saved.files[k] = readFile(played.saveDir() / kSaveFileNames[k]);

    // A fresh game, loaded at the point its room's load step would load it.
    Harness loaded(busy::kSeed);
    loaded.step(3);
    loadGame(loaded.game(), readSaveFolder(played.saveDir()));
    const double counter = IniFile::parse(saved[SaveFile::Save], "saved").readNumber("Save", kSaveCounterKey, 0);
    const SaveTexts again = takeSave(loaded.game(), counter);
    for (std::size_t k = 0; k < kSaveFileCount; ++k)
        expectSameFile(static_cast<SaveFile>(k), saved.files[k], again.files[k]);
    EXPECT_EQ(loaded.game().view.x, game.view.x);
    EXPECT_EQ(loaded.game().view.y, game.view.y);
}

}  // namespace
}  // namespace qv::test
