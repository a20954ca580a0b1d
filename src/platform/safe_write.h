// Writing a file so that a crash, a full disk, a bad path or a planted link never leaves a half-written file
// behind or writes anywhere but where it should.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace qv {

// What a writer does where the path names something other than a regular file (a device, a pipe, a socket).
enum class NotAFile {
    WriteInto,  // writes into it: dumps and shots go to /dev/stdout or a pipe the player named
    Replace,    // puts a regular file in its place: the game's own files, which nothing may hold up
};

// A file written in parts and put in place whole when finished. A regular file (or a new one) is written to a
// temporary file beside it (temporaryFileFor), created anew and never opened through a link, flushed to disk
// and renamed over it, so readers see the old file or the new one, never a part, and the new one keeps the old
// one's permissions. A link the player made is kept: the file it names is replaced, with the temporary file
// beside that file. A device or a pipe is written directly or replaced, as NotAFile says.
// The first failure is reported as one line naming the path and the reason, and every later call does nothing;
// nothing throws. The line goes to stderr, or into `failure` for a caller that decides itself what to report.
// A writer dropped before its file is in place removes its temporary file and keeps the old one.
class SafeFileWriter {
public:
    explicit SafeFileWriter(const std::filesystem::path& file, std::string* failure = nullptr,
                            NotAFile notAFile = NotAFile::WriteInto);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool ok() const { return fd_ >= 0 || flushed_; }
    bool append(std::string_view bytes);
    // Flushes, puts the file in place and flushes its folder; true when every byte arrived.
    bool finish();
    // For a caller that puts several files in place together: the bytes reach the disk in the temporary file,
    // which stays where it is. Then the caller may take the temporary file over, to rename or remove it itself;
    // the writer no longer removes it when it goes.
    bool flushToDisk();
    std::filesystem::path releaseTemporary() { return std::exchange(temporary_, {}); }

    // The file put in place at the end (a link's target), and its temporary file (empty when written directly).
    const std::filesystem::path& target() const { return target_; }
    const std::filesystem::path& temporary() const { return temporary_; }

private:
    bool fail(const std::string& reason);
    void closeAndDiscard();
    bool openTemporary();
    bool putInPlace();

    std::filesystem::path file_;       // as the caller named it, for messages
    std::filesystem::path target_;     // the file replaced at the end (a link's target)
    std::filesystem::path temporary_;  // empty when written directly
    std::string* failure_;             // where the failure is told; stderr when null
    int fd_ = -1;
    bool flushed_ = false;  // the temporary file is on disk and closed, waiting to be put in place
};

// One whole file at once, as SafeFileWriter writes it.
bool writeFileSafely(const std::filesystem::path& file, std::string_view bytes, std::string* failure = nullptr,
                     NotAFile notAFile = NotAFile::WriteInto);

// The file a write of `file` replaces: `file` itself, or the file a link names (which need not exist yet); a
// link to something that is no regular file is replaced itself. Empty, with the reason, when it cannot be told.
std::filesystem::path fileReplacedBy(const std::filesystem::path& file, std::string& reason);

// The temporary file a process writes a regular file to before it is renamed over it: "<file>.<pid>.tmp".
std::filesystem::path temporaryFileFor(const std::filesystem::path& file, pid_t writer);
std::filesystem::path temporaryFileFor(const std::filesystem::path& file);  // this process's

// Creates a new file for writing (never through a link, never one that stands there already) with the given
// permissions; a leftover of the same name is removed first, since only a crashed writer with this name leaves
// one. The open descriptor, or -1 with errno set.
int createFileExclusively(const std::filesystem::path& file, mode_t permissions);

// Writes a new file whole (created as createFileExclusively does) and flushes it to disk; the reason when not.
bool writeNewFileToDisk(const std::filesystem::path& file, std::string_view bytes, std::string& reason);

// Flushes a folder, so the renames and removals in it outlast a power cut; true where folders cannot be flushed.
bool flushFolder(const std::filesystem::path& folder, std::string& reason);

}  // namespace qv
