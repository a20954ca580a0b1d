#include "persistence/save_folder_load.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "persistence/game_loader.h"
#include "platform/damaged_file.h"
#include "platform/file_set.h"
#include "platform/regular_file.h"
#include "world/game.h"

namespace fs = std::filesystem;

namespace qv {

namespace {

// A file is of use when it holds the section its content lives in.
bool holdsASave(const IniFile& ini, SaveFile f) {
    return ini.hasSection("Save") || (f == SaveFile::Objects && ini.hasSection("instance_0"));
}

bool hasCounter(const IniFile& ini) { return parseNumber(ini.readText("Save", kSaveCounterKey, "")).has_value(); }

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
    // Temporary files a commit record still names wait for the next start to put them in place.
    if (finishInterruptedFileSet(folder, kSaveFileNames) != InterruptedSet::Stuck) sweepLeftoverTemporaries(folder);
}

// A file is refused unread when it cannot be read or is no regular file (a pipe would hold the start up), and a
// file read is unusable when it holds no save, or when it lacks the counter that the other files carry: every
// save writes the counter last, so such a file was cut short. A folder none of whose files can be opened for the
// same reason is reported in one line for all of them, and its files are left alone.
SaveFolderFiles readSaveFolder(const fs::path& folder) {
    std::array<FileRead, kSaveFileCount> reads;
    for (std::size_t k = 0; k < kSaveFileCount; ++k)
        reads[k] = readRegularFile(folder / kSaveFileNames[k], IniFile::kLargestFile);
    const bool folderUnreachable = std::ranges::all_of(reads, [&](const FileRead& r) {
        return r.refused() && r.reason == reads[0].reason;
    });
    if (folderUnreachable) {
        std::cerr << "quintavel: cannot use the save folder " << folder.string() << ": " << reads[0].reason
                  << "; a new game starts\n";
        return {};
    }
    SaveFolderFiles files;
    for (std::size_t k = 0; k < kSaveFileCount; ++k) {
        if (reads[k].refused()) files.faults[k] = reads[k].reason;
        if (reads[k].status != FileRead::Status::Read) continue;
        files.files[k] = IniFile::parse(reads[k].text, (folder / kSaveFileNames[k]).string());
        if (!holdsASave(*files.files[k], static_cast<SaveFile>(k))) files.faults[k] = "it holds no save";
    }
    const bool anyCounted = std::ranges::any_of(files.files, [](const auto& f) { return f && hasCounter(*f); });
    for (std::size_t k = 0; k < kSaveFileCount; ++k)
        if (anyCounted && files.files[k] && !files.faults[k] && !hasCounter(*files.files[k]))
            files.faults[k] = "it has no save counter, as a file cut short";
    return files;
}

namespace {

// Each file that cannot be used is renamed "<file>.damaged" once the load has taken what it could from it, so the
// next autosave writes a fresh one beside it instead of over it; the player or a maintainer can still look.
// One line a file says why and where it went. Gives whether any was moved.
bool setAsideDamaged(const fs::path& folder, const FileFaults& faults) {
    bool moved = false;
    for (std::size_t k = 0; k < kSaveFileCount; ++k) {
        if (!faults[k]) continue;
        const fs::path file = folder / kSaveFileNames[k];
        const std::optional<fs::path> aside = moveAsideAsDamaged(file);
        std::cerr << "quintavel: cannot use " << file.string() << ": " << *faults[k]
                  << (aside ? "; it is kept as " + aside->filename().string() : std::string()) << "\n";
        moved = moved || aside.has_value();
    }
    return moved;
}

}  // namespace

FolderLoad loadSaveFolder(Game& game) {
    const fs::path& folder = game.saveDir();
    finishInterruptedSave(folder);
    const SaveFolderFiles files = readSaveFolder(folder);
    FolderLoad result;
    const auto standsThere = [&](std::size_t k) { return files.files[k].has_value() || files.faults[k].has_value(); };
    // With no file at all nothing is loaded, and the start goes on as a new game.
    bool anyStands = false;
    for (std::size_t k = 0; k < kSaveFileCount; ++k) anyStands = anyStands || standsThere(k);
    if (!anyStands) return result;

    bool anyUsable = false;
    bool anyCounted = false;
    double oldest = 0;
    double newest = 0;
    for (std::size_t k = 0; k < kSaveFileCount; ++k) {
        if (files.faults[k]) continue;
        if (files.files[k]) anyUsable = true;
        // A file without a counter (made by hand) tells nothing of the save it came from.
        const std::optional<double> counter =
            files.files[k] ? parseNumber(files.files[k]->readText("Save", kSaveCounterKey, "")) : std::nullopt;
        if (!counter) continue;
        oldest = anyCounted ? std::min(oldest, *counter) : *counter;
        newest = anyCounted ? std::max(newest, *counter) : *counter;
        anyCounted = true;
    }
    // Every file that stands there has a fault then.
    if (!anyUsable) {
        std::cerr << "quintavel: the saved game in " << folder.string()
                  << " cannot be read; its files are renamed with \"" << kDamagedSuffix << "\" and a new game starts\n";
        setAsideDamaged(folder, files.faults);
        result.movedAside = true;
        return result;
    }
    if (oldest != newest)
        std::cerr << "quintavel: the save files come from two saves (" << formatNumber(oldest) << " and "
                  << formatNumber(newest) << "), as a save cut short leaves them; the game is made to agree\n";
    SaveFolderFiles usable = files;
    for (std::size_t k = 0; k < kSaveFileCount; ++k)
        if (files.faults[k] && files.files[k] && !holdsASave(*files.files[k], static_cast<SaveFile>(k)))
            usable.files[k].reset();
    FileFaults faults = loadGame(game, usable);
    for (std::size_t k = 0; k < kSaveFileCount; ++k)
        if (files.faults[k]) faults[k] = files.faults[k];
    result.movedAside = setAsideDamaged(folder, faults);
    result.newestCounter = newest;
    return result;
}

}  // namespace qv
