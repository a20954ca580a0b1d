// Brings passengers to the stations: every 250 to 450 steps it adds waiting passengers to each station from the
// houses around it and its type, lets stations that buses no longer serve lose some, and draws every waiting count
// over its station.
#pragma once

#include <array>

#include "platform/room.h"
#include "world/game.h"

namespace qv {

class PassengerGenerator final : public Instance {
public:
    static constexpr int kPassTimer = 0;  // the next generation pass; not saved, a loaded game starts it afresh
    // The counts stand in front of every building, town sign and bus, so a station's count is never hidden.
    static constexpr double kCountDepth = -250;
    static constexpr int kPickCount = 6;

    const char* className() const override { return "PassengerGenerator"; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    void drawWorld(Game& game, DrawList& out) override;
    void fields(FieldVisitor& v) override;

    double allhouse = 0;  // the last nine-cell sum of house codes around a station
    // The random picks of the row being handled, in the order pass7, pass10, pass15, pass20, pass25, pass35.
    std::array<double, kPickCount> picks{};

private:
    void drawPicks(Rng& rng);
    void serveRow(const CellGrid& dshouse, StationList::value_type& row);
};

}  // namespace qv
