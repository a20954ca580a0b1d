// The twenty kinds of houses and the town centre. A house image is 150 x 125; its cell's centre
// lies at (75, 89.5), so the building rises above its cell.
#include <array>
#include <cmath>

#include "art/buildings.h"
#include "art/painters.h"
#include "art/style.h"

namespace qv::art {
namespace {

// Paints one house or the town centre into a cairo context, back to front, since whatever is
// painted later covers what is there. paintHouse sends low kinds through the kHomes table to
// paintHome, and the rest to a function of their own. Each building lays its ground first, then
// the shadow, the walls with their windows and doors, and the roof. Positions are in cell units
// around kCell, so the cell's edges lie at -0.5 and 0.5; Face::Left is a block's v1 side and
// Face::Right its u1 side. isoBox has no night flag and gets colours already passed through lit,
// while roofs, doors and plants get plain colours along with the flag.
constexpr Iso kCell{75, 89.5};
// Height of one storey, used for both walls and window rows, so the two stay in step. The office
// tower and the town hall use their own row heights of 13 and 12 instead.
constexpr double kStorey = 14;

enum class Roof { Gable, Hip, Flat };
// Lawn adds nothing to the grass and footpath that yard lays for the other kinds too.
enum class Yard { Lawn, Hedge, Fence, Flowers };
enum class Annex { None, Garage, Porch };

// One small home of the first series.
struct Home {
    double halfU, halfV;  // footprint half-size in cells
    int floors;
    Rgb wall, roof;
    Roof roofKind;
    // Read only for gable roofs; hip and flat roofs ignore it, though each row must still fill it
    // in.
    Ridge ridge;
    // Height of the roof above the top of the walls. It also places the chimney, and is 0 for the
    // flat roof, which does not use it.
    double rise;
    Yard yard;
    Annex annex;
    bool hasChimney;
};

// A row's position is its house kind and feeds its random seed. Inserting or removing a row
// therefore renumbers the homes after it and shifts the bigger buildings, which are numbered from
// the table's size.
constexpr std::array<Home, 15> kHomes{{
    {0.27, 0.21, 1, hex(0xefe3c2), hex(0xb8432f), Roof::Gable, Ridge::AlongU, 17, Yard::Hedge, Annex::None, true},
    {0.25, 0.25, 1, hex(0xa9c6d9), hex(0x4a5061), Roof::Hip, Ridge::AlongU, 16, Yard::Lawn, Annex::Garage, false},
    {0.19, 0.24, 2, hex(0xd08a5a), hex(0x6e4630), Roof::Gable, Ridge::AlongV, 16, Yard::Flowers, Annex::None, false},
    {0.28, 0.2, 2, hex(0xf2f0ea), hex(0x3f7a4a), Roof::Gable, Ridge::AlongU, 15, Yard::Fence, Annex::None, true},
    {0.24, 0.24, 1, hex(0xe9c86a), hex(0x9b3b2a), Roof::Hip, Ridge::AlongU, 17, Yard::Flowers, Annex::Porch, false},
    {0.2, 0.27, 2, hex(0xb55a3c), hex(0x5f636e), Roof::Gable, Ridge::AlongV, 15, Yard::Lawn, Annex::None, true},
    {0.27, 0.2, 1, hex(0xa8d5b5), hex(0x2f6f73), Roof::Gable, Ridge::AlongU, 15, Yard::Hedge, Annex::Porch, false},
    {0.22, 0.22, 2, hex(0xc7b5d9), hex(0x5b3a6b), Roof::Hip, Ridge::AlongU, 15, Yard::Flowers, Annex::None, false},
    {0.2, 0.26, 1, hex(0x9a6b43), hex(0x3b3330), Roof::Gable, Ridge::AlongV, 30, Yard::Lawn, Annex::None, false},
    {0.25, 0.25, 2, hex(0xe8e8e4), hex(0x8f969f), Roof::Flat, Ridge::AlongU, 0, Yard::Hedge, Annex::None, false},
    {0.26, 0.2, 2, hex(0xe6a08a), hex(0x51607a), Roof::Gable, Ridge::AlongU, 16, Yard::Lawn, Annex::Garage, false},
    {0.24, 0.24, 2, hex(0xb8b4aa), hex(0xa8382b), Roof::Hip, Ridge::AlongU, 17, Yard::Fence, Annex::None, true},
    {0.19, 0.25, 1, hex(0xc9dba0), hex(0x7a4b2c), Roof::Gable, Ridge::AlongV, 18, Yard::Hedge, Annex::None, true},
    {0.27, 0.19, 2, hex(0x8fb8de), hex(0x2e3a5c), Roof::Gable, Ridge::AlongU, 14, Yard::Fence, Annex::None, false},
    {0.23, 0.23, 1, hex(0xf0c29a), hex(0x4d7d3a), Roof::Hip, Ridge::AlongU, 18, Yard::Flowers, Annex::Garage, false},
}};

// Must run before the house is painted. The footpath starts at v = 0.1, while the front walls in
// the table stand between v = 0.13 and 0.21, so the house covers the path's inner end and no gap
// shows at the wall.
void yard(cairo_t* cr, Yard kind, unsigned seed, bool night) {
    groundPatch(cr, kCell, -0.46, 0.46, -0.46, 0.46, lit(hex(0x7dba55), night), 0.55);
    // A footpath from the front door to the front edge of the cell.
    groundPatch(cr, kCell, -0.06, 0.04, 0.1, 0.5, lit(palette::paving, night));
    switch (kind) {
        case Yard::Hedge:
            // Five bushes along the right-hand side, at v = -0.3, -0.13, 0.04, 0.21 and 0.38.
            for (double v = -0.3; v < 0.4; v += 0.17) bush(cr, kCell, 0.4, v, 4.5, hex(0x3e7d36), night);
            break;
        case Yard::Fence:
            // The two lengths of fence run along the front edge at v = 0.44 and leave a gap from u
            // = -0.1 to 0.08, which lets the footpath through at -0.06 to 0.04.
            fence(cr, kCell, -0.44, 0.44, -0.1, 0.44, night);
            fence(cr, kCell, 0.08, 0.44, 0.44, 0.44, night);
            break;
        case Yard::Flowers:
            flowers(cr, kCell, 0.3, 0.3, seed, night);
            flowers(cr, kCell, -0.3, 0.33, seed + 1, night);
            break;
        case Yard::Lawn:
            break;
    }
}

void paintHome(cairo_t* cr, const Home& h, int kind, bool night) {
    // The seeds taken from this one add at most 9, less than the step of 31, so no two homes share
    // a seed, while repeated paintings of one kind use the same ones.
    const unsigned seed = static_cast<unsigned>(kind) * 31 + 7;
    yard(cr, h.yard, seed, night);
    // The footprint is moved back by 0.04 and 0.06 to leave room for the front yard. For kind 0
    // this gives u from -0.31 to 0.23, v from -0.27 to 0.15, and walls 16 high.
    const Block body{-h.halfU - 0.04, h.halfU - 0.04, -h.halfV - 0.06, h.halfV - 0.06, 0, h.floors * kStorey + 2};
    dropShadow(cr, kCell, body, night);
    if (h.annex == Annex::Garage) {
        // The garage is flush with the front wall and sticks out 0.2 beyond the body's u0 side.
        // With halfU at 0.26, as in kind 10, it ends exactly at the cell's edge, -0.5, so a wider
        // home with a garage would leave its cell. It is painted before the body, which stands
        // nearer the viewer.
        const Block garage{body.u0 - 0.2, body.u0, body.v1 - 0.26, body.v1, 0, 10};
        const Rgb wall = lit(scaled(h.wall, 0.92), night);
        isoBox(cr, kCell, garage, wall, lit(hex(0x8a8d94), night));
        door(cr, kCell, garage, Face::Left, 0.5, 0.14, 8, hex(0xdedbd2), false);
    }
    const Rgb wall = lit(h.wall, night);
    isoBox(cr, kCell, body, wall, scaled(wall, 1.1));
    // Three columns need a halfU above 0.22, so exactly 0.22 gives two. The count matters only for
    // homes of two floors, as a single floor is set to two columns below.
    const int columns = h.halfU > 0.22 ? 3 : 2;
    WindowGrid grid{h.floors, columns, kStorey, 0.36, 0.5, 0.3};
    windows(cr, kCell, {body.u0, body.u1, body.v0, body.v1, body.z0, body.z1}, Face::Right,
            {h.floors, 2, kStorey, 0.4, 0.5, 0.3}, night, seed + 3);
    if (h.floors == 1) {
        grid.columns = 2;
        windows(cr, kCell, body, Face::Left, grid, night, seed);
    } else {
        // With more floors the front is done in two parts: full rows from the first storey upward,
        // then a single ground-floor window kept to the first 40 percent of the wall, away from
        // the door at 0.72.
        windows(cr, kCell, {body.u0, body.u1, body.v0, body.v1, kStorey, body.z1}, Face::Left,
                {h.floors - 1, columns, kStorey, 0.36, 0.5, 0.2}, night, seed);
        windows(cr, kCell, {body.u0, body.u0 + (body.u1 - body.u0) * 0.4, body.v0, body.v1, 0, kStorey},
                Face::Left, {1, 1, kStorey, 0.45, 0.5, 0.3}, night, seed + 9);
    }
    door(cr, kCell, body, Face::Left, 0.72, 0.07, 10, scaled(h.roof, 0.9), night);
    if (h.annex == Annex::Porch) {
        // A porch roof on two posts in front of the door.
        const Block porch{body.u0 + 0.45 * (body.u1 - body.u0), body.u1 - 0.02, body.v1, body.v1 + 0.09, 10, 11.5};
        for (const double u : {porch.u0 + 0.01, porch.u1 - 0.01}) {
            const Vec foot = kCell.at(u, porch.v1), top = kCell.at(u, porch.v1, porch.z0);
            cairo_move_to(cr, foot.x, foot.y);
            cairo_line_to(cr, top.x, top.y);
        }
        setColour(cr, lit(hex(0xf4f1e8), night));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        isoBox(cr, kCell, porch, lit(h.roof, night), lit(scaled(h.roof, 1.15), night));
    }
    // The roof goes on after walls and annex. It gets h.roof and h.wall as they stand in the
    // table, not the lit wall colour, because the roof painters are handed the night flag
    // themselves.
    switch (h.roofKind) {
        case Roof::Gable: gableRoof(cr, kCell, body, h.rise, h.ridge, h.roof, h.wall, night); break;
        case Roof::Hip: hipRoof(cr, kCell, body, h.rise, h.roof, night); break;
        case Roof::Flat: parapet(cr, kCell, body, h.roof, night); break;
    }
    if (h.hasChimney) {
        const double cu = body.u0 + 0.08, cv = (body.v0 + body.v1) / 2 - 0.04;
        // The chimney starts halfway up the roof's rise and ends 5 above its top, so it seems to
        // come out of the slope. For kind 0, with walls of 16 and a rise of 17, it runs from 24.5
        // to 38.
        chimney(cr, kCell, cu, cv, body.z1 + h.rise * 0.5, body.z1 + h.rise + 5, night);
    }
}

// --- The second series: bigger buildings -------------------------------------------------------

void apartments(cairo_t* cr, bool night) {
    groundPatch(cr, kCell, -0.46, 0.46, -0.46, 0.46, lit(palette::paving, night), 0.9);
    // Four storeys and a margin of 3 make walls 59 high. The balconies sit at 14, 28 and 42,
    // leaving the ground floor without one.
    const Block b{-0.34, 0.3, -0.3, 0.28, 0, 4 * kStorey + 3};
    dropShadow(cr, kCell, b, night);
    const Rgb wall = lit(hex(0xdccfb4), night);
    isoBox(cr, kCell, b, wall, wall);
    windows(cr, kCell, b, Face::Left, {4, 4, kStorey, 0.45, 0.55, 0.25}, night, 201);
    windows(cr, kCell, b, Face::Right, {4, 3, kStorey, 0.45, 0.55, 0.25}, night, 202);
    // Balcony slabs on the lit face.
    for (int f = 1; f < 4; ++f)
        isoBox(cr, kCell, {b.u0 + 0.06, b.u1 - 0.06, b.v1, b.v1 + 0.05, f * kStorey, f * kStorey + 1.5},
               lit(hex(0xf0ece2), night), lit(hex(0xf8f5ee), night));
    door(cr, kCell, b, Face::Left, 0.5, 0.1, 11, hex(0x6b4a2e), night);
    parapet(cr, kCell, b, hex(0x9a958a), night);
    // The stair head stands on the roof, from the top of the walls to 8 above it, so it has to
    // follow the parapet.
    const Block stair{-0.2, -0.04, -0.18, -0.04, b.z1, b.z1 + 8};
    isoBox(cr, kCell, stair, lit(hex(0xc9bea6), night), lit(hex(0xa09a8c), night));
    bush(cr, kCell, 0.38, 0.38, 5, palette::foliage, night);
}

void cornerShop(cairo_t* cr, bool night) {
    groundPatch(cr, kCell, -0.46, 0.46, -0.46, 0.46, lit(palette::paving, night), 0.9);
    const Block b{-0.3, 0.3, -0.3, 0.26, 0, 2 * kStorey + 6};
    dropShadow(cr, kCell, b, night);
    const Rgb wall = lit(hex(0xe9d9b0), night);
    isoBox(cr, kCell, b, wall, wall);
    // Shop windows on the ground floor, an awning above them, flats above that.
    windows(cr, kCell, b, Face::Left, {1, 3, kStorey + 2, 0.8, 0.7, 0.12}, night, 301);
    windows(cr, kCell, b, Face::Right, {1, 2, kStorey + 2, 0.8, 0.7, 0.12}, night, 302);
    // The flats' windows start at 18, just above the awning, which meets the wall at 17 and slopes
    // down to 11 at its outer edge.
    windows(cr, kCell, {b.u0, b.u1, b.v0, b.v1, kStorey + 4, b.z1}, Face::Left, {1, 3, kStorey, 0.4, 0.55, 0.2},
            night, 303);
    windows(cr, kCell, {b.u0, b.u1, b.v0, b.v1, kStorey + 4, b.z1}, Face::Right, {1, 2, kStorey, 0.4, 0.55, 0.2},
            night, 304);
    // Each stripe is a sixth of the front, here 0.1 wide, and is filled before the next begins
    // because the colours alternate, starting with red.
    for (int stripe = 0; stripe < 6; ++stripe) {
        const double u0 = b.u0 + (b.u1 - b.u0) * stripe / 6.0, u1 = b.u0 + (b.u1 - b.u0) * (stripe + 1) / 6.0;
        polygon(cr, {kCell.at(u0, b.v1, kStorey + 3), kCell.at(u1, b.v1, kStorey + 3),
                     kCell.at(u1, b.v1 + 0.09, kStorey - 3), kCell.at(u0, b.v1 + 0.09, kStorey - 3)});
        setColour(cr, lit(stripe % 2 ? hex(0xf4f1ea) : hex(0xd2443a), night));
        cairo_fill(cr);
    }
    parapet(cr, kCell, b, hex(0xb0584a), night);
    // The shop sign on the roof edge.
    const Block sign{b.u0 + 0.1, b.u1 - 0.1, b.v1 - 0.02, b.v1, b.z1, b.z1 + 7};
    isoBox(cr, kCell, sign, lit(hex(0x2f6fb5), night), lit(hex(0x2f6fb5), night));
    if (night) {
        const Vec c = kCell.at(0, b.v1, b.z1 + 3.5);
        lampGlow(cr, c.x, c.y, 16, 0.5);
    }
}

void officeTower(cairo_t* cr, bool night) {
    groundPatch(cr, kCell, -0.46, 0.46, -0.46, 0.46, lit(palette::paving, night), 0.9);
    // Storeys here are 13 high, not kStorey. The same 13 appears in both window grids and has to
    // change together with this height.
    const Block b{-0.26, 0.24, -0.26, 0.22, 0, 5 * 13 + 2};
    dropShadow(cr, kCell, b, night);
    const Rgb wall = lit(hex(0x7f97ab), night);
    isoBox(cr, kCell, b, wall, wall);
    windows(cr, kCell, b, Face::Left, {5, 4, 13, 0.7, 0.62, 0.2}, night, 401);
    windows(cr, kCell, b, Face::Right, {5, 4, 13, 0.7, 0.62, 0.2}, night, 402);
    parapet(cr, kCell, b, hex(0x5d6c7a), night);
    const Vec a = kCell.at(-0.1, -0.1, b.z1);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, a.x, a.y - 14);
    setColour(cr, lit(hex(0x3d424c), night));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, a.x, a.y - 14, 1.6, 0, 2 * M_PI);
    // The colour skips lit, so the mast lamp stays just as bright at night, when a glow is added
    // around it.
    setColour(cr, hex(0xe8443a));
    cairo_fill(cr);
    if (night) lampGlow(cr, a.x, a.y - 14, 6, 0.8);
    postLamp(cr, kCell, 0.38, 0.1, 13, night);
}

