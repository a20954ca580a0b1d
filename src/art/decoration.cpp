// The garage and the fuel station, painted over their reserved blocks. Each block is one picture in two
// layers: the ground (paving, painted bays, light pools by night), laid just above the roads, and the
// buildings, laid above the ground and behind every cell image of the board. Block coordinates: u runs along
// the block's columns, v along its rows, (0, 0) is the block's back corner, the image origin in the catalog.
//
// Buses are drawn behind the buildings layer, so the pictures keep the blocks' roads in view: the ground paves
// only the verges of the road tiles, nothing stands behind a road cell on screen tall enough to cover a bus,
// and the one roof over a road, the fuel canopy, leaves the front half of its road cell open.
#include <cmath>
#include <initializer_list>

#include "art/buildings.h"
#include "art/catalog.h"
#include "art/painters.h"
#include "art/style.h"

namespace qv::art {
namespace {

const Rgb kBrand = palette::uiBlue;  // the bus company's blue
const Rgb kTrim = palette::gold;     // and its yellow
const Rgb kConcrete = mix(palette::paving, palette::stone, 0.45);
const Rgb kCladding = hex(0xc7ccd3);
const Rgb kSlate = hex(0x5b6474);
const Rgb kShutter = hex(0xa9afb8);
const Rgb kDarkHall = hex(0x24272f);

struct CellAt {
    int u, v;
};

Iso isoOf(Spr sprite) {
    const SpriteMeta& m = kSprites[static_cast<std::size_t>(sprite)];
    return {m.originX, m.originY};
}

void line(cairo_t* cr, Vec a, Vec b, Rgb colour, double width, double alpha = 1.0) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    setColour(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Paving on whole cells, with the joints of its slabs.
void paveCells(cairo_t* cr, const Iso& iso, std::initializer_list<CellAt> cells, Rgb fill, bool night) {
    const Rgb slab = lit(fill, night);
    for (const CellAt c : cells) {
        groundPatch(cr, iso, c.u, c.u + 1, c.v, c.v + 1, slab);
        for (double s = 0.25; s < 1; s += 0.25) {
            line(cr, iso.at(c.u + s, c.v), iso.at(c.u + s, c.v + 1), scaled(slab, 0.85), 0.6, 0.7);
            line(cr, iso.at(c.u, c.v + s), iso.at(c.u + 1, c.v + s), scaled(slab, 0.85), 0.6, 0.7);
        }
    }
}

// A road tile leaves a strip of verge along its sides and closed ends; here it is paved like the rest.
constexpr double kVerge = 0.14;

struct GroundArea {
    double u0, u1, v0, v1;
};

void paveVerges(cairo_t* cr, const Iso& iso, std::initializer_list<GroundArea> strips, Rgb fill, bool night) {
    for (const GroundArea& a : strips) groundPatch(cr, iso, a.u0, a.u1, a.v0, a.v1, lit(fill, night));
}

struct GroundPoint {
    double u, v;
};

// The kerb around a block: one run along its edges, open where its road leaves it.
void kerb(cairo_t* cr, const Iso& iso, std::initializer_list<GroundPoint> run, bool night) {
    bool first = true;
    for (const GroundPoint p : run) {
        const Vec s = iso.at(p.u, p.v);
        if (first) cairo_move_to(cr, s.x, s.y);
        else cairo_line_to(cr, s.x, s.y);
        first = false;
    }
    setColour(cr, lit(scaled(palette::kerb, 0.8), night));
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Text painted flat on the ground, reading along u.
void groundText(cairo_t* cr, const Iso& iso, double u, double v, const char* text, double size, Rgb colour) {
    const Vec at = iso.at(u, v);
    cairo_save(cr);
    cairo_matrix_t onGround;
    cairo_matrix_init(&onGround, 75, 37.5, -75, 37.5, at.x, at.y);
    cairo_transform(cr, &onGround);
    setColour(cr, colour);
    centredText(cr, text, 0, 0, size, 1, true);
    cairo_restore(cr);
}

// Text on a wall: it runs along the wall's face, upright.
void wallText(cairo_t* cr, Vec at, Face face, const char* text, double size, double maxWidth, Rgb colour) {
    constexpr double kAlong = 0.894427191;  // the faces run at 1 : 2 on screen
    cairo_save(cr);
    cairo_matrix_t onWall;
    cairo_matrix_init(&onWall, kAlong, face == Face::Left ? kAlong / 2 : -kAlong / 2, 0, 1, at.x, at.y);
    cairo_transform(cr, &onWall);
    setColour(cr, colour);
    centredText(cr, text, 0, 0, size, maxWidth, true);
    cairo_restore(cr);
}

// A pool of light on the ground around the block point (u, v).
void glowAt(cairo_t* cr, const Iso& iso, double u, double v, double radius, double strength) {
    const Vec c = iso.at(u, v);
    groundGlow(cr, c.x, c.y, radius, strength);
}

// A rectangle painted on the ground as an outline.
void bay(cairo_t* cr, const Iso& iso, double u0, double u1, double v0, double v1, Rgb paint) {
    polygon(cr, {iso.at(u0, v0), iso.at(u1, v0), iso.at(u1, v1), iso.at(u0, v1)});
    setColour(cr, paint, 0.9);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// --- The garage: block 3 x 3, road from the right edge along the middle row to its middle cell. -----------

// The hall stands on the first column with one door to each row; the middle door meets the road's end.
constexpr Block kHall{0.3, 0.92, 0.1, 2.9, 0, 36};
constexpr int kHallBays = 3;
constexpr double kDoorHeight = 25;
// Lamps at the back corner and by the entrance, both clear of the road on screen.
constexpr GroundPoint kGarageLamps[] = {{2.8, 0.18}, {2.86, 2.14}};

Block hallBay(int k) {
    const double w = (kHall.v1 - kHall.v0) / kHallBays;
    return {kHall.u0, kHall.u1, kHall.v0 + w * k, kHall.v0 + w * (k + 1), kHall.z0, kHall.z1};
}

void garageGround(cairo_t* cr, bool night) {
    const Iso iso = isoOf(spr_garage_ground);
    paveCells(cr, iso, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}, {1, 2}, {2, 2}}, kConcrete, night);
    paveVerges(cr, iso, {{1, 3, 1, kVerge}, {1, 3, 2 - kVerge, 2}, {1, 1 + kVerge, 1, 2}}, kConcrete, night);
    kerb(cr, iso, {{3, 1}, {3, 0}, {0, 0}, {0, 3}, {3, 3}, {3, 2}}, night);
    const Rgb white = lit(palette::marking, night);
    const Rgb yellow = lit(kTrim, night);
    // The back row: three numbered stands, noses to the road.
    static constexpr const char* kNumbers[] = {"1", "2", "3"};
    for (int k = 0; k < 3; ++k) {
        const double u0 = 1.06 + k * 0.63;
        bay(cr, iso, u0, u0 + 0.57, 0.08, 0.9, white);
        groundText(cr, iso, u0 + 0.28, 0.3, kNumbers[k], 0.22, white);
    }
    // The front row: two service bays with inspection pits, hatched ends.
    for (int k = 0; k < 2; ++k) {
        const double u0 = 1.08 + k * 0.96;
        bay(cr, iso, u0, u0 + 0.86, 2.12, 2.88, yellow);
        groundPatch(cr, iso, u0 + 0.14, u0 + 0.72, 2.42, 2.58, lit(hex(0x2b2e36), night));
        bay(cr, iso, u0 + 0.14, u0 + 0.72, 2.42, 2.58, yellow);
        for (double s = 0.04; s < 0.76; s += 0.08)
            line(cr, iso.at(u0 + 0.02, 2.14 + s), iso.at(u0 + 0.1, 2.14 + s - 0.04), yellow, 0.9);
    }
    // A warning line along the doors.
    line(cr, iso.at(0.95, 0.12), iso.at(0.95, 0.98), yellow, 1.4);
    line(cr, iso.at(0.95, 2.02), iso.at(0.95, 2.88), yellow, 1.4);
    bush(cr, iso, 2.85, 2.85, 4.5, hex(0x3e7d36), night);
    if (night) {
        glowAt(cr, iso, 1.25, 1.5, 70, 0.45);  // from the open door
        glowAt(cr, iso, kGarageLamps[1].u, kGarageLamps[1].v, 34, 0.4);
        glowAt(cr, iso, kGarageLamps[0].u, kGarageLamps[0].v, 30, 0.35);
        for (int k = 0; k < kHallBays; ++k) {
            const Block b = hallBay(k);
            glowAt(cr, iso, kHall.u1 + 0.12, (b.v0 + b.v1) / 2, 26, 0.35);
        }
    }
}

// A roller door on the hall's front face, closed or open onto the lit hall.
void hallDoor(cairo_t* cr, const Iso& iso, const Block& b, bool open, bool night) {
    const double t0 = 0.17, t1 = 0.83;
    const auto at = [&](double t, double z) { return iso.at(b.u1, b.v1 + (b.v0 - b.v1) * t, z); };
    polygon(cr, {at(t0, 0), at(t1, 0), at(t1, kDoorHeight), at(t0, kDoorHeight)});
    if (open) {
        setColour(cr, night ? hex(0x6b5330) : kDarkHall);
        cairo_fill_preserve(cr);
        if (night) {
            cairo_save(cr);
            cairo_clip_preserve(cr);
            const Vec c = at(0.5, kDoorHeight * 0.35);
            lampGlow(cr, c.x, c.y, 30, 0.8);
            cairo_restore(cr);
        }
    } else {
        setColour(cr, scaled(lit(kShutter, night), 0.85));
        cairo_fill_preserve(cr);
    }
    setColour(cr, lit(kTrim, night));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    if (!open) {
        for (double z = 3; z < kDoorHeight; z += 3)
            line(cr, at(t0, z), at(t1, z), scaled(lit(kShutter, night), 0.62), 0.7);
    }
    // The lamp over the door.
    const Vec lamp = at(0.5, kDoorHeight + 2.5);
    cairo_arc(cr, lamp.x, lamp.y, 1.6, 0, 2 * M_PI);
    setColour(cr, night ? hex(0xfff1c0) : hex(0xe6e2d6));
    cairo_fill(cr);
    if (night) lampGlow(cr, lamp.x, lamp.y, 12, 0.7);
}

// A strip of roof lights on the visible slope of a bay's roof.
void skylight(cairo_t* cr, const Iso& iso, const Block& b, double rise, bool night) {
    const double vm = (b.v0 + b.v1) / 2;
    const auto slope = [&](double u, double f) {
        return iso.at(u, vm + (b.v1 - vm) * f, b.z1 + rise * (1 - f));
    };
    polygon(cr, {slope(b.u0 + 0.1, 0.25), slope(b.u1 - 0.1, 0.25), slope(b.u1 - 0.1, 0.6), slope(b.u0 + 0.1, 0.6)});
    setColour(cr, night ? palette::lamp : palette::glass, night ? 0.85 : 1.0);
    cairo_fill_preserve(cr);
    setColour(cr, lit(hex(0xe8ebef), night));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

void garageHall(cairo_t* cr, const Iso& iso, bool night) {
    constexpr double kRise = 12;
    constexpr double kPlinth = 5;
    dropShadow(cr, iso, kHall, night);
    // A brick plinth under the cladding, whose ribs run up the short side.
    const Rgb brick = lit(hex(0x9c5a44), night);
    isoBox(cr, iso, {kHall.u0, kHall.u1, kHall.v0, kHall.v1, 0, kPlinth}, brick, brick);
    const Rgb wall = lit(kCladding, night);
    isoBox(cr, iso, {kHall.u0, kHall.u1, kHall.v0, kHall.v1, kPlinth, kHall.z1}, wall, wall);
    for (double u = kHall.u0 + 0.06; u < kHall.u1; u += 0.06)
        line(cr, iso.at(u, kHall.v1, kPlinth), iso.at(u, kHall.v1, kHall.z1), scaled(wall, 0.86), 0.6);
    // The short side: high windows and a door for the staff.
    windows(cr, iso, {kHall.u0, kHall.u1, kHall.v0, kHall.v1, 12, kHall.z1}, Face::Left, {1, 3, 20, 0.55, 0.5, 0.3},
            night, 811);
    door(cr, iso, kHall, Face::Left, 0.22, 0.08, 12, hex(0x3f5a7a), night);
    // The front: a door to each row, the middle one open where the road ends, and the sign above it.
    for (int k = 0; k < kHallBays; ++k) hallDoor(cr, iso, hallBay(k), k == 1, night);
    const Block mid = hallBay(1);
    const auto front = [&](double v, double z) { return iso.at(kHall.u1, v, z); };
    polygon(cr, {front(mid.v1 - 0.04, 27), front(mid.v0 + 0.04, 27), front(mid.v0 + 0.04, 35.5),
                 front(mid.v1 - 0.04, 35.5)});
    fillOutlined(cr, lit(kBrand, night));
    wallText(cr, front((mid.v0 + mid.v1) / 2, 31.3), Face::Right, "GARAGE", 7.5, 60,
             night ? palette::lamp : palette::cream);
    for (int k = 0; k < kHallBays; ++k) {
        const Block b = hallBay(k);
        gableRoof(cr, iso, b, kRise, Ridge::AlongU, kSlate, kCladding, night);
        skylight(cr, iso, b, kRise, night);
    }
}

void garageBuilding(cairo_t* cr, bool night) {
    const Iso iso = isoOf(spr_garage_building);
    postLamp(cr, iso, kGarageLamps[0].u, kGarageLamps[0].v, 26, night);
    garageHall(cr, iso, night);
    // Odds and ends of the workshop beside the service bays.
    const Block cabinet{0.96, 1.06, 2.62, 2.86, 0, 11};
    isoBox(cr, iso, cabinet, lit(hex(0xc0392b), night), lit(hex(0xd5544a), night));
    for (int k = 0; k < 3; ++k) {
        const Block tyre{1.0, 1.07, 2.3, 2.37, k * 3.0, k * 3.0 + 2.8};
        isoBox(cr, iso, tyre, lit(hex(0x2b2d33), night), lit(hex(0x3b3e46), night));
    }
    postLamp(cr, iso, kGarageLamps[1].u, kGarageLamps[1].v, 26, night);
}

// --- The fuel station: block 3 x 2, road into the middle cell of the front row from the front edge. --------

constexpr Block kShop{1.45, 2.85, 0.18, 0.72, 0, 21};
constexpr Block kCanopy{0.55, 2.45, 1.16, 1.86, 29, 35};
constexpr double kIslandsU[] = {0.78, 2.22};
constexpr GroundPoint kFuelLamp{2.82, 1.84};

void fuelGround(cairo_t* cr, bool night) {
    const Iso iso = isoOf(spr_fuel_ground);
    paveCells(cr, iso, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}}, palette::paving, night);
    paveVerges(cr, iso, {{1, kVerge, 1, 2}, {2 - kVerge, 2, 1, 2}, {1, 2, 1, 1 + kVerge}}, palette::paving, night);
    kerb(cr, iso, {{1, 2}, {0, 2}, {0, 0}, {3, 0}, {3, 2}, {2, 2}}, night);
    // The lids of the tanks under the forecourt.
    for (const double v : {0.3, 0.62}) {
        const Vec c = iso.at(0.5, v);
        groundEllipse(cr, c.x, c.y, 7);
        fillOutlined(cr, lit(hex(0x8b9098), night), 0.8);
    }
    const Rgb yellow = lit(kTrim, night);
    for (const double u : kIslandsU) bay(cr, iso, u - 0.16, u + 0.16, kCanopy.v0, kCanopy.v1, yellow);
    bush(cr, iso, 0.2, 0.2, 5, hex(0x3e7d36), night);
    bush(cr, iso, 0.15, 0.85, 4.5, palette::foliage, night);
    if (night) {
        glowAt(cr, iso, 1.5, 1.55, 120, 0.45);  // under the canopy
        glowAt(cr, iso, 2.1, 0.95, 50, 0.4);   // from the shop windows
        glowAt(cr, iso, kFuelLamp.u, kFuelLamp.v, 30, 0.35);
    }
}

// One pump on its island: a cabinet with a lit display and a hose.
void pump(cairo_t* cr, const Iso& iso, double u, double v, bool night) {
    const Block body{u - 0.05, u + 0.05, v - 0.07, v + 0.07, 2, 14};
    isoBox(cr, iso, body, lit(hex(0xf2f0ea), night), lit(kBrand, night));
    const Vec d = iso.at(u, body.v1, 10.5);
    polygon(cr, {{d.x - 3.5, d.y - 1.8}, {d.x + 1.5, d.y + 0.7}, {d.x + 1.5, d.y + 3.2}, {d.x - 3.5, d.y + 0.7}});
    setColour(cr, night ? hex(0x9ff0b0) : hex(0x2a3f33));
    cairo_fill(cr);
    if (night) lampGlow(cr, d.x - 1, d.y + 0.7, 6, 0.6);
    const Vec h0 = iso.at(body.u1, v, 9), h1 = iso.at(body.u1 + 0.03, v + 0.02, 4);
    line(cr, h0, h1, palette::ink, 1.0);
}

void priceSign(cairo_t* cr, const Iso& iso, double u, double v, bool night) {
    const Vec g = iso.at(u, v);
    line(cr, g, {g.x, g.y - 30}, lit(hex(0x474c57), night), 2.2);
    const double w = 28, h = 30, top = g.y - 58;
    cairo_rectangle(cr, g.x - w / 2, top, w, h);
    fillOutlined(cr, night ? scaled(kBrand, 0.85) : kBrand);  // lit from inside by night
    cairo_rectangle(cr, g.x - w / 2 + 2, top + 10, w - 4, h - 12);
    setColour(cr, hex(0x1d2028));
    cairo_fill(cr);
    setColour(cr, night ? palette::lamp : palette::cream);
    centredText(cr, "FUEL", g.x, top + 5, 6.5, w - 4, true);
    static constexpr const char* kPrices[] = {"1.49", "1.39", "1.19"};
    for (int k = 0; k < 3; ++k) {
        setColour(cr, night ? hex(0xffb648) : hex(0xf0a030));
        centredText(cr, kPrices[k], g.x, top + 13.5 + k * 5.5, 4.6, w - 8, true);
    }
    if (night) lampGlow(cr, g.x, top + h / 2, 28, 0.5);
}

void shop(cairo_t* cr, const Iso& iso, bool night) {
    dropShadow(cr, iso, kShop, night);
    const Rgb wall = lit(palette::cream, night);
    isoBox(cr, iso, kShop, wall, wall);
    // A glass front toward the pumps; by night the whole of it glows.
    const auto front = [&](double u, double z) { return iso.at(u, kShop.v1, z); };
    for (int k = 0; k < 3; ++k) {
        const double u0 = kShop.u0 + 0.08 + k * 0.3, u1 = u0 + 0.24;
        polygon(cr, {front(u0, 3), front(u1, 3), front(u1, 14), front(u0, 14)});
        setColour(cr, night ? palette::lamp : palette::glass);
        cairo_fill_preserve(cr);
        setColour(cr, night ? hex(0xfff1c0) : hex(0xf4f1ea), 0.9);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        if (night) {
            const Vec c = front((u0 + u1) / 2, 8);
            lampGlow(cr, c.x, c.y, 14, 0.4);
        }
    }
    door(cr, iso, kShop, Face::Left, 0.82, 0.16, 14, hex(0x9cc8e4), night);
    windows(cr, iso, kShop, Face::Right, {1, 2, 16, 0.5, 0.5, 0.25}, night, 907);
    // The fascia: the company's stripe and the shop's name.
    const Block band{kShop.u0, kShop.u1, kShop.v0, kShop.v1, 15.5, kShop.z1};
    isoBox(cr, iso, band, lit(kBrand, night), lit(kBrand, night));
    wallText(cr, front((kShop.u0 + kShop.u1) / 2, 18.4), Face::Left, "SHOP", 5.2, 60,
             night ? palette::lamp : palette::cream);
    parapet(cr, iso, kShop, hex(0x8c9099), night);
    const Block unit{kShop.u0 + 0.2, kShop.u0 + 0.45, kShop.v0 + 0.1, kShop.v0 + 0.32, kShop.z1, kShop.z1 + 5};
    isoBox(cr, iso, unit, lit(hex(0xb8bcc4), night), lit(hex(0xcfd3da), night));
}

void canopy(cairo_t* cr, const Iso& iso, bool night) {
    for (const double u : kIslandsU) {
        for (const double v : {kCanopy.v0 + 0.1, kCanopy.v1 - 0.1})
            line(cr, iso.at(u, v, 2), iso.at(u, v, kCanopy.z0), lit(hex(0xdfe2e6), night), 2.4);
    }
    isoBox(cr, iso, kCanopy, lit(kBrand, night), lit(hex(0xe4e7ea), night));
    const Block stripe{kCanopy.u0, kCanopy.u1, kCanopy.v0, kCanopy.v1, kCanopy.z0 + 3.6, kCanopy.z0 + 4.8};
    polygon(cr, {iso.at(stripe.u0, stripe.v1, stripe.z0), iso.at(stripe.u1, stripe.v1, stripe.z0),
                 iso.at(stripe.u1, stripe.v0, stripe.z0), iso.at(stripe.u1, stripe.v0, stripe.z1),
                 iso.at(stripe.u1, stripe.v1, stripe.z1), iso.at(stripe.u0, stripe.v1, stripe.z1)});
    setColour(cr, kTrim);  // a lit strip, by night too
    cairo_fill(cr);
    if (night) {  // the lights along the canopy's edge
        for (double u = kCanopy.u0 + 0.2; u < kCanopy.u1; u += 0.35) {
            const Vec c = iso.at(u, kCanopy.v1, kCanopy.z0);
            lampGlow(cr, c.x, c.y + 1, 10, 0.55);
        }
    }
}

void fuelBuilding(cairo_t* cr, bool night) {
    const Iso iso = isoOf(spr_fuel_building);
    shop(cr, iso, night);
    const Block air{0.3, 0.4, 0.62, 0.72, 0, 13};
    isoBox(cr, iso, air, lit(hex(0xd2443a), night), lit(hex(0xe8655a), night));
    for (const double u : kIslandsU) {
        isoBox(cr, iso, {u - 0.09, u + 0.09, kCanopy.v0 + 0.04, kCanopy.v1 - 0.04, 0, 2}, lit(palette::kerb, night),
               lit(palette::paving, night));
        pump(cr, iso, u, kCanopy.v0 + 0.22, night);
        pump(cr, iso, u, kCanopy.v1 - 0.22, night);
    }
    canopy(cr, iso, night);
    postLamp(cr, iso, kFuelLamp.u, kFuelLamp.v, 24, night);
    priceSign(cr, iso, 0.32, 1.74, night);
}

}  // namespace

void paintDecoration(cairo_t* cr, DecorationImage image, bool night) {
    switch (image) {
        case DecorationImage::GarageGround: return garageGround(cr, night);
        case DecorationImage::GarageBuilding: return garageBuilding(cr, night);
        case DecorationImage::FuelGround: return fuelGround(cr, night);
        case DecorationImage::FuelBuilding: return fuelBuilding(cr, night);
    }
}

}  // namespace qv::art
