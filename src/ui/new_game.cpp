#include "ui/new_game.h"

#include <iostream>
#include <system_error>

#include "art/catalog.h"
#include "art/sounds.h"
#include "ui/menu_common.h"
#include "world/game.h"

namespace qv {

namespace {

constexpr Point kCardCentre{500, 134};
constexpr int kCardFrames = 1;  // per family

namespace fs = std::filesystem;

// Why what stands at a save file's path cannot be deleted as one; nothing when it is a file or is not there.
std::optional<std::string> notASaveFile(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (error) return file.string() + ": " + error.message();
    if (fs::is_directory(status)) return file.string() + " is a folder, not a save file";
    return std::nullopt;
}

}  // namespace

SaveDeletion deleteSaveFiles(const fs::path& folder) {
    SaveDeletion result;
    for (const char* name : kSaveFilesInDeletionOrder)
        if ((result.failure = notASaveFile(folder / name))) return result;
    for (const char* name : kSaveFilesInDeletionOrder) {
        std::error_code error;
        if (fs::remove(folder / name, error)) result.deleted.emplace_back(name);
        if (error) {
            result.failure = (folder / name).string() + ": " + error.message();
            return result;
        }
    }
    return result;
}

void NewGameConfirmation::draw(const Game& game, DrawList& out) const {
    const Globals& g = game.g;
    const bool asking = g.settings == 1 && g.newgame == 1;
    if (!asking && !failed_) return;
    const int frame = asking ? familyFrame(0, kCardFrames) : 0;
    out.image(Layer::Screen, {.sprite = asking ? art::spr_newgame : art::spr_newgamefailed, .frame = frame,
                              .x = kCardCentre.x, .y = kCardCentre.y});
    dimAtNight(g, out, art::spr_overlayblack_02, kCardCentre);
}

// A failed deletion leaves the game as it is: the next save writes every file again.
void NewGameConfirmation::test(Game& game, Instance& menu) {
    Globals& g = game.g;
    if (g.newgame != 1 || g.settings != 1 || !releasedIn(game.input, kNewGameCard, Button::Right)) return;
    game.playSound(art::sd_click);
    // A save still being written would otherwise land after the deletion and bring the old game back.
    game.saves().discardPending();
    if (const auto why = deleteSaveFiles(game.saveDir()).failure) {
        std::cerr << "quintavel: no new game, the old save could not be deleted: " << *why << "\n";
        g.newgame = 0;
        failed_ = true;
        menu.setTimer(kMessageTimer, kMessageSteps);
        return;
    }
    game.goToScene(Scene::Start);
}

}  // namespace qv