void terrace(cairo_t* cr, bool night) {
    groundPatch(cr, kCell, -0.46, 0.46, -0.46, 0.46, lit(hex(0x7dba55), night), 0.55);
    constexpr std::array<Rgb, 3> walls{hex(0xc8684a), hex(0xe7d3a6), hex(0x9fb6c9)};
    constexpr std::array<Rgb, 3> roofs{hex(0x51545e), hex(0x8e3b2d), hex(0x51545e)};
    const Block all{-0.4, 0.38, -0.22, 0.14, 0, 2 * kStorey + 2};
    dropShadow(cr, kCell, all, night);
    // Units are painted in order of rising u, each 0.26 wide and nearer the viewer than the one
    // before, so each covers its neighbour's side wall. Only the last unit's end wall stays in
    // view, which is why the right-hand windows are added once, after the loop.
    for (int k = 0; k < 3; ++k) {
        const double u0 = all.u0 + (all.u1 - all.u0) * k / 3.0, u1 = all.u0 + (all.u1 - all.u0) * (k + 1) / 3.0;
        const Block unit{u0, u1, all.v0, all.v1, 0, all.z1};
        const Rgb wall = lit(walls[static_cast<std::size_t>(k)], night);
        isoBox(cr, kCell, unit, wall, wall);
        windows(cr, kCell, unit, Face::Left, {2, 1, kStorey, 0.4, 0.5, 0.28}, night, 500 + static_cast<unsigned>(k));
        door(cr, kCell, unit, Face::Left, 0.22, 0.05, 10, hex(0x3f5a7a), night);
        gableRoof(cr, kCell, unit, 14, Ridge::AlongV, roofs[static_cast<std::size_t>(k)],
                  walls[static_cast<std::size_t>(k)], night);
    }
    windows(cr, kCell, all, Face::Right, {2, 1, kStorey, 0.35, 0.5, 0.28}, night, 510);
    for (double u = -0.36; u < 0.4; u += 0.18) bush(cr, kCell, u, 0.34, 4.5, hex(0x3e7d36), night);
}

