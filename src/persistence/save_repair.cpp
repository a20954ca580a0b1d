/*
 * Runs one set of checks for both the repair and the mere search for problems, with a flag
 * deciding whether what they find is mended.
 */
#include "persistence/save_repair.h"

#include <iostream>
#include <sstream>

#include "persistence/save_repair_audit.h"
#include "world/game.h"
#include "world/world_tiles.h"

namespace qv {

namespace {

std::vector<std::string> audit(Game& game, bool mending) {
    RepairAudit audit(mending);
    auditSavedValues(game, audit);
    auditStations(game, audit);
    auditRouteStops(game, audit);
    auditGarageStands(game, audit);
    // Waits for the last check, so several mends to the grids cost one laying.
    if (audit.mapNeedsLaying()) relayMap(game, game.g.daytime);
    return audit.takeLines();
}

}  // namespace

void RepairAudit::report(const std::string& line) { std::cerr << "save repair: " << line << '\n'; }

std::string cellText(Cell c) {
    std::ostringstream out;
    out << "cell (" << c.i << ", " << c.j << ")";
    return out.str();
}

std::string pointText(Point p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

// The returned lines are dropped, as found() has already sent each to stderr.
void repairLoadedGame(Game& game) { audit(game, true); }

std::vector<std::string> findInconsistencies(Game& game) { return audit(game, false); }

}  // namespace qv
