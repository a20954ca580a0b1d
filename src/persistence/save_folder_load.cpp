#include "persistence/save_folder_load.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "persistence/game_loader.h"
#include "platform/damaged_file.h"
#include "platform/file_set.h"
#include "world/game.h"

namespace fs = std::filesystem;

namespace qv {

namespace {

// What stands at a save file's path before it is read: nothing, something that cannot even be looked at (the
// reason), or a file to read.
struct FileProbe {
    bool present = false;
    std::optional<std::string> unreachable;
};

FileProbe probe(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return {};
    if (error) return {.present = true, .unreachable = error.message()};
    return {.present = true, .unreachable = std::nullopt};
}

// A file is of use when it holds the section its content lives in.
bool usable(const std::optional<IniFile>& ini, SaveFile f) {
    if (!ini) return false;
    return ini->hasSection("Save") || (f == SaveFile::Objects && ini->hasSection("instance_0"));
}

// Renames the files that were read and held nothing of use aside; nothing is deleted, so the player or a
// maintainer can look.
void moveAside(const fs::path& folder, const SaveFolderFiles& read) {
    for (std::size_t k = 0; k < kSaveFileCount; ++k)
        if (read.files[k]) moveAsideAsDamaged(folder / kSaveFileNames[k]);
}

// "Save.ini.<pid>.tmp" and the like: what a save cut short by a crash leaves behind. Nothing renames such a file
// any more, so it only takes room.
bool leftoverTemporary(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    for (std::string_view file : kSaveFileNames) {
        if (!name.starts_with(file) || !name.ends_with(kEnd) || name.size() <= file.size() + 1 + kEnd.size()) continue;
        const std::string_view pid = name.substr(file.size() + 1, name.size() - file.size() - 1 - kEnd.size());
        if (name[file.size()] == '.' && std::ranges::all_of(pid, [](char c) { return c >= '0' && c <= '9'; }))
            return true;
    }
    return false;
}

void sweepLeftoverTemporaries(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (leftoverTemporary(it->path().filename().string())) fs::remove(it->path(), ignored);
    }
}

}  // namespace

// A save a crash cut short between its renames is finished first, so the files left are of one save.
void finishInterruptedSave(const fs::path& folder) {
    finishInterruptedFileSet(folder, kSaveFileNames);
    sweepLeftoverTemporaries(folder);
}

// A file that cannot be looked at is reported in one line, and a folder none of whose files can be looked at for
// the same reason in one line for all of them.
SaveFolderFiles readSaveFolder(const fs::path& folder) {
    std::array<FileProbe, kSaveFileCount> probes;
    for (std::size_t k = 0; k < kSaveFileCount; ++k) probes[k] = probe(folder / kSaveFileNames[k]);
    const bool folderUnreachable = std::ranges::all_of(probes, [&](const FileProbe& p) {
        return p.unreachable && p.unreachable == probes[0].unreachable;
    });
    if (folderUnreachable) {
        std::cerr << "quintavel: cannot use the save folder " << folder.string() << ": " << *probes[0].unreachable
                  << "; a new game starts\n";
        return {};
    }
    SaveFolderFiles files;
    for (std::size_t k = 0; k < kSaveFileCount; ++k) {
        const fs::path file = folder / kSaveFileNames[k];
        if (probes[k].unreachable) {
            std::cerr << "quintavel: cannot use " << file.string() << ": " << *probes[k].unreachable << "\n";
        } else if (probes[k].present) {
            files.files[k] = IniFile::load(file);
        }
    }
    return files;
}

FolderLoad loadSaveFolder(Game& game) {
    const fs::path& folder = game.saveDir();
    finishInterruptedSave(folder);
    const SaveFolderFiles files = readSaveFolder(folder);
    FolderLoad result;
    // With no file at all nothing is loaded, and the start goes on as a new game.
    if (std::ranges::none_of(files.files, [](const auto& f) { return f.has_value(); })) return result;

    bool anyUsable = false;
    bool anyCounted = false;
    double oldest = 0;
    double newest = 0;
    for (std::size_t k = 0; k < kSaveFileCount; ++k) {
        const auto& ini = files.files[k];
        if (!usable(ini, static_cast<SaveFile>(k))) continue;
        anyUsable = true;
        // A file without a counter (made by hand) tells nothing of the save it came from.
        const std::optional<double> counter = parseNumber(ini->readText("Save", kSaveCounterKey, ""));
        if (!counter) continue;
        oldest = anyCounted ? std::min(oldest, *counter) : *counter;
        newest = anyCounted ? std::max(newest, *counter) : *counter;
        anyCounted = true;
    }
    if (!anyUsable) {
        std::cerr << "quintavel: the saved game in " << folder.string()
                  << " cannot be read; its files are renamed with \"" << kDamagedSuffix << "\" and a new game starts\n";
        moveAside(folder, files);
        result.movedAside = true;
        return result;
    }
    if (oldest != newest)
        std::cerr << "quintavel: the save files come from two saves (" << formatNumber(oldest) << " and "
                  << formatNumber(newest) << "), as a save cut short leaves them; the game is made to agree\n";
    loadGame(game, files);
    result.newestCounter = newest;
    return result;
}

}  // namespace qv
