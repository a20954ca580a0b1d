// Writes every catalog image as a PNG sheet, so anyone can look at the game's art.
#pragma once

#include <filesystem>

namespace qv::art {

// Creates dir and writes <name>.png for every image, all frames side by side; false (with a message on
// stderr) when the folder or a file cannot be written.
bool exportArt(const std::filesystem::path& dir);

}  // namespace qv::art
