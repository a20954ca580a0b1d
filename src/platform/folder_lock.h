// FolderLock: keeps a second running game out of a save folder, so two games never write over each other's
// company or sweep each other's files. The lock lives as long as the object; the kernel lets go of it when the
// process ends, however it ends.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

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

// Keeps the save folder locked while saves go into it. A folder removed while the game runs is made again for
// the next save, and the game's lock went with the old folder: whatever folder stands at the path when it is not
// the one seen before is locked again before a save goes in, so a second game cannot start on it, and no save
// goes into one that a second game has already taken.
class FolderLockKeeper {
public:
    // Notes the folder that stands at the path now, which the game has locked (or could not lock) at its start.
    explicit FolderLockKeeper(std::filesystem::path folder);
    // Makes the folder again when it is gone and locks a folder not seen before; the reason no save may go in
    // (another running game has the new folder), or nothing.
    std::optional<std::string> readyForSave();

private:
    using Identity = std::pair<dev_t, ino_t>;
    std::optional<Identity> identityNow() const;

    const std::filesystem::path folder_;
    std::optional<Identity> seen_;
    std::optional<FolderLock> lock_;
};

}  // namespace qv
