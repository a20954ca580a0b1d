#include "platform/safe_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace qv {

namespace {

namespace fs = std::filesystem;

std::string lastError() { return std::strerror(errno); }

// Names that reach a file through /proc (/dev/stdout, /dev/fd/1, /proc/self/fd/1) are streams this process
// holds open: they are written where they point, never replaced.
bool isStreamAlias(const fs::path& file) {
    constexpr int kMostLinks = 40;
    fs::path name = file;
    for (int link = 0; link < kMostLinks; ++link) {
        std::error_code ec;
        const fs::path folder = fs::canonical(name.parent_path().empty() ? fs::path(".") : name.parent_path(), ec);
        const std::string text = folder.string();
        if (!ec && (text == "/proc" || text.rfind("/proc/", 0) == 0)) return true;
        if (!fs::is_symlink(fs::symlink_status(name, ec))) return false;
        const fs::path target = fs::read_symlink(name, ec);
        if (ec) return false;
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    return false;
}

// A rename lives in the folder: until the folder is flushed too, a power cut may bring the old file back.
// A file system that cannot flush folders says EINVAL, and there the rename is as safe as it gets.
bool flushFolderOf(const fs::path& file, std::string& reason) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        reason = "its folder: " + lastError();
        return false;
    }
    const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
    if (!flushed) reason = "its folder: " + lastError();
    ::close(fd);
    return flushed;
}

}  // namespace

fs::path temporaryFileFor(const fs::path& file) {
    // The process id keeps two programs writing one file at once from taking each other's temporary file.
    fs::path tmp = file;
    tmp += ".";
    tmp += std::to_string(::getpid());
    tmp += ".tmp";
    return tmp;
}

SafeFileWriter::SafeFileWriter(const fs::path& file, std::string* failure)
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
    if (!regularOrNew || isStreamAlias(file)) {
        // Appending, so a standard output redirected into a file keeps what was written before.
        fd_ = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd_ < 0) fail(lastError());
        return;
    }
    // Through a link the file it names is replaced, and the link stays.
    if (fs::is_symlink(fs::symlink_status(file, ec))) {
        target_ = fs::canonical(file, ec);
        if (ec) {
            fail(ec.message());
            return;
        }
    }
    const fs::path temporary = temporaryFileFor(target_);
    fd_ = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        const std::string reason = lastError();
        fail("its temporary file " + temporary.string() + ": " + reason);
        return;
    }
    temporary_ = temporary;
}

SafeFileWriter::~SafeFileWriter() { closeAndDiscard(); }

bool SafeFileWriter::append(std::string_view bytes) {
    while (ok() && !bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return fail(lastError());
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ok();
}

bool SafeFileWriter::finish() {
    if (!ok()) return false;
    if (!temporary_.empty() && ::fsync(fd_) != 0) return fail(lastError());
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return fail(lastError());
    if (temporary_.empty()) return true;
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(lastError());
    temporary_.clear();
    std::string reason;
    return flushFolderOf(target_, reason) || fail(reason);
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
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool writeFileSafely(const fs::path& file, std::string_view bytes, std::string* failure) {
    SafeFileWriter writer(file, failure);
    return writer.append(bytes) && writer.finish();
}

}  // namespace qv
