/*
 * Probes for a free name beside the file, then renames to it, with filesystem errors taken as
 * codes.
 */
#include "platform/damaged_file.h"

#include <iostream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace qv {

// A dangling link holds a name as much as a file does.
bool standsThere(const fs::path& file) {
    std::error_code error;
    // symlink_status looks at the link itself; following it would report a dangling link as
    // absent.
    return fs::exists(fs::symlink_status(file, error));
}

namespace {

fs::path asideName(const fs::path& file) {
    fs::path aside = file.string() + kDamagedSuffix;
    // With "a.ini.damaged" and "a.ini.damaged.1" both taken, n reaches 2 and "a.ini.damaged.2" is
    // used.
    for (int n = 1; standsThere(aside); ++n) aside = file.string() + kDamagedSuffix + "." + std::to_string(n);
    return aside;
}

}  // namespace

std::optional<fs::path> moveAsideAsDamaged(const fs::path& file) {
    const fs::path aside = asideName(file);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        std::cerr << "quintavel: cannot move " << file.string() << " aside: " << error.message() << "\n";
        return std::nullopt;
    }
    return aside;
}

}  // namespace qv
