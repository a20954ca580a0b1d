// Road tiles, the crack on a worn road and the cell marker of the map tools.
#include <array>
#include <cmath>
#include <vector>

#include "art/painters.h"
#include "art/style.h"

namespace qv::art {
namespace {

// Roads are laid out on the cell's own square (u, v from 0 to 1): u toward the right neighbour,
// v toward the down neighbour; the transform below turns that square into the 150 x 75 diamond.
struct Rect {
    double u0, v0, u1, v1;
};

struct Arms {
    bool up, left, right, down;
    int count() const { return up + left + right + down; }
};

// The road code is 1 + 8 up + 4 left + 2 right + down.
Arms armsOf(int shape) {
    const int mask = shape - 1;
    return {(mask & 8) != 0, (mask & 4) != 0, (mask & 2) != 0, (mask & 1) != 0};
}

constexpr double kPaveLo = 0.15, kPaveHi = 0.85;  // pavement edges across the road
constexpr double kRoadLo = 0.24, kRoadHi = 0.76;  // asphalt edges across the road

// The pieces of a road of this shape between the two edges lo and hi; arms reach past the cell so
// their ends are cut by the clip, not outlined.
std::vector<Rect> piecesOf(const Arms& arms, double lo, double hi) {
    std::vector<Rect> pieces{{lo, lo, hi, hi}};
    if (arms.up) pieces.push_back({lo, -0.1, hi, 0.5});
    if (arms.down) pieces.push_back({lo, 0.5, hi, 1.1});
    if (arms.left) pieces.push_back({-0.1, lo, 0.5, hi});
    if (arms.right) pieces.push_back({0.5, lo, 1.1, hi});
    return pieces;
}

void pathOf(cairo_t* cr, const std::vector<Rect>& pieces) {
    for (const Rect& r : pieces) cairo_rectangle(cr, r.u0, r.v0, r.u1 - r.u0, r.v1 - r.v0);
}

// Fills a union of pieces with an outline around the union only: all outlines first, then all fills.
void fillUnion(cairo_t* cr, const cairo_matrix_t& device, const std::vector<Rect>& pieces, Rgb fill,
               Rgb edge, double width) {
    for (const Rect& r : pieces) {
        cairo_rectangle(cr, r.u0, r.v0, r.u1 - r.u0, r.v1 - r.v0);
        cairo_save(cr);
        cairo_set_matrix(cr, &device);
        setColour(cr, edge);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    pathOf(cr, pieces);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColour(cr, fill);
    cairo_fill(cr);
}

void dashes(cairo_t* cr, double from, double to, bool alongV, double across) {
    constexpr double half = 0.012;
    for (double start = 0.065; start < 1.0; start += 0.25) {
        const double a = std::max(from, start), b = std::min(to, start + 0.12);
        if (b <= a) continue;
        if (alongV) cairo_rectangle(cr, across - half, a, 2 * half, b - a);
        else cairo_rectangle(cr, a, across - half, b - a, 2 * half);
    }
}

// Zebra stripes across an arm, between the junction and the cell edge.
void zebra(cairo_t* cr, bool alongV, bool nearEnd) {
    const double a = nearEnd ? 0.79 : 0.07, b = nearEnd ? 0.93 : 0.21;
    for (double s = kRoadLo + 0.03; s < kRoadHi - 0.03; s += 0.075) {
        if (alongV) cairo_rectangle(cr, s, a, 0.04, b - a);
        else cairo_rectangle(cr, a, s, b - a, 0.04);
    }
}

void markings(cairo_t* cr, const Arms& arms) {
    if (arms.count() >= 3) {
        if (arms.up) zebra(cr, true, false);
        if (arms.down) zebra(cr, true, true);
        if (arms.left) zebra(cr, false, false);
        if (arms.right) zebra(cr, false, true);
        return;
    }
    if (arms.up) dashes(cr, 0, 0.5, true, 0.5);
    if (arms.down) dashes(cr, 0.5, 1, true, 0.5);
    if (arms.left) dashes(cr, 0, 0.5, false, 0.5);
    if (arms.right) dashes(cr, 0.5, 1, false, 0.5);
}

void asphaltGrain(cairo_t* cr, int shape) {
    for (unsigned k = 0; k < 70; ++k) {
        const double u = noise(static_cast<unsigned>(shape), k, 1), v = noise(static_cast<unsigned>(shape), k, 2);
        cairo_rectangle(cr, u, v, 0.012, 0.012);
    }
    setColour(cr, hex(0xffffff), 0.07);
    cairo_fill(cr);
}

// A lamp post on the pavement at the far corner, and by night its pool of light.
void streetLamp(cairo_t* cr, const cairo_matrix_t& device, bool night) {
    double x = 0.19, y = 0.19;
    cairo_user_to_device(cr, &x, &y);
    cairo_save(cr);
    cairo_set_matrix(cr, &device);
    cairo_device_to_user(cr, &x, &y);
    if (night) {
        groundGlow(cr, x + 6, y + 9, 34, 0.45);
    }
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 10);
    cairo_line_to(cr, x + 3, y - 11);
    setColour(cr, lit(hex(0x5a5e66), night));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_arc(cr, x + 3.5, y - 10.5, 1.5, 0, 2 * M_PI);
    setColour(cr, night ? hex(0xfff3c4) : hex(0xd8d8d0));
    cairo_fill(cr);
    if (night) lampGlow(cr, x + 3.5, y - 10.5, 6, 0.8);
    cairo_restore(cr);
}

}  // namespace

void paintRoad(cairo_t* cr, int shape, bool night) {
    const Arms arms = armsOf(shape);
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    const double bleed = cellBleed(cr);
    cairo_matrix_t cell;
    cairo_matrix_init(&cell, 75, 37.5, -75, 37.5, 75, 0);
    cairo_save(cr);
    cairo_transform(cr, &cell);
    // Everything is painted first and cut to the cell once: layers cut one by one at the same edge would let
    // the lower ones show through its soft pixels, a pale line where two arms meet.
    cairo_push_group(cr);
    const Rgb pave = lit(palette::paving, night);
    fillUnion(cr, device, piecesOf(arms, kPaveLo, kPaveHi), pave, outlineFor(pave), 1.0);
    const Rgb road = lit(palette::asphalt, night);
    const std::vector<Rect> asphalt = piecesOf(arms, kRoadLo, kRoadHi);
    fillUnion(cr, device, asphalt, road, lit(palette::kerb, night), 1.6);
    cairo_save(cr);
    pathOf(cr, asphalt);
    cairo_clip(cr);
    asphaltGrain(cr, shape);
    markings(cr, arms);
    setColour(cr, night ? scaled(palette::marking, 0.62) : palette::marking, 0.95);
    cairo_fill(cr);
    if (arms.count() == 0) {  // a manhole cover on the lone patch
        cairo_save(cr);
        cairo_set_matrix(cr, &device);
        cairo_translate(cr, 75, 37.5);
        cairo_scale(cr, 1.0, 0.5);
        cairo_arc(cr, 0, 0, 7, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, scaled(road, 0.7));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    streetLamp(cr, device, night);
    cairo_pop_group_to_source(cr);
    // Arms run a little past the cell, under the neighbouring road's arm.
    cairo_rectangle(cr, -bleed, -bleed, 1 + 2 * bleed, 1 + 2 * bleed);
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintCrack(cairo_t* cr) {
    // A main crack across the road with two branches; a pale chipped edge under each dark line.
    const std::array<Vec, 7> main{{{6, 16}, {14, 13}, {20, 17}, {29, 12}, {37, 16}, {45, 13}, {54, 17}}};
    const std::array<std::array<Vec, 3>, 3> branches{{
        {{{20, 17}, {23, 22}, {19, 26}}},
        {{{29, 12}, {31, 7}, {36, 5}}},
        {{{45, 13}, {47, 19}, {52, 22}}},
    }};
    const auto trace = [cr](const auto& points) {
        cairo_move_to(cr, points[0].x, points[0].y);
        for (const Vec p : points) cairo_line_to(cr, p.x, p.y);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_save(cr);
    cairo_translate(cr, 0.6, 1.0);
    trace(main);
    for (const auto& b : branches) trace(b);
    setColour(cr, hex(0x9a9890), 0.7);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    trace(main);
    setColour(cr, hex(0x16171b), 0.95);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    for (const auto& b : branches) trace(b);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Loose chips of asphalt beside the crack.
    for (const Vec p : {Vec{16, 9}, Vec{40, 20}, Vec{26, 21}}) {
        polygon(cr, {{p.x - 1.5, p.y}, {p.x, p.y - 1.2}, {p.x + 1.6, p.y + 0.3}, {p.x, p.y + 1.2}});
        setColour(cr, hex(0x22242a), 0.9);
        cairo_fill(cr);
    }
}

void paintCellMarker(cairo_t* cr) {
    const auto diamond = [cr](double inset) {
        polygon(cr, {{75, inset / 2}, {150 - inset, 37.5}, {75, 75 - inset / 2}, {inset, 37.5}});
    };
    diamond(4);
    setColour(cr, hex(0xfff6c8), 0.18);
    cairo_fill_preserve(cr);
    setColour(cr, palette::ink, 0.75);
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xffe14d));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    diamond(14);
    setColour(cr, hex(0xffffff), 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

}  // namespace qv::art
