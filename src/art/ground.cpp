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

void grassCell(cairo_t* cr, int i, int j, double bleed, bool night) {
    const unsigned seed = hashOf(static_cast<unsigned>(i), static_cast<unsigned>(j), 11);
    const double tone = noise(seed);
    const Rgb base = lit(tone < 0.5 ? mix(palette::grassDark, palette::grass, 0.55 + tone * 0.8)
                                    : mix(palette::grass, palette::grassLight, (tone - 0.5) * 0.7),
                         night);
    cairo_save(cr);
    cellDiamond(cr, kBlock, i, j, bleed);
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
}

void conifer(cairo_t* cr, const Iso& iso, double u, double v, double size, bool night) {
    const Vec b = iso.at(u, v);
    groundEllipse(cr, b.x + size * 0.5, b.y + 1, size * 0.8, 0.45);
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

// A faceted boulder standing on (x, y), w half its width and h its height: the facet facing the light is
// brightest, the one facing down-right in shade.
void boulder(cairo_t* cr, double x, double y, double w, double h, Rgb stone, bool night) {
    groundEllipse(cr, x + w * 0.45, y + 1, w * 1.15);
    setColour(cr, palette::ink, night ? 0.18 : 0.22);
    cairo_fill(cr);
    const Vec left{x - w, y}, shoulder{x - w * 0.85, y - h * 0.55}, crown{x - w * 0.3, y - h};
    const Vec peak{x + w * 0.3, y - h * 0.9}, flank{x + w * 0.95, y - h * 0.4}, right{x + w, y};
    const Vec ridge{x + w * 0.1, y - h * 0.55}, foot{x + w * 0.2, y};
    const Rgb body = lit(stone, night);
    polygon(cr, {left, shoulder, crown, peak, flank, right});
    fillOutlined(cr, body, 0.8);
    polygon(cr, {ridge, peak, flank, right, foot});
    setColour(cr, scaled(body, 0.72));
    cairo_fill(cr);
    polygon(cr, {shoulder, crown, peak, ridge});
    setColour(cr, scaled(body, 1.18));
    cairo_fill(cr);
    // A crack down the lit face and the outline redrawn over the facets.
    cairo_move_to(cr, x - w * 0.45, y - h * 0.45);
    cairo_line_to(cr, x - w * 0.3, y - h * 0.2);
    cairo_line_to(cr, x - w * 0.4, y - 1);
    setColour(cr, outlineFor(body), 0.55);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    polygon(cr, {left, shoulder, crown, peak, flank, right});
    setColour(cr, outlineFor(body));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// A little clump of wildflowers on short stems around (x, y); by night the petals fade to grey.
void wildflowers(cairo_t* cr, double x, double y, Rgb petal, unsigned seed, bool night) {
    for (unsigned k = 0; k < 5; ++k) {
        const double fx = x + (noise(seed, k, 1) - 0.5) * 12, fy = y + (noise(seed, k, 2) - 0.5) * 5;
        const double stem = 2.5 + 2 * noise(seed, k, 3);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx, fy - stem);
        setColour(cr, lit(palette::grassDark, night));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        cairo_arc(cr, fx, fy - stem, 1.3, 0, 2 * M_PI);
        setColour(cr, lit(petal, night), night ? 0.6 : 1.0);
        cairo_fill(cr);
    }
}

}  // namespace

void paintBackdrop(cairo_t* cr, bool night) {
    // Every cell reaches a little under its neighbours, and the outer ones under the neighbouring copies of the
    // backdrop, so the board shows no seams; each cell's own tone is what tells the cells apart.
    const double bleed = cellBleed(cr);
    for (int i = 0; i < kBlockColumns; ++i)
        for (int j = 0; j < kBlockRows; ++j) grassCell(cr, i, j, bleed, night);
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

// A scatter of boulders among shrubs, tufts of long grass and wildflowers: frequent on the map, so it
// stays low and leaves the grass showing around it.
void paintOutcrop(cairo_t* cr, bool night) {
    // Laid out small, then grown a fifth to fill the cell; the grown outlines match the houses' width.
    cairo_save(cr);
    cairo_translate(cr, 75, 40);
    cairo_scale(cr, 1.2, 1.2);
    cairo_translate(cr, -75, -40);
    const Iso iso{75, 37.5};
    // Thin, stony soil where the rocks break through.
    groundEllipse(cr, 76, 40, 44);
    setColour(cr, lit(hex(0xa7a776), night), 0.45);
    cairo_fill(cr);
    groundEllipse(cr, 70, 38, 24);
    setColour(cr, lit(hex(0x9c9378), night), 0.4);
    cairo_fill(cr);
    // Back to front, so nearer things cover farther ones.
    bush(cr, iso, -0.3, -0.12, 6.5, hex(0x4f8f3a), night);
    for (const Vec t : {Vec{52, 30}, Vec{96, 26}, Vec{104, 33}}) tuft(cr, t.x, t.y, 6, lit(palette::grassDark, night));
    boulder(cr, 70, 37, 15, 21, palette::stone, night);
    boulder(cr, 92, 40, 9, 12, hex(0xa39d90), night);
    bush(cr, iso, 0.28, -0.05, 5, hex(0x5a9a3c), night);
    boulder(cr, 52, 46, 7, 8, hex(0x8f918c), night);
    for (const Vec t : {Vec{60, 49}, Vec{82, 48}, Vec{100, 47}, Vec{44, 44}, Vec{73, 54}})
        tuft(cr, t.x, t.y, 5.5, lit(scaled(palette::grassDark, 0.9), night));
    bush(cr, iso, 0.2, 0.3, 5.5, hex(0x3f8a3a), night);
    wildflowers(cr, 38, 40, hex(0xf4f1e8), 3, night);
    wildflowers(cr, 106, 52, hex(0xffd84a), 5, night);
    wildflowers(cr, 64, 58, hex(0xd77bd0), 7, night);
    cairo_restore(cr);
}

}  // namespace qv::art
