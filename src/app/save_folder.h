// Readies the folder the game saves into before a game starts in it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qv {

// Makes a missing save folder (and the folders above it), so the first autosave has somewhere to go. Returns
// the reason when it cannot be used: a file stands in its place, or it cannot be made.
std::optional<std::string> prepareSaveFolder(const std::filesystem::path& dir);

}  // namespace qv
