// Coins, smoke and the explosion of a lost bus.
#include <algorithm>
#include <cmath>

#include "art/painters.h"
#include "art/style.h"

namespace qv::art {

// Everything is drawn around (12, 12) with radius 10.5, so the coin fills a cell about 24 units
// wide; the outer save and restore give the caller its origin back.
void paintCoin(cairo_t* cr, int frame, int frames) {
    // The coin turns about its vertical axis: its width follows the cosine of the angle.
    const double angle = 2 * M_PI * frame / frames;
    // The absolute value makes the back look like the front, so with 8 frames, frames 1 and 5 both
    // give 0.71. At frame 2 the cosine is near zero and the floor of 0.14 leaves a sliver about 3
    // units wide; it also keeps cairo_scale from getting a singular matrix.
    const double squash = std::max(0.14, std::abs(std::cos(angle)));
    const double r = 10.5;
    cairo_save(cr);
    cairo_translate(cr, 12, 12);
    // Only the path is built under the squash. It outlives the restore, so the gradient and the
    // outline use unscaled units and the rim keeps its width of 1.2 at every angle.
    cairo_save(cr);
    cairo_scale(cr, squash, 1.0);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(-r, -r, r, r);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.93, 0.55);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, 0.95, 0.76, 0.2);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.72, 0.5, 0.1);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    setColour(cr, hex(0x7a5410));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Nearly edge-on, the ring and star would crowd into a few units, so they are left out.
    if (squash > 0.3) {
        cairo_save(cr);
        cairo_scale(cr, squash, 1.0);
        cairo_arc(cr, 0, 0, r * 0.68, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, hex(0xa8760f), 0.8);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        // A star stamped on the face.
        cairo_save(cr);
        cairo_scale(cr, squash, 1.0);
        for (int k = 0; k < 10; ++k) {
            // Ten corners 36 degrees apart alternate between radius 5.0 and 2.2, starting straight
            // up because y grows downward.
            const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? 2.2 : 5.0;
            if (k == 0) cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
            else cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_restore(cr);
        setColour(cr, hex(0xfff2b0));
        cairo_fill(cr);
    }
    // A glint on the upper left.
    cairo_arc(cr, -r * 0.4 * squash, -r * 0.45, 1.8, 0, 2 * M_PI);
    setColour(cr, hex(0xffffff), 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintSmoke(cairo_t* cr) {
    // Near white, so the particle's tint gives it its colour; soft edges, a few lobes.
    constexpr Vec lobes[] = {{16, 17}, {11, 14}, {21, 13}, {15, 11}};
    constexpr double radii[] = {13, 8, 8, 7};
    // The lobes overlap, so their alphas build up towards the middle. Each gradient reaches alpha
    // 0 exactly at its arc's radius, which hides the rim; together they stay within 3..29 across
    // and 4..30 down.
    for (int k = 0; k < 4; ++k) {
        const Vec c = lobes[k];
        cairo_pattern_t* puff = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, radii[k]);
        cairo_pattern_add_color_stop_rgba(puff, 0, 0.95, 0.95, 0.95, 0.55);
        cairo_pattern_add_color_stop_rgba(puff, 0.6, 0.88, 0.88, 0.88, 0.35);
        cairo_pattern_add_color_stop_rgba(puff, 1, 0.8, 0.8, 0.8, 0);
        cairo_set_source(cr, puff);
        cairo_arc(cr, c.x, c.y, radii[k], 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(puff);
    }
}

void paintExplosion(cairo_t* cr, int frame, int frames) {
    // Runs from 0 on the first frame to 1 on the last, so frames must be at least 2.
    const double t = static_cast<double>(frame) / (frames - 1);
    // The square root makes the fire burst out fast and then slow: it is half grown at t = 0.14
    // and full at 0.55.
    const double grow = std::sqrt(std::min(1.0, t / 0.55));
    // Smoke holds full strength until t = 0.45, then thins to 0.12 rather than vanishing on the
    // last frame.
    const double fade = t < 0.45 ? 1.0 : std::max(0.12, 1 - (t - 0.45) / 0.55);
    const double cx = 48, cy = 48;
    // Dark smoke behind the fire, rising and spreading as the fire dies.
    const double smokeR = 14 + 30 * std::sqrt(t);
    for (int k = 0; k < 7; ++k) {
        const double a = k * 2 * M_PI / 7 + 0.4;
        const double x = cx + std::cos(a) * smokeR * 0.45, y = cy - 6 * t + std::sin(a) * smokeR * 0.35;
        const double r = smokeR * (0.45 + 0.15 * noise(static_cast<unsigned>(k), 5));
        cairo_pattern_t* puff = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(puff, 0, 0.24, 0.23, 0.24, 0.6 * fade);
        cairo_pattern_add_color_stop_rgba(puff, 1, 0.3, 0.29, 0.3, 0);
        cairo_set_source(cr, puff);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(puff);
    }
    // The fireball: a ragged flame edge around a white-hot core, cooling to red.
    const double fireR = 8 + 30 * grow;
    const double heat = std::max(0.0, 1 - t * 1.4);
    const double fireAlpha = std::max(0.0, 1 - t * 1.25);
    // Fire and sparks are gone from t = 0.8 on, so later frames, such as t = 0.9, show smoke
    // alone.
    if (fireAlpha <= 0) return;
    for (int k = 0; k <= 24; ++k) {
        const double a = k * 2 * M_PI / 24;
        // The modulo gives corner 24 the radius of corner 0, so the outline closes without a step.
        const double r = fireR * (0.78 + 0.3 * noise(static_cast<unsigned>(k % 24), 9));
        const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r * 0.9;
        if (k == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_pattern_t* fire = cairo_pattern_create_radial(cx, cy, 0, cx, cy, fireR * 1.05);
    cairo_pattern_add_color_stop_rgba(fire, 0, 1, 1, 0.85 * heat + 0.1, fireAlpha);
    cairo_pattern_add_color_stop_rgba(fire, 0.35, 1, 0.85, 0.3, fireAlpha);
    cairo_pattern_add_color_stop_rgba(fire, 0.75, 0.95, 0.2 + 0.3 * heat, 0.08, fireAlpha * 0.9);
    cairo_pattern_add_color_stop_rgba(fire, 1, 0.7, 0.15, 0.05, 0);
    cairo_set_source(cr, fire);
    cairo_fill(cr);
    cairo_pattern_destroy(fire);
    // Sparks thrown outward.
    for (unsigned k = 0; k < 10; ++k) {
        // The noise takes the spark's number and not the frame, so a spark keeps its direction
        // while fireR and grow carry it outward.
        const double a = noise(k, 3) * 2 * M_PI, d = fireR * (0.9 + 0.5 * noise(k, 4)) * (0.6 + grow * 0.5);
        cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 1.3, 0, 2 * M_PI);
        setColour(cr, hex(0xffd060), fireAlpha);
        cairo_fill(cr);
    }
}

}  // namespace qv::art
