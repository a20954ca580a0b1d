// Bus station buildings, level 1 to 6, in orientation A (road running up-right to down-left, along v)
// and B (road running up-left to down-right, along u). Each image places its station cell's centre
// where the board puts it, so the pieces of a building line up with the cells they cover.
#include <algorithm>
#include <cmath>

#include "art/buildings.h"
#include "art/painters.h"
#include "art/style.h"

namespace qv::art {
namespace {

enum class Orient { A, B };
enum class Layer { Base, Top, All };  // the two large images of level 4 split one building in two

// A station is laid out along its road (a) and across it (c); the orientation maps that onto u, v.
struct Site {
    Iso iso;
    Orient orient;
    bool night;
    // Swaps the two axes so that one layout serves both orientations. For a -0.17..0.17 and c
    // -0.42..-0.31, A gives u -0.42..-0.31 with v -0.17..0.17, and B gives the reverse. Each pair
    // must run from low to high, because isoBox takes u1 and v1 as the sides that face the viewer.
    // Negative c is the far side of the road in both orientations, so painting c < 0 before c > 0
    // is back to front in either.
    Block block(double a0, double a1, double c0, double c1, double z0, double z1) const {
        return orient == Orient::A ? Block{c0, c1, a0, a1, z0, z1} : Block{a0, a1, c0, c1, z0, z1};
    }
    // The same mapping as block() for a single point. The two must agree, or posts and lines would
    // drift off the boxes they belong to.
    Vec at(double a, double c, double z = 0) const { return orient == Orient::A ? iso.at(c, a, z) : iso.at(a, c, z); }
};

const Rgb kBrand = hex(0x2f6fb5);     // the bus company's blue
const Rgb kBrandTrim = hex(0xf6c643);  // and its yellow

// A slab from the ground up to z = 2, which is why the things standing on it start at z = 2. The
// sign of c0 tells which edge meets the road: c 0.3..0.42 puts the line at 0.33, just inside c0,
// while c -0.46..-0.3 puts it at -0.33, just inside c1.
void platform(const Site& s, cairo_t* cr, double a0, double a1, double c0, double c1) {
    const Block b = s.block(a0, a1, c0, c1, 0, 2);
    const Rgb pave = lit(palette::paving, s.night);
    isoBox(cr, s.iso, b, lit(palette::kerb, s.night), pave);
    // A yellow safety line along the road edge.
    const double edge = c0 > 0 ? c0 + 0.03 : c1 - 0.03;
    // The line lies on the slab's top at z = 2 and has to come after isoBox, whose top face would
    // cover it. It stops 0.02 short of both ends.
    const Vec p = s.at(a0 + 0.02, edge, 2), q = s.at(a1 - 0.02, edge, 2);
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, q.x, q.y);
    setColour(cr, lit(kBrandTrim, s.night));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A plain stroke without depth, so it must be painted before the roof or sign disc that hides its
// upper end.
void post(const Site& s, cairo_t* cr, double a, double c, double z0, double z1) {
    const Vec p = s.at(a, c, z0), q = s.at(a, c, z1);
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, q.x, q.y);
    setColour(cr, lit(hex(0x474c57), s.night));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// A flat roof on posts; by night it lights the platform beneath.
void canopy(const Site& s, cairo_t* cr, double a0, double a1, double c0, double c1, double z, int posts) {
    // The posts stand in one row near the road edge, found by the same sign test on c0 as in
    // platform().
    const double cPost = c0 > 0 ? c0 + 0.03 : c1 - 0.03;
    for (int k = 0; k < posts; ++k) {
        // Spreads the posts evenly, 0.04 in from each end. For a -0.38..0.38 and three posts this
        // gives -0.34, 0 and 0.34. With a single post the divisor would be 0, so max() lifts it to
        // 1 and the post stands at a0 + 0.04.
        const double a = a0 + 0.04 + (a1 - a0 - 0.08) * k / std::max(1, posts - 1);
        post(s, cr, a, cPost, 2, z);
    }
    // The glow goes over the platform and posts but under the roof, which is painted next and so
    // keeps its own colour.
    if (s.night) {
        const Vec g = s.at((a0 + a1) / 2, (c0 + c1) / 2, 2);
        // The radius follows the canopy's length: 0.76 cells gives 75 * 0.76 * 0.8 = 45.6.
        groundGlow(cr, g.x, g.y, 75 * (a1 - a0) * 0.8, 0.5);
    }
    const Block roof = s.block(a0, a1, c0, c1, z, z + 2.5);
    isoBox(cr, s.iso, roof, lit(kBrand, s.night), lit(scaled(kBrand, 1.25), s.night));
}

// A glass-backed shelter on the side of the road, with a bench.
void shelter(const Site& s, cairo_t* cr, double a0, double a1, double c0, double c1, double h) {
    const bool farSide = c0 < 0;
    const double cBack = farSide ? c0 : c1;
    polygon(cr, {s.at(a0, cBack, 2), s.at(a1, cBack, 2), s.at(a1, cBack, h), s.at(a0, cBack, h)});
    // The pane is translucent at 0.6, so what was painted before the shelter shows through. The
    // fill keeps the path for the frame stroke.
    setColour(cr, s.night ? hex(0x40506e) : hex(0xbfe0f0), 0.6);
    cairo_fill_preserve(cr);
    setColour(cr, lit(hex(0x474c57), s.night));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    const double cSeat = farSide ? cBack + 0.06 : cBack - 0.06;
    // The seat extends 0.06 from the back towards the road. On the near side that makes cSeat
    // smaller than cBack (0.39 against 0.45), so min and max put the pair in the order that
    // block() needs.
    const Block bench = s.block(a0 + 0.05, a1 - 0.05, std::min(cSeat, cBack), std::max(cSeat, cBack), 5, 6.5);
    isoBox(cr, s.iso, bench, lit(hex(0x9a6b43), s.night), lit(hex(0xb88556), s.night));
    // The roof overhangs the glass by 0.02 at each end.
    canopy(s, cr, a0 - 0.02, a1 + 0.02, c0, c1, h, 2);
}

// The round bus-stop sign on its pole.
void stopSign(const Site& s, cairo_t* cr, double a, double c, double h) {
    post(s, cr, a, c, 2, h);
    const Vec top = s.at(a, c, h + 3);
    cairo_arc(cr, top.x, top.y, 4.2, 0, 2 * M_PI);
    setColour(cr, lit(kBrandTrim, s.night));
    cairo_fill_preserve(cr);
    setColour(cr, lit(hex(0x2d7a3a), s.night));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_rectangle(cr, top.x - 2.2, top.y - 1.6, 4.4, 3.2);
    setColour(cr, lit(hex(0x2d7a3a), s.night));
    cairo_fill(cr);
    if (s.night) lampGlow(cr, top.x, top.y, 9, 0.5);
}

// A station building with windows, a flat roof and the company's stripe.
void wingBody(const Site& s, cairo_t* cr, const Block& b, int floors, unsigned seed) {
    dropShadow(cr, s.iso, b, s.night);
    const Rgb wall = lit(hex(0xe6e1d6), s.night);
    isoBox(cr, s.iso, b, wall, wall);
    const double storey = (b.z1 - b.z0) / floors;
    // About seven windows per cell of wall, rounded down: a side of 0.85 gives 5.95 and so 5
    // columns. A side shorter than a seventh of a cell still gets one.
    const int colsLeft = std::max(1, static_cast<int>((b.u1 - b.u0) * 7));
    const int colsRight = std::max(1, static_cast<int>((b.v1 - b.v0) * 7));
    windows(cr, s.iso, b, Face::Left, {floors, colsLeft, storey, 0.6, 0.55, 0.25}, s.night, seed);
    // The right face takes seed + 1, so callers space their seeds two apart (41 and 43, 61, 63 and
    // 65) to give every face a number of its own within a station.
    windows(cr, s.iso, b, Face::Right, {floors, colsRight, storey, 0.6, 0.55, 0.25}, s.night, seed + 1);
    const Block stripe{b.u0, b.u1, b.v0, b.v1, b.z1 - 3, b.z1};
    // This box also paints the whole top of the block blue. The parapet from wingRoof() later
    // covers it except for a thin rim.
    isoBox(cr, s.iso, stripe, lit(kBrand, s.night), lit(kBrand, s.night));
}

// Expects the same block that went to wingBody(), because the roof sits at b.z1. The colour goes
// to parapet() unlit, since parapet() applies the night itself; passing a lit colour would darken
// it twice.
void wingRoof(const Site& s, cairo_t* cr, const Block& b) {
    parapet(cr, s.iso, b, hex(0x8c9099), s.night);
    // The rooftop unit is placed by fractions of the block, so it scales with the wing and stays
    // inside its outline.
    const Block unit{b.u0 + (b.u1 - b.u0) * 0.3, b.u0 + (b.u1 - b.u0) * 0.55, b.v0 + (b.v1 - b.v0) * 0.3,
                     b.v0 + (b.v1 - b.v0) * 0.6, b.z1, b.z1 + 4};
    isoBox(cr, s.iso, unit, lit(hex(0xb8bcc4), s.night), lit(hex(0xcfd3da), s.night));
}

// The clock tower beside the entrance of the big stations.
void clockTower(const Site& s, cairo_t* cr, double a, double c, double height) {
    const Block t = s.block(a - 0.07, a + 0.07, c - 0.07, c + 0.07, 0, height);
    const Rgb wall = lit(hex(0xd9d2c2), s.night);
    isoBox(cr, s.iso, t, wall, wall);
    const Block band{t.u0, t.u1, t.v0, t.v1, height - 14, height - 11};
    isoBox(cr, s.iso, band, lit(kBrand, s.night), lit(kBrand, s.night));
    // Taken in u, v rather than along and across, so the clock lands on the v1 face, which is
    // visible in both orientations.
    const Vec clock = s.iso.at((t.u0 + t.u1) / 2, t.v1, height - 6);
    clockFace(cr, clock, 4, s.night);
    hipRoof(cr, s.iso, t, 10, kBrand, s.night);
}

// --- Levels -----------------------------------------------------------------------------------

void levelOne(const Site& s, cairo_t* cr) {
    // Everything is on the far side of the road (c < 0), and the platform comes first because the
    // shelter and sign stand on it.
    platform(s, cr, -0.24, 0.24, -0.46, -0.3);
    shelter(s, cr, -0.17, 0.17, -0.42, -0.31, 13);
    stopSign(s, cr, 0.22, -0.33, 13);
}

void levelTwo(const Site& s, cairo_t* cr) {
    platform(s, cr, -0.3, 0.3, -0.47, -0.29);
    shelter(s, cr, -0.25, 0.12, -0.44, -0.3, 16);
    // The machine starts at a = 0.16, just past the shelter's roof, which ends at 0.12 + 0.02 =
    // 0.14.
    const Block machine = s.block(0.16, 0.22, -0.44, -0.38, 2, 12);
    isoBox(cr, s.iso, machine, lit(hex(0xd2443a), s.night), lit(hex(0xe8655a), s.night));
    stopSign(s, cr, 0.27, -0.32, 14);
    // Across the road, a sign and a bench for the other direction.
    platform(s, cr, -0.16, 0.16, 0.3, 0.42);
    const Block bench = s.block(-0.1, 0.08, 0.36, 0.4, 2, 6);
    isoBox(cr, s.iso, bench, lit(hex(0x9a6b43), s.night), lit(hex(0xb88556), s.night));
    stopSign(s, cr, 0.13, 0.33, 13);
}

void levelThree(const Site& s, cairo_t* cr) {
    platform(s, cr, -0.34, 0.34, -0.47, -0.29);
    shelter(s, cr, -0.3, 0.18, -0.45, -0.3, 17);
    stopSign(s, cr, 0.29, -0.32, 15);
    platform(s, cr, -0.34, 0.34, 0.29, 0.47);
    const Block kiosk = s.block(-0.3, -0.12, 0.33, 0.45, 2, 14);
    isoBox(cr, s.iso, kiosk, lit(hex(0xf0e6cf), s.night), lit(hex(0xf0e6cf), s.night));
    // Picks the c1 side of the kiosk in both orientations: c maps to u in A, where u1 is the right
    // face, and to v in B, where v1 is the left face. The single storey of 12 is the kiosk's
    // height, 14 - 2.
    windows(cr, s.iso, kiosk, s.orient == Orient::A ? Face::Right : Face::Left, {1, 1, 12, 0.7, 0.5, 0.3}, s.night, 33);
    canopy(s, cr, -0.34, -0.08, 0.3, 0.47, 15, 1);
    shelter(s, cr, -0.02, 0.3, 0.31, 0.45, 14);
}

// Levels 4 and 5: two wings on the cells either side of the road, with canopies over the platforms.
struct Wings {
    // The platforms run 0.05 further than this at both ends.
    double along;   // half length along the road
    // Must be greater than 0.57, because each wing spans from 0.55 to outer - 0.02 and would
    // otherwise turn inside out.
    double outer;   // how far the wings reach across
    double height;
    int floors;
};

// The lower half of the building: both platforms, then both wing bodies. wingsTop() builds its
// roof blocks from the same expressions, so a change to a wing's extent has to be made in both.
void wingsBase(const Site& s, cairo_t* cr, const Wings& w) {
    platform(s, cr, -w.along - 0.05, w.along + 0.05, -w.outer, -0.29);
    platform(s, cr, -w.along - 0.05, w.along + 0.05, 0.29, w.outer);
    wingBody(s, cr, s.block(-w.along, w.along, -w.outer + 0.02, -0.55, 2, w.height), w.floors, 41);
    wingBody(s, cr, s.block(-w.along, w.along, 0.55, w.outer - 0.02, 2, w.height), w.floors, 43);
}

// The upper half, painted over wingsBase(). The far side is finished before the near side so that
// nearer parts cover farther ones.
void wingsTop(const Site& s, cairo_t* cr, const Wings& w) {
    wingRoof(s, cr, s.block(-w.along, w.along, -w.outer + 0.02, -0.55, 2, w.height));
    canopy(s, cr, -w.along, w.along, -0.55, -0.3, 15, 3);
    stopSign(s, cr, w.along + 0.02, -0.33, 14);
    wingRoof(s, cr, s.block(-w.along, w.along, 0.55, w.outer - 0.02, 2, w.height));
    canopy(s, cr, -w.along, w.along, 0.3, 0.55, 15, 3);
}

void levelFour(const Site& s, cairo_t* cr, Layer layer) {
    // Both large images use these same measures and the same centre, so laying Top over Base gives
    // one complete building.
    const Wings w{0.38, 1.42, 26, 2};
    if (layer != Layer::Top) wingsBase(s, cr, w);
    if (layer != Layer::Base) wingsTop(s, cr, w);
}

void levelFive(const Site& s, cairo_t* cr) {
    const Wings w{0.32, 1.3, 22, 2};
    wingsBase(s, cr, w);
    wingsTop(s, cr, w);
    // A glass roof bridging the road between the two wings.
    const Block glassRoof = s.block(-0.26, 0.26, -0.56, 0.56, 20, 22);
    // Just the top face is drawn, at 0.55 opacity, so the road and platforms stay visible through
    // it.
    polygon(cr, {s.iso.at(glassRoof.u0, glassRoof.v0, 22), s.iso.at(glassRoof.u1, glassRoof.v0, 22),
                 s.iso.at(glassRoof.u1, glassRoof.v1, 22), s.iso.at(glassRoof.u0, glassRoof.v1, 22)});
    setColour(cr, s.night ? hex(0x3c4c6a) : hex(0xcfe8f5), 0.55);
    cairo_fill_preserve(cr);
    setColour(cr, lit(kBrand, s.night));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Adds bars at a = -0.18, -0.06, 0.06 and 0.18. The limit of 0.2 leaves room for rounding in
    // the repeated addition. The lines gather in one path and a single stroke draws them in the
    // blue set above.
    for (double a = -0.18; a < 0.2; a += 0.12) {
        const Vec p = s.at(a, -0.56, 22), q = s.at(a, 0.56, 22);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, q.x, q.y);
    }
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // At a = 0.4 the shaft begins at 0.33, just clear of the wing's end at 0.32.
    clockTower(s, cr, 0.4, -0.95, 48);
}

// Level 6 in orientation A: the road runs on under a hall on the cells beyond the station (v < 0).
void levelSixA(const Site& s, cairo_t* cr) {
    const Iso& iso = s.iso;
    groundPatch(cr, iso, -1.42, -0.45, -1.42, -0.5, lit(palette::paving, s.night));
    tree(cr, iso, -1.1, -1.1, 8, palette::foliage, s.night);
    tree(cr, iso, -0.75, -0.8, 7, hex(0x5a9a3c), s.night);
    platform(s, cr, -1.38, 0.43, -1.38, -0.29);
    platform(s, cr, -1.38, 0.43, 0.29, 1.38);
    // The buildings here are given directly in u, v, since this layout serves one orientation. The
    // hall has the smallest v and is painted before the two wings in front of it.
    const Block hall{-0.55, 1.32, -1.32, -0.55, 2, 30};
    wingBody(s, cr, hall, 2, 61);
    // The arch where the road goes through the hall.
    polygon(cr, {iso.at(-0.27, -0.55, 2), iso.at(0.27, -0.55, 2), iso.at(0.27, -0.55, 20), iso.at(-0.27, -0.55, 20)});
    // Passing false keeps the opening the same dark colour by day and by night. It is painted
    // after wingBody() so that it covers the windows behind it.
    setColour(cr, lit(hex(0x262a33), false));
    cairo_fill(cr);
    wingRoof(s, cr, hall);
    const Block left{-1.3, -0.55, -0.4, 0.38, 2, 40};
    const Block right{0.55, 1.3, -0.4, 0.38, 2, 46};
    wingBody(s, cr, left, 3, 63);
    wingRoof(s, cr, left);
    canopy(s, cr, -0.45, 0.4, -0.55, -0.3, 16, 3);
    wingBody(s, cr, right, 3, 65);
    wingRoof(s, cr, right);
    canopy(s, cr, -0.45, 0.4, 0.3, 0.55, 16, 3);
    stopSign(s, cr, 0.42, -0.33, 14);
    clockTower(s, cr, 0.3, -0.95, 60);
}

// Level 6 in orientation B: the road runs on under a hall on the cells beyond the station (u > 0).
void levelSixB(const Site& s, cairo_t* cr) {
    const Iso& iso = s.iso;
    platform(s, cr, -0.43, 1.38, -1.38, -0.29);
    platform(s, cr, -0.43, 1.38, 0.29, 1.38);
    const Block back{-0.4, 0.4, -1.3, -0.55, 2, 8};
    isoBox(cr, iso, back, lit(hex(0xe6e1d6), s.night), lit(hex(0xcfcabe), s.night));
    canopy(s, cr, -0.4, 0.4, -0.55, -0.3, 8, 3);
    // The road enters on the u = 0.55 side, which faces away from the viewer and which isoBox does
    // not paint, so no arch is drawn there.
    const Block hall{0.55, 1.32, -1.3, 1.32, 2, 40};
    wingBody(s, cr, hall, 3, 71);
    wingRoof(s, cr, hall);
    const Block front{-0.4, 0.45, 0.55, 1.3, 2, 44};
    wingBody(s, cr, front, 3, 73);
    wingRoof(s, cr, front);
    canopy(s, cr, -0.4, 0.45, 0.3, 0.55, 16, 3);
    stopSign(s, cr, -0.38, 0.33, 14);
    clockTower(s, cr, -0.3, 0.95, 62);
}

// Where the station cell's centre lies in each image (the board's placement of that image).
Vec centreOf(StationImage image) {
    switch (image) {
        case StationImage::L1A: return {75, 37};
        case StationImage::L1B: return {75, 48};
        case StationImage::L2A:
        case StationImage::L2B: return {70, 47};
        case StationImage::L3A:
        case StationImage::L3B: return {75, 47};
        case StationImage::L4ALarge1:
        case StationImage::L4ALarge2:
        case StationImage::L4BLarge1:
        case StationImage::L4BLarge2: return {155, 96};
        case StationImage::L4ASmall: return {125, 88};
        case StationImage::L4BSmall: return {-68, 89};
        case StationImage::L5A: return {157, 84};
        case StationImage::L5B: return {157, 86};
        case StationImage::L6A: return {157, 115};
        case StationImage::L6B: return {157, 75};
    }
    return {};
}

// Images not listed fall back to A, so a new B image has to be added here.
Orient orientOf(StationImage image) {
    switch (image) {
        case StationImage::L1B:
        case StationImage::L2B:
        case StationImage::L3B:
        case StationImage::L4BLarge1:
        case StationImage::L4BLarge2:
        case StationImage::L4BSmall:
        case StationImage::L5B:
        case StationImage::L6B: return Orient::B;
        default: return Orient::A;
    }
}

}  // namespace

