// The load step of the game room: reads the save folder, loads what it holds, and moves a save that cannot be
// used at all aside instead of losing it.
#pragma once

namespace qv {

class Game;

struct FolderLoad {
    double newestCounter = 0;  // the highest save counter among the files read
    bool movedAside = false;   // the files were unusable, renamed with ".damaged", and a new game starts
};

FolderLoad loadSaveFolder(Game& game);

}  // namespace qv
