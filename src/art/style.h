// The one drawing style every painter shares: palette, day/night lighting, outlines and isometric shapes.
// Light comes from the upper left: the top of a box is brightest, its down-left face lit, its down-right
// face in shade. Night is the same palette seen by moonlight, with warm lit windows and lamps.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>

namespace qv::art {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

constexpr Rgb hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

Rgb mix(Rgb a, Rgb b, double t);
Rgb scaled(Rgb c, double factor);
// The colour as moonlight shows it: darker, cooler.
Rgb moonlit(Rgb c);
inline Rgb lit(Rgb c, bool night) { return night ? moonlit(c) : c; }
// The dark line drawn around a shape of this fill.
Rgb outlineFor(Rgb fill);

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);

namespace palette {
inline constexpr Rgb grass = hex(0x6fae4a);
inline constexpr Rgb grassDark = hex(0x4e8f36);
inline constexpr Rgb grassLight = hex(0x8cc35a);
inline constexpr Rgb asphalt = hex(0x4a4d55);
inline constexpr Rgb asphaltDark = hex(0x3a3c43);
inline constexpr Rgb kerb = hex(0xb9b6ac);
inline constexpr Rgb paving = hex(0xd3cbb8);
inline constexpr Rgb marking = hex(0xf2efe4);
inline constexpr Rgb ink = hex(0x232634);
inline constexpr Rgb glass = hex(0x9cc8e4);
inline constexpr Rgb glassDark = hex(0x33415c);
inline constexpr Rgb lamp = hex(0xffd77a);
inline constexpr Rgb water = hex(0x3f8fd0);
inline constexpr Rgb foliage = hex(0x3f8a3a);
inline constexpr Rgb trunk = hex(0x7a5232);
inline constexpr Rgb stone = hex(0x9a9a94);
inline constexpr Rgb gold = hex(0xf2c232);
inline constexpr Rgb uiBlue = hex(0x2f6fb5);
inline constexpr Rgb uiAmber = hex(0xf6a623);
inline constexpr Rgb cream = hex(0xf6efd9);
}  // namespace palette

// Outline width in image pixels at scale 1.
inline constexpr double kOutline = 1.0;

struct Vec {
    double x = 0;
    double y = 0;
};

// Ground coordinates of the board projected on screen: u runs toward the cell's right neighbour
// (down-right on screen), v toward its down neighbour (down-left), z straight up; one unit of u or v
// is one cell, z is in pixels.
struct Iso {
    double cx = 0;  // screen point of u = v = z = 0
    double cy = 0;
    Vec at(double u, double v, double z = 0) const { return {cx + 75 * (u - v), cy + 37.5 * (u + v) - z}; }
};

// A box standing on the ground: u0..u1, v0..v1, from height z0 to z1.
struct Block {
    double u0, u1, v0, v1, z0, z1;
};

enum class Face { Left, Right };  // Left: the v = v1 face (lit); Right: the u = u1 face (shaded)
enum class Ridge { AlongU, AlongV };

// How far, in cell units of u or v, a floor image reaches past its own diamond where its ground meets the
// neighbour's: two image pixels at the scale it is painted at. Neighbours drawn one over the other then
// overlap, so neither their antialiased edges nor a placement rounded to whole pixels lets what lies under
// them show through as a line. Ask before any transform of the image's own pixel coordinates.
double cellBleed(cairo_t* cr);

void polygon(cairo_t* cr, std::initializer_list<Vec> points);
// A rectangle path with rounded corners of radius r.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Fills the current path and strokes it with the fill's outline.
void fillOutlined(cairo_t* cr, Rgb fill, double outline = kOutline);

// The ground diamond of a footprint, filled.
void groundPatch(cairo_t* cr, const Iso& iso, double u0, double u1, double v0, double v1, Rgb fill,
                 double alpha = 1.0);
// A soft shadow thrown toward the lower right by a block of the given footprint and height.
void dropShadow(cairo_t* cr, const Iso& iso, const Block& b, bool night);

