// Makes a just-loaded game agree with itself. A save's files are renamed one by one, so a crash can leave
// files from two saves, and a hand-edited save can say anything: the station objects are taken as the truth,
// and the house grid, the registry rows, the station signs, the garage stands and the buses' stops are made
// to agree with them. A game that already agrees is left exactly as it is.
#pragma once

#include <string>
#include <vector>

namespace qv {

class Game;

// Each change is reported as one line on stderr.
void repairLoadedGame(Game& game);

// What the repair would change, one readable line per problem; empty when the game agrees with itself. It
// changes nothing.
std::vector<std::string> findInconsistencies(Game& game);

}  // namespace qv
