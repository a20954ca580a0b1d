// Station: the object of one bus stop that lets passengers board the buses calling there and keeps its
// registry row's activity counter fresh. It is never drawn: its building is a tile of the house grid and
// its sign is the StationPanel.
#pragma once

#include <optional>

#include "platform/room.h"
#include "world/cell_codes.h"
#include "world/coords.h"

namespace qv {

class Station : public Instance {
public:
    // Both orientations save under the keys of orientation A.
    static constexpr const char* kSaveNameA = "obj_st_01a";
    static constexpr const char* kSaveNameB = "obj_st_01b";
    static constexpr int kActivityTimer = 0;
    static constexpr double kActivitySteps = 60;
    // A call sets the row's activity counter to this; passenger generation stops once it has run down to 10.
    static constexpr double kFreshActivity = 50;

    StationOrientation orientation() const { return orientation_; }

    const char* saveName() const override { return orientation_ == StationOrientation::A ? kSaveNameA : kSaveNameB; }
    // Takes registry row `stationlistnumber`; the placer then binds the row with `stationszam`.
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    void onStep(Game& game) override;
    void fields(FieldVisitor& v) override;

    double stationszam = 0;  // the registry row
    double ottabusz = 0;     // 1 from a boarding until the nearest bus leaves the end of its path
    double stationx = 0;     // the station cell's column and row, less 1, as the row records them
    double stationy = 0;

protected:
    explicit Station(StationOrientation o) : orientation_(o) {}

private:
    void board(Game& game);

    // Where the last snap left the station and the depth it gave: snapping again changes nothing until some
    // other hand (a load) writes the position or the depth.
    std::optional<Point> snappedAt_;
    double snappedDepth_ = 0;

    StationOrientation orientation_;
};

class StationA final : public Station {
public:
    StationA() : Station(StationOrientation::A) {}
    const char* className() const override { return "StationA"; }
};

class StationB final : public Station {
public:
    StationB() : Station(StationOrientation::B) {}
    const char* className() const override { return "StationB"; }
};

// Creates the Station of the orientation at the grid-space centre of the cell.
Station& createStation(Game& game, Cell c, StationOrientation o);

}  // namespace qv
