// Chooses and readies the folder the game saves into before a game starts in it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qv {

// Where a game saves when the player names no folder. A run from the build tree keeps its working folder, which
// the tests and headless tools rely on; an installed game saves in the user's data folder, so a game started
// from a menu never writes into the folder it was started from: $XDG_DATA_HOME/quintavel when XDG_DATA_HOME is
// an absolute path (a relative one is ignored, as the XDG base directory rules say), else
// HOME/.local/share/quintavel. nullopt when neither gives an absolute path.
std::optional<std::filesystem::path> defaultSaveFolder(bool fromBuildTree, const char* xdgDataHome,
                                                       const char* home);

// The same rule for this process: it runs from the build tree when the file the build writes beside the binary
// is there; the user's home is $HOME, else the one the user database gives.
std::optional<std::filesystem::path> defaultSaveFolder();

// Makes a missing save folder (and the folders above it), so the first autosave has somewhere to go. Returns
// the reason when it cannot be used: a file stands in its place, or it cannot be made.
std::optional<std::string> prepareSaveFolder(const std::filesystem::path& dir);

}  // namespace qv
