/*
 * Draws small garden and street props straight onto a cairo context, turning ground coordinates
 * into screen points through Iso and then working in screen units. Painting order gives the
 * layering, since later strokes cover earlier ones. Base colours mostly pass through lit, so the
 * night flag changes them.
 */
#include "art/buildings.h"

#include <algorithm>
#include <cmath>

namespace qv::art {

void fence(cairo_t* cr, const Iso& iso, double u0, double v0, double u1, double v1, bool night) {
    const Rgb white = lit(hex(0xf4f1e8), night);
    // Counts gaps, not posts: a length of 0.2 gives 3 + 1 = 4 gaps and five posts. The added 1
    // also keeps the division by posts valid when both ends coincide.
    const int posts = static_cast<int>(std::hypot(u1 - u0, v1 - v0) / 0.06) + 1;
    setColour(cr, outlineFor(white), 0.8);
    cairo_set_line_width(cr, 2.2);
    const Vec a = iso.at(u0, v0, 4), b = iso.at(u1, v1, 4);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_stroke(cr);
    for (int k = 0; k <= posts; ++k) {
        const double t = static_cast<double>(k) / posts;
        const Vec g = iso.at(u0 + (u1 - u0) * t, v0 + (v1 - v0) * t);
        cairo_move_to(cr, g.x, g.y);
        cairo_line_to(cr, g.x, g.y - 6);
    }
    setColour(cr, outlineFor(white));
    cairo_set_line_width(cr, 2.0);
    // Keeps the path of all posts, so the narrower white stroke leaves a dark rim on both sides.
    cairo_stroke_preserve(cr);
    setColour(cr, white);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_stroke(cr);
}

void flowers(cairo_t* cr, const Iso& iso, double u, double v, unsigned seed, bool night) {
    constexpr Rgb kPetals[] = {hex(0xe8505b), hex(0xffd84a), hex(0xf7f3f0), hex(0xb36ae0)};
    for (unsigned k = 0; k < 9; ++k) {
        const Vec p = iso.at(u + 0.1 * (noise(seed, k, 1) - 0.5), v + 0.1 * (noise(seed, k, 2) - 0.5));
        cairo_arc(cr, p.x, p.y - 1.5, 1.4, 0, 2 * M_PI);
        // The modulus must match the number of petal colours; a hash of 10 picks index 2.
        setColour(cr, lit(kPetals[hashOf(seed, k) % 4], night));
        cairo_fill(cr);
    }
}

void chimney(cairo_t* cr, const Iso& iso, double u, double v, double z0, double z1, bool night) {
    const Rgb brick = lit(hex(0x9c4a36), night);
    isoBox(cr, iso, {u - 0.03, u + 0.03, v - 0.03, v + 0.03, z0, z1}, brick, scaled(brick, 0.6));
}

void postLamp(cairo_t* cr, const Iso& iso, double u, double v, double height, bool night) {
    const Vec g = iso.at(u, v);
    cairo_move_to(cr, g.x, g.y);
    cairo_line_to(cr, g.x, g.y - height);
    setColour(cr, lit(hex(0x3d424c), night));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_arc(cr, g.x, g.y - height - 1.5, 2.2, 0, 2 * M_PI);
    // The night colour bypasses lit, so the lamp head keeps its full brightness.
    setColour(cr, night ? hex(0xfff1c0) : hex(0xe6e2d6));
    cairo_fill_preserve(cr);
    setColour(cr, outlineFor(hex(0xe6e2d6)));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    if (night) {
        lampGlow(cr, g.x, g.y - height - 1.5, 9, 0.8);
        groundGlow(cr, g.x, g.y, 18, 0.35);
    }
}

}  // namespace qv::art