void hotel(cairo_t* cr, bool night) {
    groundPatch(cr, kCell, -0.46, 0.46, -0.46, 0.46, lit(palette::paving, night), 0.9);
    const Block b{-0.32, 0.3, -0.28, 0.26, 0, 3 * kStorey + 3};
    dropShadow(cr, kCell, b, night);
    const Rgb wall = lit(hex(0xb35a40), night);
    isoBox(cr, kCell, b, wall, wall);
    // White bands between the storeys.
    for (int f = 1; f <= 3; ++f)
        isoBox(cr, kCell, {b.u0, b.u1, b.v0, b.v1, f * kStorey, f * kStorey + 1.5}, lit(hex(0xf1ece0), night),
               lit(hex(0xf1ece0), night));
    windows(cr, kCell, b, Face::Left, {3, 4, kStorey, 0.42, 0.55, 0.2}, night, 601);
    windows(cr, kCell, b, Face::Right, {3, 3, kStorey, 0.42, 0.55, 0.2}, night, 602);
    door(cr, kCell, b, Face::Left, 0.5, 0.12, 11, hex(0x2f2a26), night);
    // A canopy over the door: its underside at 11 is level with the door's top, and it reaches 0.1
    // out from the wall.
    isoBox(cr, kCell, {b.u0 + 0.2, b.u1 - 0.2, b.v1, b.v1 + 0.1, 11, 12.5}, lit(hex(0x2f6f73), night),
           lit(hex(0x3f8f93), night));
    hipRoof(cr, kCell, b, 16, hex(0x4a4e59), night);
    tree(cr, kCell, 0.4, 0.4, 6, palette::foliage, night);
}

}  // namespace

