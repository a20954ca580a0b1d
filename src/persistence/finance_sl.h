// The company's books in "Finance.ini": the totals since the history began and one section per kept day, written
// with the six other files of a save and read back without trusting them.
#pragma once

#include <string>

#include "platform/ini.h"

namespace qv {

class Game;

// The file's text for the game's ledger; it ends with the save's counter, as every file of a save does.
std::string financeFile(const Game& game, double counter);

// Takes the books the file holds into the game's ledger, carried on from the loaded day and money. Amounts are
// brought into the range money has, days into whole numbers in order, and no more rows are taken than the
// ledger keeps; a file without its totals starts an empty history (with a line on stderr).
void loadFinance(Game& game, const IniFile& ini);

}  // namespace qv
