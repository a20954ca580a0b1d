/*
 * Checks what stands at the save path and creates folders only when nothing does, returning a
 * message on failure.
 */
#include "app/save_folder.h"

#include <system_error>

namespace qv {

std::optional<std::string> prepareSaveFolder(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    if (status.type() == fs::file_type::directory) return std::nullopt;
    // The type is tested before the error code, because a missing path may set an error too.
    if (status.type() != fs::file_type::not_found) {
        if (ec) return "cannot use the save folder " + dir.string() + ": " + ec.message();
        return "the save folder " + dir.string() + " is a file, not a folder";
    }
    fs::create_directories(dir, ec);
    if (ec) return "cannot make the save folder " + dir.string() + ": " + ec.message();
    return std::nullopt;
}

}  // namespace qv
