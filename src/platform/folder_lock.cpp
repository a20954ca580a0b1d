#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace qv {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFolderLockName;
    // Read only, which a lock needs no more than, so a lock file already there works in a folder turned read
    // only; not inherited by programs the game starts (the mail program), which may outlive it.
    fd_ = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    const int openError = errno;
    struct stat seen {};
    if (fd_ < 0 || ::fstat(fd_, &seen) != 0 || !S_ISREG(seen.st_mode)) {
        const bool opened = fd_ >= 0;
        state_ = opened || openError == ELOOP || openError == EISDIR ? State::InTheWay : State::Unwritable;
        reason_ = file.string() + ": " + (opened ? "not a regular file" : std::strerror(openError));
        if (opened) ::close(fd_);
        fd_ = -1;
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    const int lockError = errno;
    state_ = lockError == EWOULDBLOCK ? State::InUse : State::Unwritable;
    reason_ = file.string() + ": " + std::strerror(lockError);
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLockKeeper::FolderLockKeeper(std::filesystem::path folder) : folder_(std::move(folder)), seen_(identityNow()) {}

std::optional<FolderLockKeeper::Identity> FolderLockKeeper::identityNow() const {
    struct stat seen {};
    if (::stat(folder_.c_str(), &seen) != 0 || !S_ISDIR(seen.st_mode)) return std::nullopt;
    return Identity{seen.st_dev, seen.st_ino};
}

std::optional<std::string> FolderLockKeeper::readyForSave() {
    std::optional<Identity> now = identityNow();
    if (now && now == seen_) return std::nullopt;
    if (!now) {
        std::error_code error;
        std::filesystem::create_directories(folder_, error);
        if (error) return "cannot make the folder " + folder_.string() + ": " + error.message();
        now = identityNow();
    }
    lock_.emplace(folder_);
    if (lock_->state() == FolderLock::State::InUse)
        return "the save folder " + folder_.string() + " was made again and is in use by another running game";
    // A folder that cannot be locked is saved into as at the start, where the game could not lock it either.
    seen_ = now;
    std::fprintf(stderr, "quintavel: the save folder %s was made again for the save and is locked again\n",
                 folder_.c_str());
    return std::nullopt;
}

}  // namespace qv
