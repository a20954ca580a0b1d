#include "ui/debug_probe.h"

#include "art/catalog.h"
#include "art/sounds.h"
#include "roads/tool_cell.h"
#include "world/effects.h"
#include "world/game.h"

namespace qv {

void DebugProbe::onCreate(Game&) { sprite = art::spr_cell; }

// A press anywhere counts, over a panel too: the probe is a developer's tool, not a control.
void DebugProbe::onPointer(Game& game) {
    if (!game.input.pressed(0, Button::Left)) return;
    coinBurst(game, x, y, kCoins);
    game.playSound(art::sd_coin);
}

void DebugProbe::onStep(Game& game) { followPointer(game, *this); }

void DebugProbe::drawWorld(Game&, DrawList& out) { drawCellMarker(out, *this); }

}  // namespace qv
