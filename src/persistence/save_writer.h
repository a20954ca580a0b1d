// SaveWriter: writes saves to the save folder off the simulation thread, whole and in the order they were
// handed over, so a step only pays for taking the texts.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "persistence/save_set.h"

namespace qv {

class SaveWriter {
public:
    explicit SaveWriter(std::filesystem::path folder);
    // Finishes every save handed over before it goes.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Hands a save over and returns at once. Its six files are written in the order of kSaveFileNames, each
    // through a temporary file flushed to disk and renamed over the old one. A save stops at its first file
    // that fails: the files before it are new, the rest old.
    void write(SaveTexts save);
    // Returns once every save handed over so far is on disk or has failed.
    void waitUntilWritten();
    // Drops the saves not yet started, waits for the one being written, and removes any temporary file a save
    // of this folder left behind.
    void discardPending();
    // Whether a save failed since the last call; the old files stay where a write failed. The reason goes to
    // stderr once per run of failures, not once per save.
    bool takeFailure();
    // Saves written whole so far.
    std::size_t savesWritten() const;

private:
    void writeInTurn();
    // The reason the save failed, or nothing when all six files are in place.
    std::optional<std::string> writeFiles(const SaveTexts& save) const;
    void reportOnce(const std::optional<std::string>& failure);
    bool idle() const { return pending_.empty() && !writing_; }

    const std::filesystem::path folder_;
    mutable std::mutex mutex_;
    std::condition_variable saveHandedOver_;  // wakes the worker for a save or to stop
    std::condition_variable saveFinished_;    // wakes those waiting for the queue to run dry
    std::deque<SaveTexts> pending_;           // handed over, not yet started
    bool writing_ = false;                    // a save has left pending_ and is not finished
    bool stopping_ = false;
    bool failedSinceTaken_ = false;
    std::size_t savesWritten_ = 0;
    bool inFailureRun_ = false;  // the worker's own: whether the last save failed, so stderr hears of a run once
    std::thread worker_;         // last, so it starts after everything it uses
};

}  // namespace qv