// Paints one image in its own pixel coordinates, with the cell's centre at centreOf(image). The
// context's colour and line settings are left changed.
void paintStation(cairo_t* cr, StationImage image, bool night) {
    const Vec c = centreOf(image);
    const Site s{{c.x, c.y}, orientOf(image), night};
    switch (image) {
        case StationImage::L1A:
        case StationImage::L1B: return levelOne(s, cr);
        case StationImage::L2A:
        case StationImage::L2B: return levelTwo(s, cr);
        case StationImage::L3A:
        case StationImage::L3B: return levelThree(s, cr);
        case StationImage::L4ALarge1:
        case StationImage::L4BLarge1: return levelFour(s, cr, Layer::Base);
        case StationImage::L4ALarge2:
        case StationImage::L4BLarge2: return levelFour(s, cr, Layer::Top);
        case StationImage::L4ASmall:
        case StationImage::L4BSmall: return clockTower(s, cr, 0.36, -0.92, 54);
        case StationImage::L5A:
        case StationImage::L5B: return levelFive(s, cr);
        case StationImage::L6A: return levelSixA(s, cr);
        case StationImage::L6B: return levelSixB(s, cr);
    }
}

// Paints a whole station in orientation A with its cell centre on the caller's origin. Levels
// outside 1 to 6 paint nothing.
void paintStationLevel(cairo_t* cr, int level, bool night) {
    const auto piece = [cr, night](StationImage image) {
        const Vec c = centreOf(image);
        cairo_save(cr);
        // Cancels the offset that paintStation() adds, so pieces with different centres, such as
        // (155, 96) and (125, 88) in level 4, meet at one point.
        cairo_translate(cr, -c.x, -c.y);
        paintStation(cr, image, night);
        cairo_restore(cr);
    };
    switch (level) {
        case 1: return piece(StationImage::L1A);
        case 2: return piece(StationImage::L2A);
        case 3: return piece(StationImage::L3A);
        case 4:
            // The order matters: the top layer covers the base, and the tower goes over both.
            for (const StationImage image : {StationImage::L4ALarge1, StationImage::L4ALarge2, StationImage::L4ASmall})
                piece(image);
            return;
        case 5: return piece(StationImage::L5A);
        case 6: return piece(StationImage::L6A);
        default: return;
    }
}

}  // namespace qv::art
