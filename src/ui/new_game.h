// The new-game confirmation: while the settings bar shows it, a right-button release on it deletes the six save
// files and restarts the game from its first scene, which then starts a new game; a save file that cannot be
// deleted stops it there with a message, and the game goes on.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/room.h"
#include "world/controls.h"

namespace qv {

inline constexpr ScreenRect kNewGameCard{277, 71, 722, 195};

// The save files in the order a new game deletes them.
inline constexpr std::array<const char*, 6> kSaveFilesInDeletionOrder{
    "Terrain1.ini", "Terrain2.ini", "Save.ini", "Array.ini", "Array2.ini", "Objects.ini"};

struct SaveDeletion {
    std::vector<std::string> deleted;    // the files deleted, in the order they went
    std::optional<std::string> failure;  // why the deletion stopped, if it did
};

// Deletes, in order, each save file of the folder that exists. Something in a save file's place that is no file
// (a folder of that name) stops it before anything is deleted; a file that cannot be deleted stops it there.
SaveDeletion deleteSaveFiles(const std::filesystem::path& folder);

class NewGameConfirmation {
public:
    // The MainMenu timer that takes the failure message down again.
    static constexpr int kMessageTimer = 4;
    static constexpr double kMessageSteps = 300;

    void draw(const Game& game, DrawList& out) const;
    // A right release on the card while it shows.
    void test(Game& game, Instance& menu);
    void onTimer(int timer) {
        if (timer == kMessageTimer) failed_ = false;
    }

private:
    bool failed_ = false;  // the last confirmation could not delete the old save
};

}  // namespace qv
