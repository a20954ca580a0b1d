// DebugReadout: while `showing` is 1, a text read-out of internal values on the screen layer: the day or night,
// station and bus counts, the registry's counters, the route editor's scratch values and the first rows of the
// station and town registries. No control sets `showing`; a developer does, by hand. It stands in the game room
// before GameState, so the night overlay dims it as it dims the map.
#pragma once

#include "platform/room.h"

namespace qv {

class DebugReadout final : public Instance {
public:
    static constexpr int kRowsShown = 6;

    const char* className() const override { return "DebugReadout"; }
    void drawScreen(Game& game, DrawList& out) override;
};

}  // namespace qv
