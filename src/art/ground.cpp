// The grass backdrop and the two kinds of scenery.
#include <cmath>

#include "art/painters.h"
#include "art/style.h"

namespace qv::art {
namespace {

// The backdrop is a block of 6 x 7 cells; cell (0, 0) has its centre here.
constexpr Iso kBlock{525, 37.5};
constexpr int kBlockColumns = 6;
constexpr int kBlockRows = 7;

void cellDiamond(cairo_t* cr, const Iso& iso, int i, int j, double grow) {
    polygon(cr, {iso.at(i - 0.5 - grow, j - 0.5 - grow), iso.at(i + 0.5 + grow, j - 0.5 - grow),
                 iso.at(i + 0.5 + grow, j + 0.5 + grow), iso.at(i - 0.5 - grow, j + 0.5 + grow)});
}

// A few blades of grass rising from (x, y).
void tuft(cairo_t* cr, double x, double y, double height, Rgb colour) {
    cairo_move_to(cr, x - 2, y - height * 0.7);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x, y - height);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 2.2, y - height * 0.8);
    setColour(cr, colour, 0.6);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

void grassCell(cairo_t* cr, int i, int j, bool night) {
    const unsigned seed = hashOf(static_cast<unsigned>(i), static_cast<unsigned>(j), 11);
    const double tone = noise(seed);
    const Rgb base = lit(tone < 0.5 ? mix(palette::grassDark, palette::grass, 0.55 + tone * 0.8)
                                    : mix(palette::grass, palette::grassLight, (tone - 0.5) * 0.7),
                         night);
    cairo_save(cr);
    cellDiamond(cr, kBlock, i, j, 0.004);
    setColour(cr, base);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Lighter toward the upper-left corner, where the light comes from.
    const Vec lightSide = kBlock.at(i - 0.5, j);
    const Vec darkSide = kBlock.at(i + 0.5, j);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(lightSide.x, lightSide.y, darkSide.x, darkSide.y);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 0.85, night ? 0.03 : 0.07);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 0, 0.1, 0, night ? 0.05 : 0.08);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    for (unsigned k = 0; k < 16; ++k) {
        const Vec p = kBlock.at(i - 0.45 + 0.9 * noise(seed, k, 1), j - 0.45 + 0.9 * noise(seed, k, 2));
        const bool darker = noise(seed, k, 3) < 0.6;
        tuft(cr, p.x, p.y, 3 + 2.5 * noise(seed, k, 4),
             lit(darker ? scaled(palette::grassDark, 0.85) : palette::grassLight, night));
    }
    // Now and then a few flowers.
    if (noise(seed, 99) < 0.35) {
        const Rgb petal = noise(seed, 98) < 0.5 ? hex(0xfafafa) : hex(0xffd84a);
        for (unsigned k = 0; k < 5; ++k) {
            const Vec p = kBlock.at(i - 0.4 + 0.8 * noise(seed, k, 7), j - 0.4 + 0.8 * noise(seed, k, 8));
            cairo_arc(cr, p.x, p.y, 1.1, 0, 2 * M_PI);
            setColour(cr, lit(petal, night), night ? 0.5 : 0.9);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    // A faint bevel on every cell, so the board reads as a grid.
    const Vec top = kBlock.at(i - 0.5, j - 0.5), right = kBlock.at(i + 0.5, j - 0.5);
    const Vec bottom = kBlock.at(i + 0.5, j + 0.5), left = kBlock.at(i - 0.5, j + 0.5);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, left.x, left.y);
    cairo_line_to(cr, top.x, top.y);
    cairo_line_to(cr, right.x, right.y);
    setColour(cr, hex(0xffffff), night ? 0.05 : 0.12);
    cairo_stroke(cr);
    cairo_move_to(cr, right.x, right.y);
    cairo_line_to(cr, bottom.x, bottom.y);
    cairo_line_to(cr, left.x, left.y);
    setColour(cr, palette::ink, night ? 0.16 : 0.12);
    cairo_stroke(cr);
}

void conifer(cairo_t* cr, const Iso& iso, double u, double v, double size, bool night) {
    const Vec b = iso.at(u, v);
    cairo_save(cr);
    cairo_translate(cr, b.x + size * 0.5, b.y + 1);
    cairo_scale(cr, 1.0, 0.45);
    cairo_arc(cr, 0, 0, size * 0.8, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, palette::ink, 0.22);
    cairo_fill(cr);
    cairo_rectangle(cr, b.x - 1.2, b.y - 4, 2.4, 4);
    fillOutlined(cr, lit(palette::trunk, night), 0.7);
    const Rgb green = lit(hex(0x2f7140), night);
    for (int tier = 0; tier < 3; ++tier) {
        const double bottom = b.y - 3 - tier * size * 0.55;
        const double half = size * (0.62 - tier * 0.14);
        polygon(cr, {{b.x - half, bottom}, {b.x + half, bottom}, {b.x, bottom - size * 0.95}});
        fillOutlined(cr, scaled(green, 0.9), 0.8);
        polygon(cr, {{b.x - half, bottom}, {b.x - half * 0.15, bottom}, {b.x, bottom - size * 0.95}});
        setColour(cr, scaled(green, 1.25), 0.7);
        cairo_fill(cr);
    }
}

