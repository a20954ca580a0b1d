// FolderLock: keeps a second running game out of a save folder, so two games never write over each other's
// company or sweep each other's files. The lock lives as long as the object; the kernel lets go of it when the
// process ends, however it ends.
#pragma once

#include <filesystem>
#include <string>

namespace qv {

// The lock file in the save folder; it holds nothing and is never a save file.
inline constexpr const char* kFolderLockName = "quintavel.lock";

class FolderLock {
public:
    enum class State {
        Held,         // this game has the folder
        InUse,        // another running game has it
        InTheWay,     // something that is no file (a folder, a link) stands at the lock file's name
        Unwritable,   // the folder takes no new file; its saves fail too, and say so
    };

    // Tries once, without waiting.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    // Why the lock was not had, when it was not.
    const std::string& reason() const { return reason_; }

private:
    State state_ = State::Unwritable;
    std::string reason_;
    int fd_ = -1;
};

}  // namespace qv
