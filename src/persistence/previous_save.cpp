#include "persistence/previous_save.h"

#include <system_error>
#include <vector>

#include "persistence/save_set.h"
#include "platform/damaged_file.h"
#include "platform/safe_write.h"

namespace fs = std::filesystem;

namespace qv {

namespace {

std::string failed(const fs::path& p, const std::error_code& error) { return p.string() + ": " + error.message(); }

// Moves each file from one folder to another, in order; on a failure the ones moved go back.
std::optional<std::string> moveAll(const std::vector<std::string>& names, const fs::path& from, const fs::path& to) {
    for (std::size_t k = 0; k < names.size(); ++k) {
        std::error_code error;
        fs::rename(from / names[k], to / names[k], error);
        if (!error) continue;
        for (std::size_t back = 0; back < k; ++back) {
            std::error_code ignored;
            fs::rename(to / names[back], from / names[back], ignored);
        }
        return failed(from / names[k], error);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> moveSaveToPrevious(const fs::path& folder) {
    std::vector<std::string> present;
    for (const char* name : kSaveFileNames) {
        const fs::path file = folder / name;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(file, error);
        if (status.type() == fs::file_type::not_found) continue;
        if (error) return failed(file, error);
        if (fs::is_directory(status)) return file.string() + " is a folder, not a save file";
        present.emplace_back(name);
    }
    if (present.empty()) return std::nullopt;

    // The files gather in a folder of their own first, which then takes the old previous/'s place whole.
    const fs::path previous = folder / kPreviousSaveFolder;
    const fs::path incoming = folder / (std::string(kPreviousSaveFolder) + ".new");
    const fs::path outgoing = folder / (std::string(kPreviousSaveFolder) + ".old");
    // What a new game cut short by a crash left: kept aside, as it may hold files of a company.
    if (standsThere(incoming) && !moveAsideAsDamaged(incoming)) return incoming.string() + " is in the way";
    std::error_code error;
    fs::create_directory(incoming, error);
    if (error) return failed(incoming, error);
    const auto giveUp = [&](const std::string& why) -> std::optional<std::string> {
        moveAll(present, incoming, folder);
        std::error_code ignored;
        fs::remove(incoming, ignored);
        return why;
    };
    if (const auto why = moveAll(present, folder, incoming)) return giveUp(*why);
    // The company before the previous one, which a new game cut short by a crash may have left.
    fs::remove_all(outgoing, error);
    if (error) return giveUp(failed(outgoing, error));
    const bool hadPrevious = standsThere(previous);
    if (hadPrevious) fs::rename(previous, outgoing, error);
    if (error) return giveUp(failed(previous, error));
    fs::rename(incoming, previous, error);
    if (error) {
        std::error_code ignored;
        if (hadPrevious) fs::rename(outgoing, previous, ignored);
        return giveUp(failed(incoming, error));
    }
    fs::remove_all(outgoing, error);
    std::string unflushed;
    flushFolder(folder, unflushed);  // a power cut then cannot bring the old company back over the new game
    return std::nullopt;
}

}  // namespace qv
