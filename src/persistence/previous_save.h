// Keeping the company a new game replaces: the files of the save move into "previous/" in the save folder, all
// of them or none, so a player who confirmed a new game by mistake can bring the old company back by hand.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qv {

inline constexpr const char* kPreviousSaveFolder = "previous";

// Moves every file of the save that is there into previous/, in place of the company kept there before, which is
// removed only once all the files are in. Something in a save file's place that is no file (a folder of that
// name) stops it before anything moves, and a move that fails moves the others back: the reason, and the
// folder as it was. With no save file there, previous/ is left as it is.
std::optional<std::string> moveSaveToPrevious(const std::filesystem::path& folder);

}  // namespace qv
