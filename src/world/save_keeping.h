// SaveKeeping: how the game keeps its one saved game. World objects (the Back key, the settings bar, the
// autosave) ask for a save through it without knowing how the six files are written; the null version, for
// games that keep no save, writes nothing.
#pragma once

#include <optional>
#include <string>

namespace qv {

class Game;

class SaveKeeping {
public:
    virtual ~SaveKeeping() = default;
    // Takes the game as it stands now and has it written; the writing may finish later, and a newer save
    // takes the place of one that has not begun.
    virtual void saveNow(Game& game) = 0;
    // Returns once every save asked for so far is on disk or has failed.
    virtual void finishWriting() = 0;
    // Drops the saves not yet written and removes their temporary files, so an old save cannot come back
    // over a new game.
    virtual void discardPending() = 0;
    // Whether a save failed since the last call (the game then says so); the old save stays.
    virtual bool takeFailure() = 0;
    // Before a new game: moves the saved company out of the way, all of it or none; why not, when it could not.
    virtual std::optional<std::string> moveSaveToPrevious() = 0;
};

class NullSaveKeeping final : public SaveKeeping {
public:
    void saveNow(Game&) override {}
    void finishWriting() override {}
    void discardPending() override {}
    bool takeFailure() override { return false; }
    std::optional<std::string> moveSaveToPrevious() override { return std::nullopt; }
};

}  // namespace qv
