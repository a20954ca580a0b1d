// Loading the saved game: the files of the save folder read without trusting them, then turned into the
// game's globals, grids, objects and registries in the load step's order.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "persistence/save_set.h"
#include "platform/ini.h"

namespace qv {

class Game;

// Why each file of a save that stands in the folder cannot be used, or none for a file that can; by SaveFile.
using FileFaults = std::array<std::optional<std::string>, kSaveFileCount>;

// The parsed files of a save folder, indexed by SaveFile; a missing or refused file is none.
struct SaveFolderFiles {
    std::array<std::optional<IniFile>, kSaveFileCount> files;
    FileFaults faults;  // the files refused unread, and the ones read that hold no save or were cut short
    std::optional<IniFile>& operator[](SaveFile f) { return files[static_cast<std::size_t>(f)]; }
    const std::optional<IniFile>& operator[](SaveFile f) const { return files[static_cast<std::size_t>(f)]; }
};

// Loads what the files hold into a game whose room has just started, then makes it agree with itself. Every
// value that cannot be used is skipped or clamped with one line on stderr; no input can crash it. Gives the
// files whose grid or table could not be used at all, with the reason, for the caller to say and set aside.
FileFaults loadGame(Game& game, const SaveFolderFiles& files);

}  // namespace qv
