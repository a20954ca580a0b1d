// The eight bus models, each in four heading frames, by day and by night. A bus is built from boxes in its own
// frame (a forward along the bus, c across it to its right, z up) and each frame turns that frame onto the board;
// details are painted flat on the faces that look toward the viewer.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/buses.h"
#include "art/painters.h"
#include "art/style.h"

namespace qv::art {
namespace {

// Where the bus's position lies in every frame; the catalog's origin is 5 right of and 7.5 above it, where the
// game draws a bus.
constexpr Iso kGround{82, 69};
constexpr double kCell = 75;     // grid units in one cell, the unit of the isometric helpers
constexpr double kClear = 3;     // the body's underside above the road, in pixels
constexpr double kWheel = 4.2;   // wheel radius in pixels
constexpr double kBeam = 18;     // how far headlights light the road ahead at night

enum class Side { Front, Rear, Right, Left };
enum class Kit { Vent, Cooler, RearCooler, TwinCooler, Batteries, Tanks, None };
enum class Decal { None, Checker, Leaf, Bolt, Hydrogen };

struct Design {
    Rgb body;
    Rgb trim;      // the band along the sides and the skirt
    Rgb roof;
    double bonnet; // length of a low bonnet ahead of the windscreen; 0 for a flat front
    int decks;
    double joint;  // where an articulated bus bends, along the bus; 0 for a rigid one
    Kit kit;
    Decal decal;
    double pane;   // window width between pillars; 0 for one unbroken band of glass
    double pillar;
};

constexpr std::array<Design, 8> kDesigns{{
    {hex(0xf08a24), hex(0xf6efd9), hex(0xf4f1ea), 7, 1, 0, Kit::Vent, Decal::None, 5, 0.9},
    {hex(0x26a69a), hex(0xf4f1ea), hex(0xf4f1ea), 0, 1, 0, Kit::Cooler, Decal::None, 6.5, 0.9},
    {hex(0xf2c12e), hex(0x2b2b2e), hex(0xe8e2cf), 0, 1, 0, Kit::RearCooler, Decal::Checker, 4.5, 1.8},
    {hex(0xd23b33), hex(0xf1e3c0), hex(0xb8322b), 0, 2, 0, Kit::None, Decal::None, 6.5, 0.9},
    {hex(0x4f9f3a), hex(0xc4e680), hex(0xe9efe4), 0, 1, 0, Kit::Cooler, Decal::Leaf, 0, 0},
    {hex(0x2f6fb5), hex(0xf6c643), hex(0xdfe6ee), 0, 1, 6, Kit::TwinCooler, Decal::None, 6.5, 0.9},
    {hex(0xf2f4f5), hex(0x19b5d8), hex(0xdce6ea), 0, 1, 0, Kit::Batteries, Decal::Bolt, 0, 0},
    {hex(0x7b4fc0), hex(0xcfd6de), hex(0xe4e0ee), 0, 1, 0, Kit::Tanks, Decal::Hydrogen, 9, 0.9},
}};

// One heading frame: 0 toward +x, 1 toward -y, 2 toward -x, 3 toward +y of grid space.
struct Pose {
    int heading;
    Vec grid(double a, double c) const {
        switch (heading) {
            case 0: return {a, c};
            case 1: return {c, -a};
            case 2: return {-a, -c};
            default: return {-c, a};
        }
    }
    Vec at(double a, double c, double z = 0) const {
        const Vec g = grid(a, c);
        return kGround.at(g.x / kCell, g.y / kCell, z);
    }
    // Farther from the viewer means a smaller value; things are painted from far to near.
    double nearness(double a, double c) const {
        const Vec g = grid(a, c);
        return g.x + g.y;
    }
    Block block(double a0, double a1, double c0, double c1, double z0, double z1) const {
        const Vec p = grid(a0, c0), q = grid(a1, c1);
        return {std::min(p.x, q.x) / kCell, std::max(p.x, q.x) / kCell, std::min(p.y, q.y) / kCell,
                std::max(p.y, q.y) / kCell, z0, z1};
    }
    Vec outward(Side s) const {
        switch (s) {
            case Side::Front: return grid(1, 0);
            case Side::Rear: return grid(-1, 0);
            case Side::Right: return grid(0, 1);
            case Side::Left: return grid(0, -1);
        }
        return {};
    }
    bool shows(Side s) const {
        const Vec n = outward(s);
        return n.x > 0 || n.y > 0;
    }
    // Light from the upper left: faces toward +v are lit, faces toward +u in shade.
    double light(Side s) const { return outward(s).y > 0 ? 1.0 : 0.74; }
};

// One rigid piece of a bus: a box from a0 to a1 along it, up to z1.
struct Part {
    double a0, a1, z1;
    bool windscreen;  // its front face is the driver's
    bool lamps;       // its front face carries the headlights
    bool tail;        // its rear face carries the rear window and tail lights
    bool bellows;     // the folding joint of an articulated bus
};

struct Bus {
    const Design& design;
    const BusBody& body;
    Pose pose;
    bool night;
    double c0() const { return kBusLane - body.width / 2; }
    double c1() const { return kBusLane + body.width / 2; }
    double front() const { return body.length / 2; }
    double rear() const { return -body.length / 2; }
};

// By night a bus keeps more of its paint than the ground does, caught by the street lamps, so its livery still
// tells the model.
Rgb tone(const Bus& bus, Rgb colour) { return bus.night ? mix(moonlit(colour), colour, 0.35) : colour; }
Rgb paint(const Bus& bus, Rgb colour, Side side) { return scaled(tone(bus, colour), bus.pose.light(side)); }

// Builds a path flat on one face: on a side (t, z) runs along the bus, on the front or rear across it; `plane`
// is the face's own a (front, rear) or c (sides).
template <class Build>
void onFace(cairo_t* cr, const Bus& bus, Side side, double plane, Build&& build) {
    const bool across = side == Side::Front || side == Side::Rear;
    const Vec o = across ? bus.pose.at(plane, 0) : bus.pose.at(0, plane);
    const Vec t = across ? bus.pose.at(plane, 1) : bus.pose.at(1, plane);
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.x - o.x, t.y - o.y, 0, -1, o.x, o.y);
    cairo_save(cr);
    cairo_transform(cr, &m);
    build();
    cairo_restore(cr);
}

void faceRect(cairo_t* cr, const Bus& bus, Side side, double plane, double t0, double t1, double z0, double z1) {
    onFace(cr, bus, side, plane, [&] { cairo_rectangle(cr, t0, z0, t1 - t0, z1 - z0); });
}

void fill(cairo_t* cr, Rgb colour, double alpha = 1.0) {
    setColour(cr, colour, alpha);
    cairo_fill(cr);
}

// Glass: by day the sky's reflection with a glint, by night the lit inside of the bus.
void glass(cairo_t* cr, const Bus& bus, Side side, bool interior) {
    if (bus.night) {
        const Rgb inside = interior ? hex(0xffdf96) : hex(0x5a5470);
        setColour(cr, inside);
        cairo_fill_preserve(cr);
        setColour(cr, interior ? hex(0xfff3c8) : hex(0x2a2c3c), 0.9);
    } else {
        setColour(cr, scaled(palette::glass, bus.pose.light(side)));
        cairo_fill_preserve(cr);
        setColour(cr, palette::glassDark, 0.8);
    }
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

// The heights of the window bands of one deck, lower and upper edge.
struct Band {
    double z0, z1;
};
std::vector<Band> windowBands(const Bus& bus, double top) {
    if (bus.design.decks == 2) return {{top * 0.24, top * 0.44}, {top * 0.58, top * 0.86}};
    return {{top * 0.46, top * 0.84}};
}

std::vector<double> axles(const Bus& bus) {
    const double l = bus.body.length;
    const double overhang = std::max(7.0, l * 0.2);
    if (bus.design.joint != 0) return {bus.front() - overhang * 0.7, bus.design.joint + 9, bus.rear() + overhang * 0.7};
    return {bus.front() - overhang, bus.rear() + overhang};
}

void wheels(cairo_t* cr, const Bus& bus, const Part& part, Side side, double plane) {
    for (const double a : axles(bus)) {
        if (a < part.a0 || a > part.a1) continue;
        onFace(cr, bus, side, plane, [&] { cairo_arc(cr, a, kWheel, kWheel + 1, 0, M_PI); });
        fill(cr, hex(0x1c1d22), 0.85);
        onFace(cr, bus, side, plane, [&] { cairo_arc(cr, a, kWheel, kWheel, 0, 2 * M_PI); });
        fillOutlined(cr, lit(hex(0x2a2b31), bus.night), 0.6);
        onFace(cr, bus, side, plane, [&] { cairo_arc(cr, a, kWheel, kWheel * 0.45, 0, 2 * M_PI); });
        fill(cr, lit(hex(0xb9bcc4), bus.night));
    }
}

// The passenger doors, on the right-hand side toward the kerb.
std::vector<std::array<double, 2>> doors(const Bus& bus, const Part& part) {
    std::vector<std::array<double, 2>> out;
    if (part.windscreen) out.push_back({part.a1 - 8, part.a1 - 2.5});
    const double middle = (part.a0 + part.a1) / 2;
    if (part.a1 - part.a0 > 36) out.push_back({middle - 6, middle - 0.5});
    else if (part.tail && bus.design.joint != 0) out.push_back({middle - 3, middle + 2.5});
    return out;
}

void decal(cairo_t* cr, const Bus& bus, const Part& part, Side side, double plane) {
    const double top = part.z1;
    const double mid = (part.a0 + part.a1) / 2 + 5;  // between the middle door and the front wheel
    switch (bus.design.decal) {
        case Decal::None: return;
        case Decal::Checker: {
            // The taxi-style checker band under the windows.
            const double z0 = top * 0.32, z1 = top * 0.4, step = 2.2;
            int k = 0;
            for (double a = part.a0 + 1; a + step <= part.a1 - 1; a += step, ++k) {
                faceRect(cr, bus, side, plane, a, a + step, k % 2 ? z0 : (z0 + z1) / 2, k % 2 ? (z0 + z1) / 2 : z1);
                fill(cr, paint(bus, bus.design.trim, side));
            }
            return;
        }
        case Decal::Leaf: {
            onFace(cr, bus, side, plane, [&] {
                cairo_move_to(cr, mid - 7, top * 0.3);
                cairo_curve_to(cr, mid - 3, top * 0.62, mid + 4, top * 0.5, mid + 6, top * 0.36);
                cairo_curve_to(cr, mid + 2, top * 0.18, mid - 4, top * 0.2, mid - 7, top * 0.3);
            });
            fill(cr, paint(bus, bus.design.trim, side));
            onFace(cr, bus, side, plane, [&] {
                cairo_move_to(cr, mid - 7, top * 0.3);
                cairo_line_to(cr, mid + 5, top * 0.37);
            });
            setColour(cr, paint(bus, bus.design.body, side));
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
            return;
        }
        case Decal::Bolt: {
            onFace(cr, bus, side, plane, [&] {
                const double z = top * 0.22;
                cairo_move_to(cr, mid - 1, z + 9);
                cairo_line_to(cr, mid + 4, z + 9);
                cairo_line_to(cr, mid + 1, z + 5);
                cairo_line_to(cr, mid + 5, z + 5);
                cairo_line_to(cr, mid - 3, z - 1);
                cairo_line_to(cr, mid - 0.5, z + 3.5);
                cairo_line_to(cr, mid - 4, z + 3.5);
                cairo_close_path(cr);
            });
            fillOutlined(cr, paint(bus, hex(0xffd23a), side), 0.5);
            return;
        }
        case Decal::Hydrogen: {
            // "H2" in a bubble; the left side is seen from the other way, so its text is turned to read right.
            const double flip = side == Side::Left ? -1 : 1;
            onFace(cr, bus, side, plane, [&] {
                cairo_translate(cr, mid, top * 0.3);
                cairo_scale(cr, flip, -1);
                cairo_arc(cr, 0, 0, 3.8, 0, 2 * M_PI);
            });
            fillOutlined(cr, paint(bus, hex(0xffffff), side), 0.5);
            onFace(cr, bus, side, plane, [&] {
                cairo_translate(cr, mid, top * 0.3);
                cairo_scale(cr, flip, -1);
                cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
                cairo_set_font_size(cr, 4.4);
                cairo_text_extents_t ext;
                cairo_text_extents(cr, "H2", &ext);
                cairo_move_to(cr, -ext.x_advance / 2, ext.height / 2);
                cairo_text_path(cr, "H2");
            });
            fill(cr, paint(bus, hex(0x3b6fd8), side));
            return;
        }
    }
}

void sideFace(cairo_t* cr, const Bus& bus, const Part& part, Side side) {
    const double plane = side == Side::Right ? bus.c1() : bus.c0();
    const Design& d = bus.design;
    faceRect(cr, bus, side, plane, part.a0, part.a1, kClear, part.z1);
    fillOutlined(cr, paint(bus, d.body, side));
    if (part.bellows) {  // the folds of the joint
        for (double a = part.a0 + 1; a < part.a1; a += 1.2) {
            faceRect(cr, bus, side, plane, a, a + 0.5, kClear + 1, part.z1 - 1);
            fill(cr, hex(0x15161a), 0.5);
        }
        return;
    }
    faceRect(cr, bus, side, plane, part.a0, part.a1, kClear, kClear + 2.2);
    fill(cr, paint(bus, scaled(d.trim, 0.8), side));
    if (d.decal != Decal::Checker) {
        faceRect(cr, bus, side, plane, part.a0, part.a1, part.z1 * 0.36, part.z1 * 0.41);
        fill(cr, paint(bus, d.trim, side));
    }
    decal(cr, bus, part, side, plane);
    const double w0 = part.a0 + (part.tail ? 3 : 1.2), w1 = part.a1 - (part.windscreen ? 1.5 : 1.2);
    for (const Band& band : windowBands(bus, part.z1)) {
        faceRect(cr, bus, side, plane, w0, w1, band.z0, band.z1);
        glass(cr, bus, side, true);
        // Window pillars in the body colour.
        for (double a = w0 + d.pane; d.pane > 0 && a < w1 - 2; a += d.pane) {
            faceRect(cr, bus, side, plane, a - d.pillar / 2, a + d.pillar / 2, band.z0, band.z1);
            fill(cr, paint(bus, d.body, side));
        }
    }
    if (d.decks == 2) {  // the cream band between the decks
        faceRect(cr, bus, side, plane, part.a0, part.a1, part.z1 * 0.47, part.z1 * 0.55);
        fill(cr, paint(bus, d.trim, side));
    }
    if (side == Side::Right) {
        const double doorTop = windowBands(bus, part.z1).front().z1;
        for (const auto& door : doors(bus, part)) {
            faceRect(cr, bus, side, plane, door[0], door[1], kClear + 0.8, doorTop);
            glass(cr, bus, side, false);
            faceRect(cr, bus, side, plane, (door[0] + door[1]) / 2 - 0.2, (door[0] + door[1]) / 2 + 0.2,
                     kClear + 0.8, doorTop);
            fill(cr, paint(bus, hex(0x3a3d46), side));
        }
    }
    wheels(cr, bus, part, side, plane);
}

void lampGlowAt(cairo_t* cr, Vec p, double radius, Rgb colour, double strength) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(p.x, p.y, 0, p.x, p.y, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, strength);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, p.x, p.y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

// A pair of lamps near the two corners of the front or rear face.
void lampPair(cairo_t* cr, const Bus& bus, Side side, double plane, double z0, double z1, Rgb on, Rgb off,
              double glowRadius) {
    const double inset = 0.8, w = 2.6;
    for (const double c : {bus.c0() + inset, bus.c1() - inset - w}) {
        faceRect(cr, bus, side, plane, c, c + w, z0, z1);
        fillOutlined(cr, bus.night ? on : scaled(off, bus.pose.light(side)), 0.5);
        if (bus.night) {
            const Vec centre = bus.pose.at(plane, c + w / 2, (z0 + z1) / 2);
            lampGlowAt(cr, centre, glowRadius, on, 0.7);
        }
    }
}

void frontFace(cairo_t* cr, const Bus& bus, const Part& part) {
    const Side side = Side::Front;
    const double a = part.a1, c0 = bus.c0(), c1 = bus.c1(), top = part.z1;
    faceRect(cr, bus, side, a, c0, c1, kClear, top);
    fillOutlined(cr, paint(bus, bus.design.body, side));
    if (part.bellows) return;
    if (part.windscreen) {
        const double lowest = part.lamps ? top * 0.34 : top * 0.5;
        if (bus.design.decks == 2) {
            faceRect(cr, bus, side, a, c0 + 1.2, c1 - 1.2, top * 0.2, top * 0.45);
            glass(cr, bus, side, false);
            faceRect(cr, bus, side, a, c0 + 1.2, c1 - 1.2, top * 0.58, top * 0.82);
            glass(cr, bus, side, true);
        } else {
            faceRect(cr, bus, side, a, c0 + 1.2, c1 - 1.2, lowest, top * 0.84);
            glass(cr, bus, side, false);
        }
        // The destination display over the windscreen.
        faceRect(cr, bus, side, a, c0 + 2.2, c1 - 2.2, top * 0.87, top * 0.96);
        fillOutlined(cr, bus.night ? hex(0xffb84a) : hex(0x2b2b30), 0.5);
        if (bus.night) lampGlowAt(cr, bus.pose.at(a, kBusLane, top * 0.92), 6, hex(0xffb84a), 0.5);
    }
    if (part.lamps) {
        faceRect(cr, bus, side, a, c0, c1, kClear, kClear + 1.6);
        fill(cr, lit(hex(0x33353c), bus.night));
        lampPair(cr, bus, side, a, kClear + 2.2, kClear + 4.4, hex(0xfff6d8), hex(0xe9ecef), 6);
    }
}

void rearFace(cairo_t* cr, const Bus& bus, const Part& part) {
    const Side side = Side::Rear;
    const double a = part.a0, c0 = bus.c0(), c1 = bus.c1(), top = part.z1;
    faceRect(cr, bus, side, a, c0, c1, kClear, top);
    fillOutlined(cr, paint(bus, bus.design.body, side));
    if (!part.tail) return;
    faceRect(cr, bus, side, a, c0 + 2, c1 - 2, top * 0.62, top * 0.86);
    glass(cr, bus, side, bus.design.decks == 2);
    faceRect(cr, bus, side, a, c0, c1, kClear, kClear + 1.6);
    fill(cr, lit(hex(0x33353c), bus.night));
    // The engine grille under the rear window.
    for (double z = top * 0.3; z < top * 0.5; z += 1.4) {
        faceRect(cr, bus, side, a, c0 + 4, c1 - 4, z, z + 0.6);
        fill(cr, hex(0x15161a), 0.45);
    }
    lampPair(cr, bus, side, a, top * 0.2, top * 0.34, hex(0xff3b2f), hex(0x9c2621), 4.5);
}

void roofTop(cairo_t* cr, const Bus& bus, const Part& part) {
    const Pose& p = bus.pose;
    polygon(cr, {p.at(part.a0, bus.c0(), part.z1), p.at(part.a1, bus.c0(), part.z1), p.at(part.a1, bus.c1(), part.z1),
                 p.at(part.a0, bus.c1(), part.z1)});
    fillOutlined(cr, part.bellows ? lit(hex(0x3a3c44), bus.night) : tone(bus, bus.design.roof));
}

void roofBox(cairo_t* cr, const Bus& bus, double a0, double a1, double inset, double z, double h, Rgb colour) {
    const Block b = bus.pose.block(a0, a1, bus.c0() + inset, bus.c1() - inset, z, z + h);
    isoBox(cr, kGround, b, tone(bus, colour), tone(bus, scaled(colour, 1.08)));
}

// A cylinder lying along the roof: a thick round-capped stroke with a highlight along its top.
void tank(cairo_t* cr, const Bus& bus, double a0, double a1, double c, double z, double radius) {
    const Vec p = bus.pose.at(a0, c, z), q = bus.pose.at(a1, c, z);
    const Rgb metal = tone(bus, hex(0xd4d9e0));
    const auto stroke = [&](Vec from, Vec to, Rgb colour, double width) {
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        setColour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    stroke(p, q, outlineFor(metal), radius * 2 + 1);
    stroke(p, q, metal, radius * 2);
    stroke({p.x, p.y - radius * 0.5}, {q.x, q.y - radius * 0.5}, scaled(metal, 1.2), radius * 0.6);
}

void pantograph(cairo_t* cr, const Bus& bus, double a, double z) {
    const Pose& p = bus.pose;
    const Vec foot = p.at(a, kBusLane, z), knee = p.at(a + 5, kBusLane, z + 5), head = p.at(a + 1, kBusLane, z + 9);
    cairo_move_to(cr, foot.x, foot.y);
    cairo_line_to(cr, knee.x, knee.y);
    cairo_line_to(cr, head.x, head.y);
    const Vec l = p.at(a + 1, kBusLane - 5, z + 9), r = p.at(a + 1, kBusLane + 5, z + 9);
    cairo_move_to(cr, l.x, l.y);
    cairo_line_to(cr, r.x, r.y);
    setColour(cr, lit(hex(0x2e3038), bus.night));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

void roofKit(cairo_t* cr, const Bus& bus, const Part& part) {
    const double z = part.z1, f = bus.front(), r = bus.rear();
    const Rgb grey = hex(0xc3c7ce);
    switch (bus.design.kit) {
        case Kit::None: return;
        case Kit::Vent: return roofBox(cr, bus, -4, 2, 3.5, z, 2, grey);
        case Kit::Cooler: return roofBox(cr, bus, -9, 4, 3, z, 3.5, grey);
        case Kit::RearCooler: return roofBox(cr, bus, r + 3, r + 14, 2.5, z, 4, grey);
        case Kit::TwinCooler:
            return roofBox(cr, bus, (part.a0 + part.a1) / 2 - 6, (part.a0 + part.a1) / 2 + 5, 3, z, 3.5, grey);
        case Kit::Batteries: {
            // Low battery packs and the charging pantograph; painted far to near.
            const std::array<std::array<double, 2>, 2> packs{{{r + 4, r + 18}, {r + 20, r + 34}}};
            const bool frontFirst = bus.pose.nearness(f, 0) < bus.pose.nearness(r, 0);
            if (frontFirst) pantograph(cr, bus, f - 12, z);
            for (std::size_t k = 0; k < packs.size(); ++k) {
                const auto& pack = packs[frontFirst ? packs.size() - 1 - k : k];
                roofBox(cr, bus, pack[0], pack[1], 2.5, z, 2.5, hex(0x5b6470));
            }
            if (!frontFirst) pantograph(cr, bus, f - 12, z);
            return;
        }
        case Kit::Tanks: {
            roofBox(cr, bus, r + 8, f - 8, 1.5, z, 2, hex(0xdad6e6));
            std::array<double, 3> across{kBusLane - 4, kBusLane, kBusLane + 4};
            std::sort(across.begin(), across.end(),
                      [&](double x, double y) { return bus.pose.nearness(0, x) < bus.pose.nearness(0, y); });
            for (const double c : across) tank(cr, bus, r + 9, f - 9, c, z + 4.2, 2.1);
            return;
        }
    }
}

std::vector<Part> partsOf(const Bus& bus) {
    const Design& d = bus.design;
    const double f = bus.front(), r = bus.rear(), h = bus.body.height;
    if (d.joint != 0) {
        constexpr double fold = 2.5;
        return {{d.joint + fold, f, h, true, true, false, false},
                {d.joint - fold, d.joint + fold, h - 1.5, false, false, false, true},
                {r, d.joint - fold, h, false, false, true, false}};
    }
    if (d.bonnet > 0)
        return {{r, f - d.bonnet, h, true, false, true, false}, {f - d.bonnet - 1, f, h * 0.42, false, true, false, false}};
    return {{r, f, h, true, true, true, false}};
}

void headlightBeams(cairo_t* cr, const Bus& bus) {
    const Pose& p = bus.pose;
    const double f = bus.front();
    const Vec from = p.at(f, kBusLane), to = p.at(f + kBeam, kBusLane);
    polygon(cr, {p.at(f, bus.c0() + 1), p.at(f, bus.c1() - 1), p.at(f + kBeam, bus.c1() + 3),
                 p.at(f + kBeam, bus.c0() - 3)});
    cairo_pattern_t* beam = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    cairo_pattern_add_color_stop_rgba(beam, 0, 1.0, 0.95, 0.75, 0.55);
    cairo_pattern_add_color_stop_rgba(beam, 1, 1.0, 0.9, 0.6, 0);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
}

void shadow(cairo_t* cr, const Bus& bus) {
    const Block whole = bus.pose.block(bus.rear(), bus.front(), bus.c0(), bus.c1(), 0, bus.body.height);
    dropShadow(cr, kGround, whole, bus.night);
    groundPatch(cr, kGround, whole.u0, whole.u1, whole.v0, whole.v1, palette::ink, 0.35);
}

void paintPart(cairo_t* cr, const Bus& bus, const Part& piece) {
    const Pose& p = bus.pose;
    if (p.shows(Side::Rear)) rearFace(cr, bus, piece);
    if (p.shows(Side::Front)) frontFace(cr, bus, piece);
    if (p.shows(Side::Right)) sideFace(cr, bus, piece, Side::Right);
    if (p.shows(Side::Left)) sideFace(cr, bus, piece, Side::Left);
    roofTop(cr, bus, piece);
    if (!piece.bellows && (piece.windscreen || piece.tail)) roofKit(cr, bus, piece);
}

}  // namespace

void paintBus(cairo_t* cr, int model, int frame, bool night) {
    const auto k = static_cast<std::size_t>(model - 1);
    const Bus bus{kDesigns[k], kBusBodies[k], Pose{frame}, night};
    if (night) headlightBeams(cr, bus);
    shadow(cr, bus);
    std::vector<Part> parts = partsOf(bus);
    std::sort(parts.begin(), parts.end(), [&](const Part& x, const Part& y) {
        return bus.pose.nearness((x.a0 + x.a1) / 2, kBusLane) < bus.pose.nearness((y.a0 + y.a1) / 2, kBusLane);
    });
    for (const Part& piece : parts) paintPart(cr, bus, piece);
}

}  // namespace qv::art