// An isometric ellipse (a circle on the ground) around (x, y).
void groundEllipse(cairo_t* cr, double x, double y, double rx) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, 0.5);
    cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
    cairo_restore(cr);
}

void rock(cairo_t* cr, double x, double y, double size, bool night) {
    cairo_move_to(cr, x - size, y);
    cairo_curve_to(cr, x - size, y - size * 0.9, x - size * 0.2, y - size * 1.1, x + size * 0.4, y - size * 0.8);
    cairo_curve_to(cr, x + size, y - size * 0.5, x + size * 1.1, y - size * 0.1, x + size, y);
    cairo_close_path(cr);
    fillOutlined(cr, lit(palette::stone, night), 0.8);
    cairo_arc(cr, x - size * 0.3, y - size * 0.6, size * 0.3, 0, 2 * M_PI);
    setColour(cr, hex(0xffffff), night ? 0.1 : 0.3);
    cairo_fill(cr);
}

void reeds(cairo_t* cr, double x, double y, bool night) {
    for (int k = 0; k < 4; ++k) {
        const double dx = (k - 1.5) * 1.8;
        cairo_move_to(cr, x + dx, y);
        cairo_line_to(cr, x + dx * 1.6, y - 9 - (k % 2) * 3);
    }
    setColour(cr, lit(hex(0x5c8a3a), night));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 0.5, y - 12, 2, 4);
    setColour(cr, lit(hex(0x6b4a2a), night));
    cairo_fill(cr);
}

}  // namespace

void paintBackdrop(cairo_t* cr, bool night) {
    // An underlay bleeding two pixels past the block closes the antialiased seams between cells and
    // between neighbouring copies of the backdrop.
    constexpr double bleed = 0.5 + 2.0 / 75;
    polygon(cr, {kBlock.at(-bleed, -bleed), kBlock.at(kBlockColumns - 1 + bleed, -bleed),
                 kBlock.at(kBlockColumns - 1 + bleed, kBlockRows - 1 + bleed), kBlock.at(-bleed, kBlockRows - 1 + bleed)});
    setColour(cr, lit(palette::grass, night));
    cairo_fill(cr);
    for (int i = 0; i < kBlockColumns; ++i)
        for (int j = 0; j < kBlockRows; ++j) grassCell(cr, i, j, night);
}

void paintTrees(cairo_t* cr, bool night) {
    const Iso iso{75, 37.5};
    groundEllipse(cr, 75, 44, 52);
    setColour(cr, lit(palette::grassDark, night), 0.45);
    cairo_fill(cr);
    conifer(cr, iso, -0.12, -0.05, 13, night);
    tree(cr, iso, 0.22, -0.08, 11, palette::foliage, night);
    tree(cr, iso, -0.22, 0.22, 10, hex(0x5a9a3c), night);
    conifer(cr, iso, 0.2, 0.22, 10, night);
    bush(cr, iso, 0.02, 0.32, 6, hex(0x4f8f3a), night);
}

void paintPond(cairo_t* cr, bool night) {
    const double x = 72, y = 40;
    groundEllipse(cr, x, y + 1, 50);
    setColour(cr, lit(hex(0xc9b98a), night));
    cairo_fill(cr);
    groundEllipse(cr, x, y, 45);
    const Rgb water = lit(palette::water, night);
    cairo_pattern_t* depth = cairo_pattern_create_linear(x - 40, y - 20, x + 40, y + 20);
    cairo_pattern_add_color_stop_rgb(depth, 0, water.r * 1.15, water.g * 1.1, water.b);
    cairo_pattern_add_color_stop_rgb(depth, 1, water.r * 0.7, water.g * 0.75, water.b * 0.85);
    cairo_set_source(cr, depth);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(depth);
    setColour(cr, outlineFor(water));
    cairo_set_line_width(cr, kOutline);
    cairo_stroke(cr);
    // Ripples, and by night the moon on the water.
    setColour(cr, hex(0xffffff), night ? 0.25 : 0.55);
    cairo_set_line_width(cr, 1.0);
    for (const Vec r : {Vec{x - 14, y - 6}, Vec{x + 10, y + 4}, Vec{x - 2, y + 10}}) {
        cairo_move_to(cr, r.x - 6, r.y);
        cairo_curve_to(cr, r.x - 3, r.y - 2, r.x + 3, r.y - 2, r.x + 6, r.y);
        cairo_stroke(cr);
    }
    if (night) {
        groundEllipse(cr, x - 12, y - 8, 7);
        setColour(cr, hex(0xe8eeff), 0.5);
        cairo_fill(cr);
    }
    // Lily pads.
    for (const Vec p : {Vec{x + 20, y - 8}, Vec{x + 26, y - 3}}) {
        groundEllipse(cr, p.x, p.y, 4);
        setColour(cr, lit(hex(0x4c9a3f), night));
        cairo_fill(cr);
    }
    rock(cr, x - 40, y + 6, 6, night);
    rock(cr, x + 34, y + 14, 4.5, night);
    rock(cr, x + 42, y + 8, 3, night);
    reeds(cr, x - 30, y - 8, night);
    reeds(cr, x + 38, y - 4, night);
}

}  // namespace qv::art
