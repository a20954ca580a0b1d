/*
 * Settles on one save path from the environment, the user database and a marker file beside the
 * binary, and readies such a path. The overload without arguments gathers the process's facts and
 * passes them to the other, which looks nothing up itself. Choosing creates nothing on disk;
 * prepareSaveFolder does.
 */
#include "app/save_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

#ifndef QV_BUILD_TREE_MARKER
#error "the build names the file it writes beside the binary (QV_BUILD_TREE_MARKER)"
#endif

namespace qv {

namespace {

namespace fs = std::filesystem;

// Unset, empty and relative values all end as nullopt, so callers reach their next choice with one
// test.
std::optional<fs::path> absolute(const char* text) {
    if (text == nullptr || std::string_view(text).empty()) return std::nullopt;
    const fs::path path(text);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// A binary whose folder cannot be told counts as installed: then the game never writes where it was started.
bool runsFromBuildTree() {
    std::error_code error;
    const fs::path binary = fs::read_symlink("/proc/self/exe", error);
    if (error) return false;
    return fs::is_regular_file(binary.parent_path() / QV_BUILD_TREE_MARKER, error);
}

std::string homeFromUserDatabase() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry still gives a zero return, with found left null, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return {};
    // The text lies in buffer, so it is copied into the returned string before buffer goes.
    return found->pw_dir;
}

}  // namespace

std::optional<fs::path> defaultSaveFolder(bool fromBuildTree, const char* xdgDataHome, const char* home) {
    if (fromBuildTree) return fs::path(".");
    if (const auto data = absolute(xdgDataHome)) return *data / "quintavel";
    if (const auto user = absolute(home)) return *user / ".local" / "share" / "quintavel";
    return std::nullopt;
}

std::optional<fs::path> defaultSaveFolder() {
    const char* home = std::getenv("HOME");
    // A relative HOME such as "games" also sends the search to the database; if that has nothing,
    // HOME is passed on and refused again.
    const std::string fromDatabase = absolute(home) ? std::string() : homeFromUserDatabase();
    return defaultSaveFolder(runsFromBuildTree(), std::getenv("XDG_DATA_HOME"),
                             fromDatabase.empty() ? home : fromDatabase.c_str());
}

std::optional<std::string> prepareSaveFolder(const fs::path& dir) {
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    if (status.type() == fs::file_type::directory) return std::nullopt;
    // A missing path may set ec too, so the type is tested before ec.
    if (status.type() != fs::file_type::not_found) {
        if (ec) return "cannot use the save folder " + dir.string() + ": " + ec.message();
        return "the save folder " + dir.string() + " is a file, not a folder";
    }
    fs::create_directories(dir, ec);
    if (ec) return "cannot make the save folder " + dir.string() + ": " + ec.message();
    return std::nullopt;
}

}  // namespace qv
