// SaveWriter: writes saves to the save folder off the simulation thread, whole and in the order they were
// handed over, so a step only pays for taking the texts.
#pragma once

#include <filesystem>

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
    // through a temporary file flushed to disk and renamed over the old one.
    void write(SaveTexts save);
    // Returns once every save handed over so far is on disk or has failed.
    void waitUntilWritten();
    // Drops the saves not yet started, waits for the one being written, and removes any temporary file a save
    // of this folder left behind.
    void discardPending();
    // Whether a save failed since the last call; the old files stay where a write failed. The reason goes to
    // stderr once per run of failures, not once per save.
    bool takeFailure();
};

}  // namespace qv
