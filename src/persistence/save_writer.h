// SaveWriter: writes saves to the save folder off the simulation thread, each whole or not at all, so a step
// only pays for taking the texts.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "persistence/save_set.h"
#include "platform/file_set.h"
#include "platform/folder_lock.h"

namespace qv {

class SaveWriter {
public:
    // `watcher` hears of each save's renames (see writeFileSet); tests stop a save there.
    explicit SaveWriter(std::filesystem::path folder, RenameWatcher watcher = {});
    // Finishes the save being written and the one waiting before it goes.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Hands a save over and returns at once. At most one save waits while another is written: a newer one
    // takes the waiting one's place, since only the newest matters and a fast game must not pile saves up.
    // A save is written as writeFileSet writes a set: every file new, or (on a failure) every file old.
    void write(SaveTexts save);
    // Returns once the saves handed over so far are on disk or have failed (or were replaced by a newer one).
    void waitUntilWritten();
    // Drops the save waiting, waits for the one being written, and removes any temporary file a save of this
    // folder left behind.
    void discardPending();
    // Whether a save failed since the last call; the old files stay where a write failed. The reason goes to
    // stderr once per run of failures, not once per save.
    bool takeFailure();
    // Saves written whole so far.
    std::size_t savesWritten() const;

private:
    void writeInTurn();
    // The reason the save failed, or nothing when all its files are in place.
    std::optional<std::string> writeFiles(const SaveTexts& save);
    void reportOnce(const std::optional<std::string>& failure);
    bool idle() const { return !waiting_ && !writing_; }

    const std::filesystem::path folder_;
    const RenameWatcher watcher_;
    mutable std::mutex mutex_;
    std::condition_variable saveHandedOver_;  // wakes the worker for a save or to stop
    std::condition_variable saveFinished_;    // wakes those waiting for the writer to run dry
    std::optional<SaveTexts> waiting_;        // handed over, not yet started
    bool writing_ = false;                    // a save has left waiting_ and is not finished
    bool stopping_ = false;
    bool failedSinceTaken_ = false;
    std::size_t savesWritten_ = 0;
    bool inFailureRun_ = false;  // the worker's own: whether the last save failed, so stderr hears of a run once
    FolderLockKeeper folderLock_;  // the worker's own
    std::thread worker_;         // last, so it starts after everything it uses
};

}  // namespace qv
