#include "platform/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

namespace qv {

namespace {

namespace fs = std::filesystem;

std::string lastError() { return std::strerror(errno); }

fs::path folderOf(const fs::path& file) { return file.parent_path().empty() ? fs::path(".") : file.parent_path(); }

// Names that reach a file through /proc (/dev/stdout, /dev/fd/1, /proc/self/fd/1) are streams this process
// holds open: they are written where they point, never replaced.
bool isStreamAlias(const fs::path& file) {
    constexpr int kMostLinks = 40;
    fs::path name = file;
    for (int link = 0; link < kMostLinks; ++link) {
        std::error_code ec;
        const fs::path folder = fs::canonical(folderOf(name), ec);
        const std::string text = folder.string();
        if (!ec && (text == "/proc" || text.rfind("/proc/", 0) == 0)) return true;
        if (!fs::is_symlink(fs::symlink_status(name, ec))) return false;
        const fs::path target = fs::read_symlink(name, ec);
        if (ec) return false;
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    return false;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

fs::path temporaryFileFor(const fs::path& file, pid_t writer) {
    // The process id keeps two programs writing one file at once from taking each other's temporary file.
    fs::path tmp = file;
    tmp += ".";
    tmp += std::to_string(writer);
    tmp += ".tmp";
    return tmp;
}

fs::path temporaryFileFor(const fs::path& file) { return temporaryFileFor(file, ::getpid()); }

int createFileExclusively(const fs::path& file, mode_t permissions) {
    // O_NONBLOCK: should anything but a new regular file come out of the open, it cannot hold the writer up.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(file.c_str(), kFlags, permissions);
    // Removing the name never touches what a planted link or a second hard link leads to.
    if (fd < 0 && errno == EEXIST && ::unlink(file.c_str()) == 0) fd = ::open(file.c_str(), kFlags, permissions);
    if (fd < 0) return -1;
    struct stat made {};
    if (::fstat(fd, &made) != 0 || !S_ISREG(made.st_mode) || made.st_nlink != 1) {
        ::close(fd);
        errno = EEXIST;
        return -1;
    }
    return fd;
}

bool writeNewFileToDisk(const fs::path& file, std::string_view bytes, std::string& reason) {
    const int fd = createFileExclusively(file, 0666);
    const bool written = fd >= 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) reason = lastError();
    if (fd >= 0 && ::close(fd) != 0 && written) {
        reason = lastError();
        return false;
    }
    return written;
}

// A rename lives in the folder: until the folder is flushed too, a power cut may bring the old file back.
// A file system that cannot flush folders says EINVAL, and there the rename is as safe as it gets.
bool flushFolder(const fs::path& folder, std::string& reason) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        reason = lastError();
        return false;
    }
    const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
    if (!flushed) reason = lastError();
    ::close(fd);
    return flushed;
}

fs::path fileReplacedBy(const fs::path& file, std::string& reason) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec))) return file;
    const fs::file_status named = fs::status(file, ec);
    if (named.type() != fs::file_type::regular && named.type() != fs::file_type::not_found && !ec) return file;
    fs::path target = fs::canonical(file, ec);
    if (ec) reason = ec.message();
    return ec ? fs::path() : target;
}

SafeFileWriter::SafeFileWriter(const fs::path& file, std::string* failure, NotAFile notAFile)
    : file_(file), target_(file), failure_(failure) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec && status.type() != fs::file_type::not_found) {
        fail(ec.message());
        return;
    }
    if (status.type() == fs::file_type::directory) {
        fail("it is a folder");
        return;
    }
    const bool regularOrNew = status.type() == fs::file_type::regular || status.type() == fs::file_type::not_found;
    if (notAFile == NotAFile::WriteInto && (!regularOrNew || isStreamAlias(file))) {
        // Appending, so a standard output redirected into a file keeps what was written before.
        fd_ = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd_ < 0) fail(lastError());
        return;
    }
    std::string reason;
    target_ = fileReplacedBy(file, reason);
    if (target_.empty()) {
        fail(reason);
        return;
    }
    openTemporary();
}

// The new file keeps the old one's permissions, so a save the player made private stays private.
bool SafeFileWriter::openTemporary() {
    struct stat old {};
    const bool replacesAFile = ::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t permissions = replacesAFile ? old.st_mode & 07777 : 0666;
    const fs::path temporary = temporaryFileFor(target_);
    fd_ = createFileExclusively(temporary, permissions);
    if (fd_ < 0) {
        const std::string reason = lastError();
        return fail("its temporary file " + temporary.string() + ": " + reason);
    }
    temporary_ = temporary;
    // The creation went through the umask; the old file's permissions are kept as they were.
    if (replacesAFile && ::fchmod(fd_, permissions) != 0) return fail(lastError());
    return true;
}

SafeFileWriter::~SafeFileWriter() { closeAndDiscard(); }

bool SafeFileWriter::append(std::string_view bytes) {
    if (fd_ < 0) return false;
    return writeAll(fd_, bytes) || fail(lastError());
}

bool SafeFileWriter::flushToDisk() {
    if (fd_ < 0) return flushed_;
    if (!temporary_.empty() && ::fsync(fd_) != 0) return fail(lastError());
    if (::close(std::exchange(fd_, -1)) != 0) return fail(lastError());
    flushed_ = true;
    return true;
}

bool SafeFileWriter::putInPlace() {
    if (!flushToDisk()) return false;
    if (temporary_.empty()) return true;
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(lastError());
    temporary_.clear();
    return true;
}

bool SafeFileWriter::finish() {
    const bool direct = temporary_.empty();
    if (!putInPlace()) return false;
    std::string reason;
    return direct || flushFolder(folderOf(target_), reason) || fail("its folder: " + reason);
}

bool SafeFileWriter::fail(const std::string& reason) {
    const std::string line = "cannot write " + file_.string() + ": " + reason;
    if (failure_)
        *failure_ = line;
    else
        std::fprintf(stderr, "quintavel: %s\n", line.c_str());
    closeAndDiscard();
    return false;
}

void SafeFileWriter::closeAndDiscard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    flushed_ = false;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool writeFileSafely(const fs::path& file, std::string_view bytes, std::string* failure, NotAFile notAFile) {
    SafeFileWriter writer(file, failure, notAFile);
    return writer.append(bytes) && writer.finish();
}

}  // namespace qv
