#include "stations/station.h"

#include "art/catalog.h"
#include "platform/fields.h"
#include "stations/station_row.h"
#include "world/game.h"
#include "world/probe_cell.h"
#include "world/station_registry.h"

namespace qv {

namespace {
constexpr double kNewStationType = 1;
// The creation point is a cell's grid-space centre; the row records that cell's column and row less 1.
constexpr double kRowOriginShift = 112.5;
}  // namespace

void Station::onCreate(Game& game) {
    ottabusz = 0;
    stationszam = 0;
    stationx = (x - kRowOriginShift) / kCellH;
    stationy = (y - kRowOriginShift) / kCellH;
    // With all 30 rows taken (a load of a full game), `stationlistnumber` names no row; the table the load
    // reads afterwards holds the rows anyway.
    if (auto* row = stationRowOf(game, game.g.stationlistnumber)) {
        (*row)[station_col::Column] = stationx;
        (*row)[station_col::Row] = stationy;
        (*row)[station_col::Type] = kNewStationType;
        (*row)[station_col::Activity] = kFreshActivity;
    }
    sprite = orientation_ == StationOrientation::A ? art::spr_st_01a : art::spr_st_01b;
    frame = 0;
    depth = -y;
    setTimer(kActivityTimer, kActivitySteps);
}

void Station::onTimer(Game& game, int timer) {
    if (timer != kActivityTimer) return;
    if (auto* row = stationRowOf(game, stationszam); row && (*row)[station_col::Activity] > 0)
        (*row)[station_col::Activity] -= 1;
    setTimer(kActivityTimer, kActivitySteps);
}

// The station takes the world-space snap of its position and that cell's depth; a save keeps both, and no
// rule reads them.
void Station::onStep(Game& game) {
    if (!snappedAt_ || snappedAt_->x != x || snappedAt_->y != y || snappedDepth_ != depth) {
        const Cell c = snapInstanceToCell(*this);
        depth = -(c.i + c.j);
        snappedAt_ = position();
        snappedDepth_ = depth;
    }
    board(game);
}

void Station::fields(FieldVisitor& v) {
    v.number({.save = "obj_st_01a_depth"}, depth);
    v.number({"ottabusz", "obj_st_01a_ottabusz"}, ottabusz);
    v.number({"stationszam", "obj_st_01a_stationszam"}, stationszam);
    v.number({"stationx", "obj_st_01a_stationx"}, stationx);
    v.number({"stationy", "obj_st_01a_stationy"}, stationy);
    v.timer("obj_st_01a_alarm0", kActivityTimer);
}

Station& createStation(Game& game, Cell c, StationOrientation o) {
    const Point at = gridCentre(c);
    if (o == StationOrientation::A) return game.room.create<StationA>(game, at.x, at.y);
    return game.room.create<StationB>(game, at.x, at.y);
}

}  // namespace qv
