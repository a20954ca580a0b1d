// Loading the saved game: the files of the save folder read without trusting them, then turned into the
// game's globals, grids, objects and registries in the load step's order.
#pragma once

#include <array>
#include <optional>

#include "persistence/save_set.h"
#include "platform/ini.h"

namespace qv {

class Game;

// The parsed files of a save folder, indexed by SaveFile; a missing or refused file is none.
struct SaveFolderFiles {
    std::array<std::optional<IniFile>, kSaveFileCount> files;
    std::optional<IniFile>& operator[](SaveFile f) { return files[static_cast<std::size_t>(f)]; }
    const std::optional<IniFile>& operator[](SaveFile f) const { return files[static_cast<std::size_t>(f)]; }
};

// Loads what the files hold into a game whose room has just started, then makes it agree with itself. Every
// value that cannot be used is skipped or clamped with one line on stderr; no input can crash it.
void loadGame(Game& game, const SaveFolderFiles& files);

}  // namespace qv
