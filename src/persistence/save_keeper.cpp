#include "persistence/save_keeper.h"

#include "persistence/previous_save.h"
#include "persistence/save_load.h"
#include "persistence/save_snapshot.h"
#include "world/game.h"

namespace qv {

SaveKeeper::SaveKeeper(std::filesystem::path folder) : folder_(std::move(folder)), writer_(folder_) {}

std::optional<std::string> SaveKeeper::moveSaveToPrevious() { return qv::moveSaveToPrevious(folder_); }

// Only the game room is saved, and only once its load has run: before that the room holds a blank new game,
// and saving it would overwrite the player's save.
void SaveKeeper::saveNow(Game& game) {
    SaveLoad* saveLoad = game.scene() == Scene::Arena ? game.room.first<SaveLoad>() : nullptr;
    if (!saveLoad || !saveLoad->loaded()) return;
    saveLoad->saveCounter += 1;
    writer_.write(takeSave(game, saveLoad->saveCounter));
    ++savesTaken_;
}

}  // namespace qv
