#include "persistence/save_snapshot.h"

#include <string>

#include "persistence/finance_sl.h"
#include "persistence/save_codec.h"
#include "persistence/saved_globals.h"
#include "persistence/saved_object.h"
#include "platform/ini.h"
#include "world/game.h"
#include "world/game_state.h"

namespace qv {

namespace {

constexpr const char* kSection = "Save";

std::string oneValueFile(const char* key, const std::string& value, double counter) {
    IniWriter out;
    out.section(kSection);
    out.text(key, value);
    out.number(kSaveCounterKey, counter);
    return out.take();
}

// Every object of a saved class, one section each, numbered from 0 in the room's order. The counter goes in a
// section of its own, which a loader looking for "instance_" sections passes by, at the end, as in every file: a
// file cut short lacks it.
std::string objectsFile(const Game& game, double counter, double& sections) {
    IniWriter out;
    long n = 0;
    game.room.eachInstance([&](const Instance& inst) {
        if (writeObjectSection(inst, n, out)) ++n;
    });
    sections = static_cast<double>(n);
    out.section(kSection);
    out.number(kSaveCounterKey, counter);
    return out.take();
}

std::string globalsFile(Game& game, double counter) {
    Globals& g = game.g;
    g.viewwidth = game.view.x;
    g.viewheight = game.view.y;
    IniWriter out;
    out.section(kSection);
    const auto write = [&](const GlobalEntry& saved) { out.number(saved.key, g.*saved.value); };
    forEachSavedGlobal(SavedAt::Head, write);
    forEachSavedGlobal(SavedAt::BeforeTimers, write);
    // A room without its GameState (only a test builds one) saves no day and night timers.
    if (const GameState* state = game.room.first<GameState>()) writeSavedFields(*state, out);
    forEachSavedGlobal(SavedAt::AfterTimers, write);
    out.number(kSaveFormatKey, kSaveFormat);
    out.number(kSaveCounterKey, counter);
    return out.take();
}

}  // namespace

SaveTexts takeSave(Game& game, double counter) {
    SaveTexts save;
    save.counter = counter;
    save[SaveFile::Terrain1] = oneValueFile("0", encodeGrid(game.dsroad), counter);
    save[SaveFile::Terrain2] = oneValueFile("0", encodeGrid(game.dshouse), counter);
    // "Save.ini" carries the number of sections that "Objects.ini" holds, so the objects are taken first.
    save[SaveFile::Objects] = objectsFile(game, counter, game.g.savedinstances);
    save[SaveFile::Save] = globalsFile(game, counter);
    save[SaveFile::Array] = oneValueFile("data", encodeStationList(game.stationlist), counter);
    save[SaveFile::Array2] = oneValueFile("data", encodeCityList(game.citylist), counter);
    save[SaveFile::Finance] = financeFile(game, counter);
    return save;
}

}  // namespace qv
