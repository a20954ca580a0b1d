// The load step of the game room: reads the save folder, loads what it holds, and moves a save that cannot be
// used at all aside instead of losing it.
#pragma once

#include <filesystem>

#include "persistence/game_loader.h"

namespace qv {

class Game;

// What a start does before it reads the folder: finishes the renames of a save a crash cut short after its
// commit record was written, and removes the temporary files of one cut short before.
void finishInterruptedSave(const std::filesystem::path& folder);

// The files of the folder as far as they can be read; one that cannot is said so on stderr.
SaveFolderFiles readSaveFolder(const std::filesystem::path& folder);

struct FolderLoad {
    double newestCounter = 0;  // the highest save counter among the files read
    bool movedAside = false;   // the files were unusable, renamed with ".damaged", and a new game starts
};

FolderLoad loadSaveFolder(Game& game);

}  // namespace qv
