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

bool report(const fs::path& file, const std::string& what, const std::string& reason) {
    std::fprintf(stderr, "quintavel: cannot write %s: %s%s\n", file.c_str(), what.c_str(), reason.c_str());
    return false;
}

std::string lastError() { return std::strerror(errno); }

// Writes every byte, going on after a short write or a signal.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Closes even after a failed write, but reports the first failure's reason.
bool closeAfter(int fd, bool writtenSoFar) {
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!writtenSoFar) errno = savedErrno;
    return writtenSoFar && closed;
}

bool writeDirectly(const fs::path& file, std::string_view bytes) {
    // Appending, so a standard output redirected into a file keeps what was written before.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return report(file, "", lastError());
    if (!closeAfter(fd, writeAll(fd, bytes))) return report(file, "", lastError());
    return true;
}

bool writeThroughTemporaryFile(const fs::path& file, std::string_view bytes) {
    const fs::path tmp = temporaryFileFor(file);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return report(file, "its temporary file " + tmp.string() + ": ", lastError());
    const bool written = closeAfter(fd, writeAll(fd, bytes) && ::fsync(fd) == 0);
    if (!written || std::rename(tmp.c_str(), file.c_str()) != 0) {
        const std::string reason = lastError();
        ::unlink(tmp.c_str());
        return report(file, "", reason);
    }
    return true;
}

// Files reached through /dev or /proc (/dev/stdout, /dev/fd/1) are streams of this process: never rename there.
bool isStreamAlias(const fs::path& file) {
    std::error_code ec;
    const fs::path folder = fs::canonical(file.parent_path().empty() ? fs::path(".") : file.parent_path(), ec);
    if (ec) return false;
    const std::string text = folder.string();
    return text == "/dev" || text.rfind("/dev/", 0) == 0 || text.rfind("/proc/", 0) == 0;
}

}  // namespace

fs::path temporaryFileFor(const fs::path& file) {
    fs::path tmp = file;
    tmp += ".tmp";
    return tmp;
}

bool writeFileSafely(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec && status.type() != fs::file_type::not_found) return report(file, "", ec.message());
    if (status.type() == fs::file_type::directory) return report(file, "", "it is a folder");
    const bool regularOrNew = status.type() == fs::file_type::regular || status.type() == fs::file_type::not_found;
    if (!regularOrNew || isStreamAlias(file)) return writeDirectly(file, bytes);

    // Through a link the file it names is replaced, and the link stays.
    fs::path target = file;
    if (fs::is_symlink(fs::symlink_status(file, ec))) {
        target = fs::canonical(file, ec);
        if (ec) return report(file, "", ec.message());
    }
    return writeThroughTemporaryFile(target, bytes);
}

}  // namespace qv
