// Writing a file so that a crash, a full disk or a bad path never leaves a half-written file behind.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

// A file written in parts and put in place whole when finished. A regular file (or a new one) is written to a
// temporary file beside it (temporaryFileFor), flushed to disk and renamed over it, and the folder is flushed
// after the rename, so readers see the old file or the new one, never a part, and the new one outlasts a power
// cut; a device or a pipe (/dev/full, /dev/stdout, a named pipe) is written directly.
// The first failure is reported as one line naming the path and the reason, and every later call does nothing;
// nothing throws. The line goes to stderr, or into `failure` for a caller that decides itself what to report.
// A writer dropped unfinished removes its temporary file and keeps the old one.
class SafeFileWriter {
public:
    explicit SafeFileWriter(const std::filesystem::path& file, std::string* failure = nullptr);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool ok() const { return fd_ >= 0; }
    bool append(std::string_view bytes);
    // Flushes, closes and puts the file in place; true when every byte arrived.
    bool finish();

private:
    bool fail(const std::string& reason);
    void closeAndDiscard();

    std::filesystem::path file_;       // as the caller named it, for messages
    std::filesystem::path target_;     // the file replaced at the end (a link's target)
    std::filesystem::path temporary_;  // empty when written directly
    std::string* failure_;             // where the failure is told; stderr when null
    int fd_ = -1;
};

// One whole file at once, as SafeFileWriter writes it.
bool writeFileSafely(const std::filesystem::path& file, std::string_view bytes, std::string* failure = nullptr);

// The temporary file this process writes a regular file to before it is renamed over it: "<file>.<pid>.tmp".
std::filesystem::path temporaryFileFor(const std::filesystem::path& file);

}  // namespace qv
