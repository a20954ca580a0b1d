#include "persistence/game_loader.h"

#include <cmath>
#include <iostream>
#include <string>

#include "buses/bus.h"
#include "roads/camera.h"
#include "persistence/finance_sl.h"
#include "persistence/save_codec.h"
#include "persistence/save_repair.h"
#include "persistence/save_repair_audit.h"
#include "persistence/saved_globals.h"
#include "persistence/saved_object.h"
#include "stations/station.h"
#include "stations/station_row.h"
#include "world/day_night.h"
#include "world/game.h"
#include "world/game_state.h"
#include "world/world_tiles.h"

namespace qv {

namespace {

constexpr const char* kSection = "Save";

// Money may grow past what other values reach, but not without bound.
constexpr double kLargestMoney = 1e15;
// Objects this far off the world cannot be a game's; they are skipped.
constexpr double kFarthestPosition = 3 * kWorldWidth;
// A full game holds a few hundred objects; a file with more than this many is no game's, and making them all
// would only eat memory.
constexpr long kMostSavedObjects = 20000;

void warn(const std::string& file, const std::string& what) { std::cerr << "quintavel: " << file << ": " << what << "\n"; }

// The stored object count, when it is one: a whole number of at least 0.
std::optional<double> objectCount(const SavedSection& source) {
    const std::optional<double> count = source.present(kObjectCount.key);
    if (!count || *count < 0 || *count != std::floor(*count)) return std::nullopt;
    return count;
}

// Gives whether "Save.ini" said how many objects its save holds.
bool loadGlobals(Game& game, const IniFile& ini) {
    const SavedSection source(ini, saveFileName(SaveFile::Save), kSection);
    Globals& g = game.g;
    const auto read = [&](const GlobalEntry& s) {
        const double largest = s.value == &Globals::money ? kLargestMoney : SavedSection::kLargestValue;
        std::optional<double> value = source.present(s.key, largest);
        // Money is whole in play; a fraction (a hand edit) would never go away.
        if (value && s.value == &Globals::money && *value != std::floor(*value)) {
            warn(source.file(), "money " + formatNumber(*value) + " is no whole amount; read as " +
                                    formatNumber(std::floor(*value)));
            value = std::floor(*value);
        }
        if (value) g.*s.value = *value;
        else if (s.missing == WhenMissing::Zero) g.*s.value = 0;
    };
    if (source.number(kSaveFormatKey) > kSaveFormat)
        warn(source.file(), "saved by a newer game (save format " + formatNumber(source.number(kSaveFormatKey)) +
                                "); what this game knows of it is loaded");
    const std::optional<double> count = objectCount(source);
    g.savedinstances = count.value_or(0);
    forEachSavedGlobal(SavedAt::BeforeTimers, read);
    // 0 cancels a timer, so the day and night cycle goes on exactly where it stood.
    if (GameState* state = game.room.first<GameState>()) {
        restoreFields(*state, source);
        restartStoppedCycle(*state);
    }
    forEachSavedGlobal(SavedAt::AfterTimers, read);
    game.view.x = g.viewwidth;
    game.view.y = g.viewheight;
    // A view off the board would show empty ground until the player first drags it.
    clampViewToWorld(game.view);
    if (game.view.x != g.viewwidth || game.view.y != g.viewheight) {
        const bool offTheWorld = !(g.viewwidth >= 0 && g.viewwidth <= kWorldWidth && g.viewheight >= 0 &&
                                   g.viewheight <= kWorldHeight);
        if (offTheWorld)
            warn(saveFileName(SaveFile::Save), "the view at " + pointText({g.viewwidth, g.viewheight}) +
                                                   " lies off the world; it opens at " +
                                                   pointText({game.view.x, game.view.y}));
        g.viewwidth = game.view.x;
        g.viewheight = game.view.y;
    }
    return count.has_value();
}

// An empty value leaves the grid as the new game made it and lays no tiles for it. Gives the reason a grid that
// is there cannot be used.
std::optional<std::string> loadGrid(Game& game, const IniFile& ini, CellGrid& grid) {
    const std::string* text = ini.find(kSection, "0");
    if (!text || text->empty()) return std::nullopt;
    Decoded<CellGrid> decoded = decodeGrid(*text);
    if (!decoded.value) return "the grid is not used: " + decoded.reason;
    grid = *decoded.value;
    placeWorldTiles(game);
    return std::nullopt;
}

// A Station's creation takes registry row `stationlistnumber`; a loaded one is given its own saved row
// instead, which is where its state is (with 30 stations saved, `stationlistnumber` names no row at all).
Instance* createSavedObject(Game& game, const std::string& name, Point at, const SavedSection& source) {
    const bool station = name == Station::kSaveNameA || name == Station::kSaveNameB;
    if (!station) return restoreObject(game, name, at, source);
    const double kept = game.g.stationlistnumber;
    const std::optional<std::size_t> row = stationRow(source.number("obj_st_01a_stationszam"));
    game.g.stationlistnumber = row ? static_cast<double>(*row) : kStationRows;
    Instance* inst = restoreObject(game, name, at, source);
    game.g.stationlistnumber = kept;
    return inst;
}

// A loaded bus seeks its way to its goal anew and takes up the saved fraction of it; the route editor is not
// saved, so a bus cannot still be the one it edits.
void resumeBus(Game& game, Bus& bus, const SavedSection& source) {
    bus.editable = 0;
    bus.resumeSavedPath(game, source.number("obj_bus_01_path_speed"), source.present("obj_bus_01_path_position"));
}

// What a game can never hold more of is not made: beyond 30 buses or 30 stations the rest of a file's objects of
// that class are skipped, and so is any object far off the world; the skipped ones are told in one line each
// kind, not one line each object.
class ObjectLimits {
public:
    bool admits(const std::string& name, Point at, const std::string& section) {
        if (std::fabs(at.x) > kFarthestPosition || std::fabs(at.y) > kFarthestPosition) {
            if (farOff_++ == 0) firstFarOff_ = section;
            return false;
        }
        const bool bus = name == Bus::kSaveName;
        const bool station = name == Station::kSaveNameA || name == Station::kSaveNameB;
        if (bus) return take(buses_, skippedBuses_, kMostBuses);
        if (station) return take(stations_, skippedStations_, kMostStations);
        return true;
    }
    void report(const std::string& file) const {
        if (farOff_ > 0)
            warn(file, std::to_string(farOff_) + (farOff_ == 1 ? " object lies" : " objects lie") +
                           " far off the world and " + (farOff_ == 1 ? "is" : "are") + " skipped, the first [" +
                           firstFarOff_ + "]");
        if (skippedBuses_ > 0 || skippedStations_ > 0)
            warn(file, "a game holds at most " + std::to_string(kMostBuses) + " buses and " +
                           std::to_string(kMostStations) + " stations; " + std::to_string(skippedBuses_) +
                           " buses and " + std::to_string(skippedStations_) + " stations more are skipped");
    }

private:
    static bool take(long& made, long& skipped, long most) {
        if (made == most) {
            ++skipped;
            return false;
        }
        ++made;
        return true;
    }
    long buses_ = 0, stations_ = 0;
    long skippedBuses_ = 0, skippedStations_ = 0;
    long farOff_ = 0;
    std::string firstFarOff_;
};

// Reading stops at the first number without a section, so the file's own size bounds it.
void loadObjects(Game& game, const IniFile& ini) {
    const std::string file = saveFileName(SaveFile::Objects);
    ObjectLimits limits;
    for (long n = 0;; ++n) {
        const std::string section = kObjectSectionPrefix + std::to_string(n);
        if (!ini.hasSection(section)) break;
        if (n == kMostSavedObjects) {
            warn(file, "more than " + std::to_string(kMostSavedObjects) + " objects; the rest are skipped");
            break;
        }
        const SavedSection source(ini, file, section);
        const std::string name = source.text("name");
        const Point at{source.number("x"), source.number("y")};
        if (!limits.admits(name, at, section)) continue;
        Instance* inst = createSavedObject(game, name, at, source);
        if (auto* bus = dynamic_cast<Bus*>(inst)) resumeBus(game, *bus, source);
    }
    limits.report(file);
}

// An empty value or one that holds no table leaves the table as it is; gives the reason for the latter.
template <class Table>
std::optional<std::string> loadTable(const IniFile& ini, Table& table, Decoded<Table> (*decode)(std::string_view)) {
    const std::string* text = ini.find(kSection, "data");
    if (!text || text->empty()) return std::nullopt;
    Decoded<Table> decoded = decode(*text);
    if (!decoded.value) return "the table is not used: " + decoded.reason;
    table = *decoded.value;
    return std::nullopt;
}

}  // namespace

// In this order: the tiles, and with them the free path cells, exist before the buses seek their paths; the
// stations are made before the registry is read, so the saved table replaces what their creation wrote.
FileFaults loadGame(Game& game, const SaveFolderFiles& files) {
    FileFaults faults;
    const auto fault = [&](SaveFile f) -> std::optional<std::string>& { return faults[static_cast<std::size_t>(f)]; };
    const bool counted = files[SaveFile::Save] && loadGlobals(game, *files[SaveFile::Save]);
    if (const auto& ini = files[SaveFile::Terrain1]) fault(SaveFile::Terrain1) = loadGrid(game, *ini, game.dsroad);
    if (const auto& ini = files[SaveFile::Terrain2]) fault(SaveFile::Terrain2) = loadGrid(game, *ini, game.dshouse);
    // A stored 0 loads no objects. Without a count (Save.ini lost, cut short or edited) the sections are all read:
    // skipping them would leave the company without its stations and buses at the next autosave.
    if (const auto& ini = files[SaveFile::Objects]) {
        if (!counted)
            warn(saveFileName(SaveFile::Save), std::string("no object count; the objects of ") + saveFileName(SaveFile::Objects) +
                                                   " are read up to the first gap");
        if (!counted || game.g.savedinstances > 0) loadObjects(game, *ini);
    }
    if (const auto& ini = files[SaveFile::Array]) fault(SaveFile::Array) = loadTable(*ini, game.stationlist, decodeStationList);
    if (const auto& ini = files[SaveFile::Array2]) fault(SaveFile::Array2) = loadTable(*ini, game.citylist, decodeCityList);
    repairLoadedGame(game);
    // Books kept before carry on from the loaded day; a save without them starts an empty history.
    game.ledger.begin(game.g);
    if (const auto& ini = files[SaveFile::Finance]) loadFinance(game, *ini);
    return faults;
}

}  // namespace qv
