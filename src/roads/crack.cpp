#include "roads/crack.h"

#include "art/catalog.h"
#include "roads/tool_cell.h"
#include "world/game.h"

namespace qv {

namespace {
// Just in front of the road layer, behind everything standing on the map.
constexpr double kCrackDepth = 9998;
constexpr Point kDrawOffset{3760, -40};
}  // namespace

void Crack::onCreate(Game&) {
    mask = art::spr_repedes;
    depth = kCrackDepth;
}

void Crack::onStep(Game&) { depth = kCrackDepth; }

void Crack::drawWorld(Game&, DrawList& out) {
    const Point p = project(position());
    out.image(Layer::World,
              {.sprite = art::spr_repedes, .x = p.x + kDrawOffset.x, .y = p.y + kDrawOffset.y, .depth = depth});
}

void Crack::describe(FieldSink& out) const {
    out.text("image", art::kSprites[art::spr_repedes].name);
    out.number("image_index", 0);
    out.number("image_speed", 0);
}

Crack& addCrack(Game& game, Cell c) {
    const Point at = gridCentre(c);
    return game.room.create<Crack>(game, at.x, at.y);
}

Crack* crackOn(Game& game, Cell c) { return game.room.overlappingBox<Crack>(cellTestBox(game, c)); }

}  // namespace qv
