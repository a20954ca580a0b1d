#include "stations/station_panel.h"

#include "art/catalog.h"
#include "art/town_names.h"
#include "platform/fields.h"
#include "stations/station_row.h"
#include "world/game.h"
#include "world/town_label.h"

namespace qv {

namespace {
// The number images: 30 by day, then the same lit by night.
constexpr int kNightNumbers = 30;
// The town name plates: one per name by day, then the same by night.
constexpr auto kTownNames = static_cast<int>(art::kTownNames.size());
constexpr double kNamePlateScale = 0.7;
constexpr double kBoardDrop = 1;

// The frame of a town's name plate, or none for a name number no plate carries.
int namePlateFrame(double szoveg, bool night) {
    if (!(szoveg >= 0 && szoveg < kTownNames)) return -1;
    return static_cast<int>(szoveg) + (night ? kTownNames : 0);
}
}  // namespace

void StationPanel::onCreate(Game&) {
    sprite = art::spr_station_empty;
    mask = art::spr_station_empty;
    depth = kDepth;
    type = 1;
}

// The board with the number goes down first; the name of the town nearest the sign lies over its middle.
void StationPanel::drawWorld(Game& game, DrawList& out) {
    if (!out.recording()) return;  // only drawing here, and the town search is not free
    const bool night = game.g.daytime == 1;
    if (const auto row = stationRow(sorszam)) {
        const int number = static_cast<int>(*row) + (night ? kNightNumbers : 0);
        out.image(Layer::World, {.sprite = art::spr_station_empty, .frame = number, .x = x, .y = y + kBoardDrop,
                                 .depth = depth});
    }
    const TownLabel* town = game.room.nearest<TownLabel>(position());
    if (!town) return;
    const int plate = namePlateFrame(town->szoveg, night);
    if (plate < 0) return;
    out.image(Layer::World, {.sprite = art::spr_table_empty, .frame = plate, .x = x, .y = y, .depth = depth,
                             .xscale = kNamePlateScale, .yscale = kNamePlateScale});
}

void StationPanel::fields(FieldVisitor& v) {
    v.number({.save = "obj_sorszam_depth"}, depth);
    v.number({"sorszam", "obj_sorszam"}, sorszam);
    v.number({"type", "obj_type"}, type);
}

}  // namespace qv