// Top and the two visible walls, shaded by the light; colours already day or night.
void isoBox(cairo_t* cr, const Iso& iso, const Block& b, Rgb wall, Rgb top);

// A grid of windows on one visible face; at night some windows glow (picked by seed).
struct WindowGrid {
    int floors = 1;
    int columns = 2;
    double floorHeight = 14;  // pixels per storey
    double width = 0.22;      // fraction of one column
    double height = 0.5;      // fraction of one storey
    double sill = 0.3;        // fraction of one storey below the window
};
void windows(cairo_t* cr, const Iso& iso, const Block& b, Face face, const WindowGrid& grid, bool night,
             unsigned seed);
// A door at position t (0..1 along the face), width in cells, height in pixels.
void door(cairo_t* cr, const Iso& iso, const Block& b, Face face, double t, double width, double height,
          Rgb colour, bool night);

// A gable roof over a footprint at eave height b.z1, rising `rise` pixels, with a small overhang.
void gableRoof(cairo_t* cr, const Iso& iso, const Block& b, double rise, Ridge ridge, Rgb roof, Rgb wall,
               bool night);
// A hip roof (a pyramid on a square footprint).
void hipRoof(cairo_t* cr, const Iso& iso, const Block& b, double rise, Rgb roof, bool night);
// A flat roof edge: a low parapet around the top of the block.
void parapet(cairo_t* cr, const Iso& iso, const Block& b, Rgb colour, bool night);

// A round tree crown on a trunk standing at ground point (u, v); size is the crown radius in pixels.
void tree(cairo_t* cr, const Iso& iso, double u, double v, double size, Rgb leaves, bool night);
void bush(cairo_t* cr, const Iso& iso, double u, double v, double size, Rgb leaves, bool night);
// A warm pool of lamp light on the ground.
void lampGlow(cairo_t* cr, double x, double y, double radius, double strength);
// The same glow lying flat on the ground around (x, y).
void groundGlow(cairo_t* cr, double x, double y, double radius, double strength);
// The path of a circle on the ground around (x, y): an ellipse squashed to the isometric view.
void groundEllipse(cairo_t* cr, double x, double y, double rx, double squash = 0.5);
// A round clock with its hands at ten past, lit at night.
void clockFace(cairo_t* cr, Vec centre, double radius, bool night);

// Text centred on (x, y) in the game's sans face, shrunk to fit max_width.
void centredText(cairo_t* cr, const char* text, double x, double y, double size, double max_width,
                 bool bold);
// Text starting at x on the baseline y in the game's sans face.
void leftText(cairo_t* cr, const char* text, double x, double y, double size, bool bold);
// Shows text at the current point in the current font and colour, as cairo_show_text does; every painter
// letters through it (or the two above), so an image's lettering can be painted alone as well.
void showText(cairo_t* cr, const char* text);

// While one lives, every text its thread shows is shown on `copy` too, at the same place and size, in its own
// colour or in black: the copy gets the lettering of what is painted, alone.
class LetteringCopy {
public:
    enum class Ink { AsShown, Black };
    LetteringCopy(cairo_t* copy, Ink ink);
    ~LetteringCopy();
    LetteringCopy(const LetteringCopy&) = delete;
    LetteringCopy& operator=(const LetteringCopy&) = delete;

private:
    cairo_t* previousCopy_;
    Ink previousInk_;
};

// A small deterministic hash for repeatable variation.
constexpr unsigned hashOf(unsigned a, unsigned b = 0, unsigned c = 0) {
    unsigned h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u) * 0x85ebca6bu ^ (c + 0x165667b1u) * 0xc2b2ae35u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}
// A repeatable number in [0, 1).
constexpr double noise(unsigned a, unsigned b = 0, unsigned c = 0) { return (hashOf(a, b, c) & 0xffffu) / 65536.0; }

}  // namespace qv::art
