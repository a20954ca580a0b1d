// Reading a whole file that must be a regular one, the way every save file and the game service's file are read:
// opened without blocking, so a named pipe at the path cannot hold the game up, and used only when fstat on the
// open file shows a regular file, so nothing can be swapped in between a look and the open. A link the player
// made is followed, and the file it names is read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace qv {

struct FileRead {
    enum class Status { Missing, Read, Refused };
    Status status = Status::Missing;
    std::string text;    // the whole file, when read
    std::string reason;  // why it was refused, as a short phrase: "Is a directory", "not a regular file"
};

// Missing only when nothing stands at the path; a file of more than `largest` bytes is refused, also one that
// grows past it while it is read.
FileRead readRegularFile(const std::filesystem::path& path, std::uintmax_t largest);

}  // namespace qv
