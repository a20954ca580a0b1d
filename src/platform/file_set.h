// Replacing a set of files of one folder together: after any crash, a full disk or a failed write, the folder
// holds every file of the old set or every file of the new one, never some of each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// The commit record: written once every new file of a set is on disk, removed once all are in place. A start
// that finds it whole finishes the renames it names; one cut short while being written never counts.
inline constexpr const char* kCommitRecordName = "quintavel.commit";

struct NamedText {
    const char* name;  // a file name in the folder
    std::string_view text;
};

// Told how many files are in place so far: 0 once the commit record is on disk, then after each rename. Tests
// stop a writer there as a crash would.
using RenameWatcher = std::function<void(std::size_t renamed)>;

// Writes every file to a temporary file (as SafeFileWriter does, pipes and devices in their place replaced) and
// flushes it; when all are on disk, the commit record naming them and `counter` (one word); then renames them over the old
// files in their order and flushes each folder once. A failure before the commit record is in keeps every old
// file and leaves no temporary file; it returns the one line that says why. A folder missing is made again.
std::optional<std::string> writeFileSet(const std::filesystem::path& folder, std::span<const NamedText> files,
                                        std::string_view counter, const RenameWatcher& watcher = {});

enum class InterruptedSet {
    None,      // no commit record, or one cut short: nothing of a new set was put in place
    Finished,  // the renames a crash cut short are done now
    Dropped,   // the record did not match the files beside it (they were changed by hand): nothing is renamed
    Stuck,     // a rename failed; the record stays for the next start
};

// What a start does before it looks at the files: finishes a set whose commit record is whole, renaming only
// files of the given names and only temporary files whose bytes are the ones the record names. One line on
// stderr for each of Finished, Dropped and Stuck.
InterruptedSet finishInterruptedFileSet(const std::filesystem::path& folder, std::span<const char* const> names);

}  // namespace qv
