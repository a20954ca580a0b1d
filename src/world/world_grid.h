// WorldGrid: creates the three board grids and, 30 steps into the game room, lays out the map; shows the
// path grid while F10 has switched it on, with a line on the screen that says what the squares are.
#pragma once

#include "platform/geometry.h"

#include "platform/room.h"

namespace qv {

// The line that names the path grid while it shows, so its squares are not taken for a grid to build on.
inline constexpr const char* kPathGridLabel = "Path grid: green squares free, red blocked (F9 hides it)";
inline constexpr Point kPathGridLabelAt{512, 752};

class WorldGrid final : public Instance {
public:
    static constexpr int kMapTimer = 0;  // lays out the map 30 steps into the game room

    const char* className() const override { return "WorldGrid"; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    void onKeyRelease(Game& game, int code) override;
    void drawWorld(Game& game, DrawList& out) override;
    void drawScreen(Game& game, DrawList& out) override;
    void fields(FieldVisitor& v) override;

    double show1 = 0;  // 1 while the path-grid overlay is shown
};

}  // namespace qv
