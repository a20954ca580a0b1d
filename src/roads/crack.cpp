/*
 * Keeps a crack in grid space for placing and finding it, and converts its position to world
 * coordinates only to draw it.
 */
#include "roads/crack.h"

#include "art/catalog.h"
#include "platform/fields.h"
#include "roads/tool_cell.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr Point kImageLift{10, -2.5};
}  // namespace

void Crack::onCreate(Game&) {
    setMask(art::spr_repedes);
    sprite = art::spr_repedes;
    depth = kDepth;
}

void Crack::drawWorld(Game&, DrawList& out) {
    // The lift goes into the drawn point alone; the instance's position stays as it was.
    const Point at = gridToWorld(position(), kImageLift);
    out.image(Layer::World,
              {.sprite = sprite, .frame = static_cast<int>(frame), .x = at.x, .y = at.y, .depth = depth});
}

void Crack::fields(FieldVisitor& v) {
    v.number({.save = "obj_repedes_depth"}, depth);
    v.image({"image", "obj_repedes_sprite_index"}, sprite);
    v.number({"image_index", "obj_repedes_image_index"}, frame);
    v.number({"image_speed", "obj_repedes_image_speed"}, frameSpeed);
}

// Does not look for a crack already there: a caller wanting one per cell asks crackOn first, as
// CrackSpawner does.
Crack& addCrack(Game& game, Cell c) {
    const Point at = gridCentre(c);
    return game.room.create<Crack>(game, at.x, at.y);
}

Crack* crackOn(Game& game, Cell c) { return game.room.overlappingBox<Crack>(cellTestBox(game, c)); }

}  // namespace qv
