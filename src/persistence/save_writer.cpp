#include "persistence/save_writer.h"

#include <array>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/ini.h"
#include "platform/safe_write.h"

namespace qv {

SaveWriter::SaveWriter(std::filesystem::path folder, RenameWatcher watcher)
    : folder_(std::move(folder)), watcher_(std::move(watcher)), folderLock_(folder_), worker_([this] { writeInTurn(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    saveHandedOver_.notify_one();
    worker_.join();
}

void SaveWriter::write(SaveTexts save) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(save);
    }
    saveHandedOver_.notify_one();
}

void SaveWriter::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    saveFinished_.wait(lock, [this] { return idle(); });
}

void SaveWriter::discardPending() {
    std::unique_lock lock(mutex_);
    waiting_.reset();
    saveFinished_.wait(lock, [this] { return idle(); });
    // A failed file removes its own temporary file; one left behind all the same (its removal failed) must not
    // outlive the game it was written for.
    for (const char* name : kSaveFileNames) {
        std::error_code ignored;
        std::filesystem::remove(temporaryFileFor(folder_ / name), ignored);
    }
}

bool SaveWriter::takeFailure() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failedSinceTaken_, false);
}

std::size_t SaveWriter::savesWritten() const {
    const std::lock_guard lock(mutex_);
    return savesWritten_;
}

// The worker: one save at a time; on stopping it still writes the one waiting.
void SaveWriter::writeInTurn() {
    std::unique_lock lock(mutex_);
    for (;;) {
        saveHandedOver_.wait(lock, [this] { return stopping_ || waiting_; });
        if (!waiting_) return;
        const SaveTexts save = std::move(*std::exchange(waiting_, std::nullopt));
        writing_ = true;
        lock.unlock();

        const std::optional<std::string> failure = writeFiles(save);
        reportOnce(failure);

        lock.lock();
        writing_ = false;
        if (failure)
            failedSinceTaken_ = true;
        else
            ++savesWritten_;
        saveFinished_.notify_all();
    }
}

std::optional<std::string> SaveWriter::writeFiles(const SaveTexts& save) {
    if (auto refused = folderLock_.readyForSave()) return refused;
    std::array<NamedText, kSaveFileCount> files;
    for (std::size_t file = 0; file < kSaveFileCount; ++file) files[file] = {kSaveFileNames[file], save.files[file]};
    return writeFileSet(folder_, files, formatNumber(save.counter), watcher_);
}

// An autosave into a full disk fails every ten seconds; one line says so until a save gets through again.
void SaveWriter::reportOnce(const std::optional<std::string>& failure) {
    if (failure && !inFailureRun_) std::fprintf(stderr, "quintavel: the game was not saved: %s\n", failure->c_str());
    inFailureRun_ = failure.has_value();
}

}  // namespace qv