// Kinds 0 to 14 are homes from the table and 15 to 19 the bigger buildings; kind 17, for example,
// leaves 2 and gives the office tower. Anything above 19 also gives the hotel. The kind must not
// be negative, as it is checked only against the upper end before it indexes the table.
void paintHouse(cairo_t* cr, int kind, bool night) {
    if (kind < static_cast<int>(kHomes.size())) return paintHome(cr, kHomes[static_cast<std::size_t>(kind)], kind, night);
    switch (kind - static_cast<int>(kHomes.size())) {
        case 0: return apartments(cr, night);
        case 1: return cornerShop(cr, night);
        case 2: return officeTower(cr, night);
        case 3: return terrace(cr, night);
        default: return hotel(cr, night);
    }
}

void paintTownCentre(cairo_t* cr, bool night) {
    // A paved square with a town hall at the back, a fountain and lamps in front.
    groundPatch(cr, kCell, -0.48, 0.48, -0.48, 0.48, lit(palette::paving, night));
    polygon(cr, {kCell.at(-0.48, -0.48), kCell.at(0.48, -0.48), kCell.at(0.48, 0.48), kCell.at(-0.48, 0.48)});
    setColour(cr, lit(scaled(palette::paving, 0.8), night));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Five joints in each direction, from -0.32 to 0.32. They are gathered into one path and
    // stroked once, so the translucent colour does not build up where they cross.
    for (double s = -0.32; s < 0.4; s += 0.16) {
        const Vec a = kCell.at(s, -0.48), b = kCell.at(s, 0.48), c = kCell.at(-0.48, s), d = kCell.at(0.48, s);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_move_to(cr, c.x, c.y);
        cairo_line_to(cr, d.x, d.y);
    }
    setColour(cr, lit(scaled(palette::paving, 0.86), night), 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);

    const Block hall{-0.42, 0.3, -0.42, -0.08, 0, 26};
    dropShadow(cr, kCell, hall, night);
    const Rgb stoneWall = lit(hex(0xe9e0cc), night);
    isoBox(cr, kCell, hall, stoneWall, stoneWall);
    windows(cr, kCell, hall, Face::Left, {2, 5, 12, 0.35, 0.55, 0.28}, night, 701);
    windows(cr, kCell, hall, Face::Right, {2, 1, 12, 0.4, 0.55, 0.28}, night, 702);
    // Columns of the portico.
    for (int k = 0; k < 4; ++k) {
        const double u = -0.2 + k * 0.09;
        isoBox(cr, kCell, {u - 0.012, u + 0.012, -0.06, -0.036, 0, 20}, lit(hex(0xf7f3ea), night),
               lit(hex(0xf7f3ea), night));
    }
    isoBox(cr, kCell, {-0.24, 0.1, -0.08, -0.02, 20, 24}, lit(hex(0xf1ebdd), night), lit(hex(0xf7f3ea), night));
    hipRoof(cr, kCell, hall, 10, hex(0x3f6f8f), night);
    // The clock tower.
    const Block tower{-0.1, 0.02, -0.3, -0.18, 26, 52};
    isoBox(cr, kCell, tower, stoneWall, stoneWall);
    const Vec clock = kCell.at(-0.04, tower.v1, 44);
    clockFace(cr, clock, 3.6, night);
    hipRoof(cr, kCell, tower, 14, hex(0x3f6f8f), night);

    // The fountain.
    const Vec f = kCell.at(0.14, 0.2);
    // The larger radius is the stone basin and the smaller the water, raised by 3. The basin has
    // to come first or it would hide the water.
    for (const double r : {22.0, 17.0}) {
        groundEllipse(cr, f.x, f.y - (r > 20 ? 0 : 3), r);
        if (r > 20) fillOutlined(cr, lit(hex(0xc9c2b2), night));
        else {
            setColour(cr, lit(palette::water, night));
            cairo_fill(cr);
        }
    }
    // The spout's foot is 3 above the fountain's centre, level with the water, and its top at 14
    // is where both jets begin.
    cairo_rectangle(cr, f.x - 1.8, f.y - 14, 3.6, 11);
    fillOutlined(cr, lit(hex(0xc9c2b2), night), 0.8);
    setColour(cr, hex(0xdff1ff), night ? 0.5 : 0.85);
    cairo_set_line_width(cr, 1.1);
    // The two jets mirror each other. Colour and line width set above hold for both strokes, and
    // the night look comes from a lower opacity instead of lit.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, f.x, f.y - 14);
        cairo_curve_to(cr, f.x + side * 5, f.y - 20, f.x + side * 9, f.y - 12, f.x + side * 10, f.y - 5);
        cairo_stroke(cr);
    }
    postLamp(cr, kCell, -0.36, 0.38, 16, night);
    postLamp(cr, kCell, 0.4, -0.02, 16, night);
    tree(cr, kCell, -0.34, 0.05, 7, palette::foliage, night);
    bush(cr, kCell, 0.38, 0.4, 5, hex(0x4f8f3a), night);
}

}  // namespace qv::art
