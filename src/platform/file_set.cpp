#include "platform/file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/safe_write.h"

namespace fs = std::filesystem;

namespace qv {

namespace {

constexpr std::string_view kRecordHeading = "quintavel file set 1";
constexpr std::uint64_t kLargestRecord = 64 * 1024;

// FNV-1a: enough to tell the bytes a record names from bytes written by hand or by a later save.
std::uint64_t fingerprint(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

struct RecordedFile {
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t fingerprint = 0;
};

struct Record {
    pid_t writer = 0;  // whose temporary files
    std::string counter;  // which save, as the caller tells it
    std::vector<RecordedFile> files;
};

// The record ends in a line with the fingerprint of all before it, so one cut short never reads as whole.
std::string render(const Record& r) {
    std::ostringstream body;
    body << kRecordHeading << "\nwriter " << r.writer << "\ncounter " << r.counter << "\n";
    for (const RecordedFile& f : r.files) body << "file " << f.size << " " << f.fingerprint << " " << f.name << "\n";
    return body.str() + "end " + std::to_string(fingerprint(body.str())) + "\n";
}

std::optional<Record> parse(const std::string& text) {
    const std::size_t lastLine = text.size() < 2 ? std::string::npos : text.rfind('\n', text.size() - 2);
    if (lastLine == std::string::npos || text.back() != '\n') return std::nullopt;
    const std::string body = text.substr(0, lastLine + 1);
    if (text.substr(lastLine + 1) != "end " + std::to_string(fingerprint(body)) + "\n") return std::nullopt;
    std::istringstream lines(body);
    std::string heading, word;
    Record r;
    if (!std::getline(lines, heading) || heading != kRecordHeading) return std::nullopt;
    if (!(lines >> word >> r.writer) || word != "writer" || !(lines >> word >> r.counter) || word != "counter")
        return std::nullopt;
    for (RecordedFile f; lines >> word >> f.size >> f.fingerprint >> f.name;) {
        if (word != "file") return std::nullopt;
        r.files.push_back(f);
    }
    return lines.eof() ? std::optional(r) : std::nullopt;
}

// The bytes of a regular file of at most `most` bytes; nothing for anything else, so no pipe holds a start up.
std::optional<std::string> readRegularFile(const fs::path& file, std::uint64_t most) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat seen {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &seen) == 0 && S_ISREG(seen.st_mode) && static_cast<std::uint64_t>(seen.st_size) <= most) {
        bytes.emplace(static_cast<std::size_t>(seen.st_size), '\0');
        std::size_t got = 0;
        while (got < bytes->size()) {
            const ssize_t n = ::read(fd, bytes->data() + got, bytes->size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (got != bytes->size()) bytes.reset();
    }
    ::close(fd);
    return bytes;
}

bool holds(const fs::path& file, const RecordedFile& expected) {
    const std::optional<std::string> bytes = readRegularFile(file, expected.size);
    return bytes && bytes->size() == expected.size && fingerprint(*bytes) == expected.fingerprint;
}

struct Rename {
    fs::path from, to;
};

bool flushFolders(std::vector<fs::path> files, std::string& reason) {
    std::vector<fs::path> folders;
    for (const fs::path& f : files) folders.push_back(f.parent_path().empty() ? fs::path(".") : f.parent_path());
    // Plain algorithms: clang's ranges reject a path, which is a range of paths itself.
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    for (const fs::path& folder : folders)
        if (!flushFolder(folder, reason)) {
            reason = folder.string() + ": " + reason;
            return false;
        }
    return true;
}

// The renames in order, then one flush of each folder they touched.
std::optional<std::string> putInPlace(const std::vector<Rename>& renames, const RenameWatcher& watcher) {
    std::vector<fs::path> targets;
    for (std::size_t k = 0; k < renames.size(); ++k) {
        if (std::rename(renames[k].from.c_str(), renames[k].to.c_str()) != 0)
            return "cannot put " + renames[k].to.string() + " in place: " + std::strerror(errno);
        targets.push_back(renames[k].to);
        if (watcher) watcher(k + 1);
    }
    std::string reason;
    if (!flushFolders(targets, reason)) return "cannot flush the folder " + reason;
    return std::nullopt;
}

bool named(std::span<const char* const> names, const std::string& name) {
    return std::ranges::any_of(names, [&](const char* n) { return name == n; });
}

}  // namespace

InterruptedSet finishInterruptedFileSet(const fs::path& folder, std::span<const char* const> names) {
    const fs::path recordFile = folder / kCommitRecordName;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(recordFile, error))) return InterruptedSet::None;
    const std::optional<std::string> text = readRegularFile(recordFile, kLargestRecord);
    const std::optional<Record> record = text ? parse(*text) : std::nullopt;
    const auto dropRecord = [&] { fs::remove(recordFile, error); };
    // A record cut short was written before any rename: the old files are all in place.
    if (!record || !std::ranges::all_of(record->files, [&](const RecordedFile& f) { return named(names, f.name); })) {
        dropRecord();
        return InterruptedSet::None;
    }
    // Each file is still waiting in its temporary file, or was put in place before the crash.
    std::vector<Rename> renames;
    for (const RecordedFile& f : record->files) {
        std::string reason;
        const fs::path target = fileReplacedBy(folder / f.name, reason);
        const fs::path temporary = target.empty() ? fs::path() : temporaryFileFor(target, record->writer);
        if (!target.empty() && holds(temporary, f)) {
            renames.push_back({temporary, target});
        } else if (target.empty() || !holds(target, f)) {
            std::cerr << "quintavel: save " << record->counter << " in " << folder.string()
                      << " was cut short, and " << f.name << " is no longer the file it wrote; it is left as it is\n";
            dropRecord();
            return InterruptedSet::Dropped;
        }
    }
    if (renames.empty()) {  // all in place already: the record outlived its removal
        dropRecord();
        return InterruptedSet::None;
    }
    if (const std::optional<std::string> failure = putInPlace(renames, {})) {
        std::cerr << "quintavel: save " << record->counter << " in " << folder.string()
                  << " was cut short and cannot be finished: " << *failure << "\n";
        return InterruptedSet::Stuck;
    }
    std::cerr << "quintavel: save " << record->counter << " in " << folder.string()
              << " was cut short while its files were put in place; the " << renames.size()
              << " left are put in place now\n";
    dropRecord();
    return InterruptedSet::Finished;
}

