/*
 * Reads a whole file through one descriptor and reports the outcome as a status, with a reason
 * when it is refused. The kind and size are checked on the open descriptor before reading starts,
 * and the size again as the text grows. Each way out closes the descriptor through its owner.
 */
#include "platform/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

// Closes the descriptor when the read is over, however it ends.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time, by when the number might belong to
    // another file.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

FileRead refused(FileRead::Status status, std::string reason) {
    return {.status = status, .text = {}, .reason = std::move(reason)};
}
FileRead unreadable(std::string reason) { return refused(FileRead::Status::Unreadable, std::move(reason)); }
FileRead unfit(std::string reason) { return refused(FileRead::Status::Unfit, std::move(reason)); }

std::string sizeLimit(std::uintmax_t largest) {
    // Whole MiB with any fraction dropped: 32 << 20 gives "32 MiB", 1000 gives "1000 bytes".
    return largest >= (std::uintmax_t{1} << 20) ? std::to_string(largest >> 20) + " MiB" : std::to_string(largest) + " bytes";
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::uintmax_t largest) {
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0) {
        // The default status is Missing, so an empty result says that nothing is there.
        if (errno == ENOENT) return {};
        return unreadable(std::strerror(errno));
    }
    struct stat info{};
    if (::fstat(file.fd(), &info) != 0) return unreadable(std::strerror(errno));
    // A folder can be opened for reading, so it has to be told apart here; it counts as
    // unreadable, not unfit.
    if (S_ISDIR(info.st_mode)) return unreadable(std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode)) return unfit("not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > largest) return unfit("larger than " + sizeLimit(largest));
    FileRead read{.status = FileRead::Status::Read, .text = {}, .reason = {}};
    read.text.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[1 << 16];
    for (;;) {
        // A read may return less than asked for, so only 0 marks the end.
        const ssize_t got = ::read(file.fd(), chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            // A signal broke in before any bytes came; the read is tried again.
            if (errno == EINTR) continue;
            return unreadable(std::strerror(errno));
        }
        read.text.append(chunk, static_cast<std::size_t>(got));
        if (read.text.size() > largest) return unfit("larger than " + sizeLimit(largest));
    }
    return read;
}

}  // namespace qv
