// SaveKeeper: the game's save keeping. A save takes the six files' texts from the game in the step that asks
// for it and hands them to a writer that puts them on disk off the simulation thread.
#pragma once

#include <cstddef>
#include <filesystem>

#include "persistence/save_writer.h"
#include "world/save_keeping.h"

namespace qv {

class SaveKeeper final : public SaveKeeping {
public:
    explicit SaveKeeper(std::filesystem::path folder);

    void saveNow(Game& game) override;
    void finishWriting() override { writer_.waitUntilWritten(); }
    void discardPending() override { writer_.discardPending(); }

    // Saves taken from the game so far, and saves written whole.
    std::size_t savesTaken() const { return savesTaken_; }
    std::size_t savesWritten() const { return writer_.savesWritten(); }
    bool takeFailure() override { return writer_.takeFailure(); }
    // Into "previous/" in the save folder (see previous_save.h).
    std::optional<std::string> moveSaveToPrevious() override;

private:
    const std::filesystem::path folder_;
    SaveWriter writer_;
    std::size_t savesTaken_ = 0;
};

}  // namespace qv
