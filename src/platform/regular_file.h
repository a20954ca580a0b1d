// Reading a whole file that must be a regular one, the way every save file and the game service's file are read:
// opened without blocking, so a named pipe at the path cannot hold the game up, and used only when fstat on the
// open file shows a regular file, so nothing can be swapped in between a look and the open. A link the player
// made is followed, and the file it names is read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace qv {

// Far beyond any real save (a crowded Objects.ini is a few MiB) or the game service's records: the limit of every
// file the game reads back.
inline constexpr std::uintmax_t kLargestReadFile = std::uintmax_t{32} << 20;

struct FileRead {
    // Unreadable: it could not be opened or read (no right to, a folder, a link that loops), though it may be
    // whole. Unfit: it was opened and is no file of ours (a pipe, a device, a file larger than the limit).
    enum class Status { Missing, Read, Unreadable, Unfit };
    Status status = Status::Missing;
    std::string text;    // the whole file, when read
    std::string reason;  // why it was refused, as a short phrase: "Is a directory", "not a regular file"

    bool refused() const { return status == Status::Unreadable || status == Status::Unfit; }
};

// Missing only when nothing stands at the path; a file of more than `largest` bytes is refused, also one that
// grows past it while it is read.
FileRead readRegularFile(const std::filesystem::path& path, std::uintmax_t largest);

}  // namespace qv