std::optional<std::string> writeFileSet(const fs::path& folder, std::span<const NamedText> files,
                                        std::string_view counter, const RenameWatcher& watcher) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return "cannot make the folder " + folder.string() + ": " + error.message();
    std::vector<const char*> names;
    for (const NamedText& f : files) names.push_back(f.name);
    // A set a failed rename left waiting goes in first: the new temporary files take the same names.
    if (finishInterruptedFileSet(folder, names) == InterruptedSet::Stuck)
        return "an earlier save in " + folder.string() + " is still waiting to be put in place";

    const fs::path recordFile = folder / kCommitRecordName;
    Record record{.writer = ::getpid(), .counter = counter.empty() ? "-" : std::string(counter), .files = {}};
    std::ranges::replace_if(record.counter, [](char c) { return std::isspace(static_cast<unsigned char>(c)); }, '_');
    std::vector<Rename> renames;
    {
        std::vector<std::unique_ptr<SafeFileWriter>> writers;
        std::string failure;
        std::vector<fs::path> written{recordFile};
        for (const NamedText& f : files) {
            writers.push_back(std::make_unique<SafeFileWriter>(folder / f.name, &failure, NotAFile::Replace));
            if (!writers.back()->append(f.text) || !writers.back()->flushToDisk()) return failure;
            record.files.push_back({.name = f.name, .size = f.text.size(), .fingerprint = fingerprint(f.text)});
            written.push_back(writers.back()->temporary());
        }
        std::string reason;
        if (!writeNewFileToDisk(recordFile, render(record), reason) || !flushFolders(written, reason)) {
            fs::remove(recordFile, error);
            return "cannot write " + recordFile.string() + ": " + reason;
        }
        // From here on the temporary files belong to the record: a crash leaves them for the next start.
        for (const auto& w : writers) {
            const fs::path target = w->target();
            renames.push_back({w->releaseTemporary(), target});
        }
    }
    if (watcher) watcher(0);
    if (const std::optional<std::string> failure = putInPlace(renames, watcher))
        return *failure + "; the save is finished at the next start";
    fs::remove(recordFile, error);
    return std::nullopt;
}

}  // namespace qv
