/*
 * Draws shaded isometric shapes and lettering onto a cairo context. Board points are projected
 * through Iso and joined into paths, then filled and outlined in tones derived from one base
 * colour, with far faces painted before the nearer ones that cover them. Nothing is sorted here,
 * so callers must paint shadows, blocks and roofs in that order themselves. Path helpers leave
 * their path for the caller to paint; the painting ones use it up and may leave the source and
 * line settings changed. Text ends in showText, which repeats it on the context set by the
 * thread's innermost LetteringCopy.
 */
#include "art/style.h"

#include <algorithm>
#include <cmath>

namespace qv::art {

// t = 0 gives a and t = 1 gives b; t is not clamped, so values outside 0..1 run past either
// colour.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Each channel stops at 1 on its own: 0.9 times 1.25 gives 1, not 1.125, so strong brightening can
// shift the hue. There is no lower stop, so the factor must not be negative.
Rgb scaled(Rgb c, double factor) {
    return {std::min(1.0, c.r * factor), std::min(1.0, c.g * factor), std::min(1.0, c.b * factor)};
}

// Blue keeps more of its strength than red, then a quarter of a dark navy is mixed in, which lifts
// black slightly. White comes out near (0.29, 0.34, 0.49).
Rgb moonlit(Rgb c) { return mix({c.r * 0.36, c.g * 0.42, c.b * 0.58}, hex(0x121a33), 0.25); }

Rgb outlineFor(Rgb fill) { return mix(scaled(fill, 0.45), palette::ink, 0.5); }

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

double cellBleed(cairo_t* cr) {
    constexpr double kBleedPixels = 2;
    // A diamond's two parallel edges lie this far apart in image pixels at scale 1.
    static const double kAcross = 150 * 37.5 / std::hypot(75.0, 37.5);
    // The device length of a one-unit step is the current scale, even under rotation. At scale 1
    // the result is 2 / 67.08, about 0.03 cell; at scale 2 it halves, so the overlap stays two
    // pixels wide.
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    return kBleedPixels / (kAcross * std::hypot(dx, dy));
}

// Adds one closed outline to the current path and paints nothing. Points must go round the shape
// in order, or the sides cross.
void polygon(cairo_t* cr, std::initializer_list<Vec> points) {
    bool first = true;
    for (const Vec p : points) {
        if (first) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}

void fillOutlined(cairo_t* cr, Rgb fill, double outline) {
    setColour(cr, fill);
    // The path has to survive the fill because the stroke below follows the same edge; that stroke
    // then clears it for the next shape.
    cairo_fill_preserve(cr);
    setColour(cr, outlineFor(fill));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void groundPatch(cairo_t* cr, const Iso& iso, double u0, double u1, double v0, double v1, Rgb fill,
                 double alpha) {
    polygon(cr, {iso.at(u0, v0), iso.at(u1, v0), iso.at(u1, v1), iso.at(u0, v1)});
    setColour(cr, fill, alpha);
    cairo_fill(cr);
}

// The polygon includes the footprint itself, so the block must be painted after its shadow.
void dropShadow(cairo_t* cr, const Iso& iso, const Block& b, bool night) {
    // The shadow falls toward +u (down-right), as long as a third of the height.
    const double reach = std::min(0.35, b.z1 / 150.0);
    polygon(cr, {iso.at(b.u0, b.v0), iso.at(b.u1 + reach, b.v0), iso.at(b.u1 + reach, b.v1 + reach * 0.4),
                 iso.at(b.u0, b.v1 + reach * 0.4)});
    setColour(cr, palette::ink, night ? 0.18 : 0.22);
    cairo_fill(cr);
}

// Colours are used as given, so night callers pass them through lit first. The top comes last, and
// its outline lies over the upper edges of both walls.
void isoBox(cairo_t* cr, const Iso& iso, const Block& b, Rgb wall, Rgb top) {
    polygon(cr, {iso.at(b.u0, b.v1, b.z0), iso.at(b.u1, b.v1, b.z0), iso.at(b.u1, b.v1, b.z1),
                 iso.at(b.u0, b.v1, b.z1)});
    fillOutlined(cr, wall);
    polygon(cr, {iso.at(b.u1, b.v1, b.z0), iso.at(b.u1, b.v0, b.z0), iso.at(b.u1, b.v0, b.z1),
                 iso.at(b.u1, b.v1, b.z1)});
    fillOutlined(cr, scaled(wall, 0.74));
    polygon(cr, {iso.at(b.u0, b.v0, b.z1), iso.at(b.u1, b.v0, b.z1), iso.at(b.u1, b.v1, b.z1),
                 iso.at(b.u0, b.v1, b.z1)});
    fillOutlined(cr, top);
}

namespace {

// A point on a visible face: t runs along the face from its far end, z is the height.
Vec onFace(const Iso& iso, const Block& b, Face face, double t, double z) {
    if (face == Face::Left) return iso.at(b.u0 + (b.u1 - b.u0) * t, b.v1, z);
    return iso.at(b.u1, b.v1 + (b.v0 - b.v1) * t, z);
}

void faceQuad(cairo_t* cr, const Iso& iso, const Block& b, Face face, double t0, double t1, double z0,
              double z1) {
    polygon(cr, {onFace(iso, b, face, t0, z0), onFace(iso, b, face, t1, z0), onFace(iso, b, face, t1, z1),
                 onFace(iso, b, face, t0, z1)});
}

}  // namespace

// With the default grid, a ground floor window spans heights 4.2 to 11.2, and the first of two
// columns spans t 0.195 to 0.305. Zero floors or columns draw nothing.
void windows(cairo_t* cr, const Iso& iso, const Block& b, Face face, const WindowGrid& grid, bool night,
             unsigned seed) {
    const double shade = face == Face::Left ? 1.0 : 0.8;
    for (int f = 0; f < grid.floors; ++f) {
        const double z0 = b.z0 + grid.floorHeight * (f + grid.sill);
        const double z1 = z0 + grid.floorHeight * grid.height;
        for (int c = 0; c < grid.columns; ++c) {
            const double mid = (c + 0.5) / grid.columns;
            const double half = grid.width / grid.columns / 2;
            faceQuad(cr, iso, b, face, mid - half, mid + half, z0, z1);
            // About seven windows in ten glow. The choice depends on seed, floor and column alone,
            // so it repeats at every repaint, and two faces given the same seed light the same
            // windows.
            const bool glowing = night && noise(seed, static_cast<unsigned>(f), static_cast<unsigned>(c)) < 0.7;
            if (glowing) {
                setColour(cr, palette::lamp);
                cairo_fill_preserve(cr);
                setColour(cr, hex(0xfff1c0), 0.9);
                cairo_set_line_width(cr, 0.6);
                cairo_stroke(cr);
                const Vec centre = onFace(iso, b, face, mid, (z0 + z1) / 2);
                // The glow is wider than the pane and spills onto the wall, so it is painted after
                // the window.
                lampGlow(cr, centre.x, centre.y, grid.floorHeight * 0.9, 0.35);
            } else {
                const Rgb pane = night ? palette::glassDark : scaled(palette::glass, shade);
                setColour(cr, pane);
                cairo_fill_preserve(cr);
                setColour(cr, night ? scaled(palette::glassDark, 0.6) : hex(0xf4f1ea), 0.9);
                cairo_set_line_width(cr, 0.7);
                cairo_stroke(cr);
                if (!night) {  // a glint on the glass, from the upper left
                    // The glint covers the left 40 percent of the pane's width and the top 45
                    // percent of its height.
                    faceQuad(cr, iso, b, face, mid - half, mid - half * 0.2, z1 - (z1 - z0) * 0.45, z1);
                    setColour(cr, hex(0xffffff), 0.45);
                    cairo_fill(cr);
                }
            }
        }
    }
}

void door(cairo_t* cr, const Iso& iso, const Block& b, Face face, double t, double width, double height,
          Rgb colour, bool night) {
    const double length = face == Face::Left ? b.u1 - b.u0 : b.v1 - b.v0;
    // Width is in cells but t is a fraction of the face: a door 0.2 wide on a face 0.8 long takes
    // a quarter of it, so half is 0.125. The face must have a length above zero.
    const double half = width / length / 2;
    faceQuad(cr, iso, b, face, t - half, t + half, b.z0, b.z0 + height);
    fillOutlined(cr, lit(face == Face::Left ? colour : scaled(colour, 0.8), night), 0.8);
    if (night) {  // the porch lamp
        // 1.6 half widths from the middle puts the lamp just beyond the door's right edge, near
        // its top.
        const Vec p = onFace(iso, b, face, t + half * 1.6, b.z0 + height * 0.85);
        lampGlow(cr, p.x, p.y, 9, 0.6);
    }
}

// Takes day colours and applies the night itself, unlike isoBox. The order is far slope, gable
// wall, near slope, so that the near overhang covers the wall's sloping edge.
void gableRoof(cairo_t* cr, const Iso& iso, const Block& b, double rise, Ridge ridge, Rgb roof, Rgb wall,
               bool night) {
    constexpr double o = 0.035;  // overhang in cells
    const double ze = b.z1;
    const double zr = b.z1 + rise;
    const Rgb r = lit(roof, night);
    const Rgb w = lit(wall, night);
    if (ridge == Ridge::AlongU) {
        const double vm = (b.v0 + b.v1) / 2;
        polygon(cr, {iso.at(b.u0 - o, b.v0 - o, ze), iso.at(b.u1 + o, b.v0 - o, ze), iso.at(b.u1 + o, vm, zr),
                     iso.at(b.u0 - o, vm, zr)});
        fillOutlined(cr, scaled(r, 0.88));
        // The gable stays in the plane of the block's wall, without overhang, and uses isoBox's
        // 0.74 shade so that the two read as one wall.
        polygon(cr, {iso.at(b.u1, b.v0, ze), iso.at(b.u1, b.v1, ze), iso.at(b.u1, vm, zr)});
        fillOutlined(cr, scaled(w, 0.74));
        polygon(cr, {iso.at(b.u0 - o, b.v1 + o, ze), iso.at(b.u1 + o, b.v1 + o, ze), iso.at(b.u1 + o, vm, zr),
                     iso.at(b.u0 - o, vm, zr)});
        fillOutlined(cr, r);
    } else {
        const double um = (b.u0 + b.u1) / 2;
        polygon(cr, {iso.at(b.u0 - o, b.v0 - o, ze), iso.at(b.u0 - o, b.v1 + o, ze), iso.at(um, b.v1 + o, zr),
                     iso.at(um, b.v0 - o, zr)});
        fillOutlined(cr, scaled(r, 1.1));
        polygon(cr, {iso.at(b.u0, b.v1, ze), iso.at(b.u1, b.v1, ze), iso.at(um, b.v1, zr)});
        fillOutlined(cr, w);
        polygon(cr, {iso.at(b.u1 + o, b.v0 - o, ze), iso.at(b.u1 + o, b.v1 + o, ze), iso.at(um, b.v1 + o, zr),
                     iso.at(um, b.v0 - o, zr)});
        fillOutlined(cr, scaled(r, 0.76));
    }
}

void hipRoof(cairo_t* cr, const Iso& iso, const Block& b, double rise, Rgb roof, bool night) {
    constexpr double o = 0.035;
    const double u0 = b.u0 - o, u1 = b.u1 + o, v0 = b.v0 - o, v1 = b.v1 + o;
    // A footprint of 1 by 0.6 grows to 1.07 by 0.67 with the overhang; half is then 0.335 and the
    // ridge 0.4 long. On a square the two ridge ends meet, which makes the pyramid.
    const double half = std::min(u1 - u0, v1 - v0) / 2;
    const double vm = (v0 + v1) / 2, um = (u0 + u1) / 2;
    // The ridge runs along the longer side, shortened by half the shorter one at each end.
    const bool alongU = (u1 - u0) >= (v1 - v0);
    const Vec ra = alongU ? iso.at(u0 + half, vm, b.z1 + rise) : iso.at(um, v0 + half, b.z1 + rise);
    const Vec rb = alongU ? iso.at(u1 - half, vm, b.z1 + rise) : iso.at(um, v1 - half, b.z1 + rise);
    const Vec c00 = iso.at(u0, v0, b.z1), c10 = iso.at(u1, v0, b.z1), c11 = iso.at(u1, v1, b.z1),
              c01 = iso.at(u0, v1, b.z1);
    const Rgb r = lit(roof, night);
    if (alongU) {
        // The slopes facing away go first and the near ones last; with a low rise the far ones
        // remain partly visible above the ridge.
        polygon(cr, {c00, c10, rb, ra});
        fillOutlined(cr, scaled(r, 0.88));
        polygon(cr, {c00, c01, ra});
        fillOutlined(cr, scaled(r, 1.1));
        polygon(cr, {c10, c11, rb});
        fillOutlined(cr, scaled(r, 0.76));
        polygon(cr, {c01, c11, rb, ra});
        fillOutlined(cr, r);
    } else {
        polygon(cr, {c00, c01, rb, ra});
        fillOutlined(cr, scaled(r, 1.1));
        polygon(cr, {c00, c10, ra});
        fillOutlined(cr, scaled(r, 0.88));
        polygon(cr, {c01, c11, rb});
        fillOutlined(cr, r);
        polygon(cr, {c10, c11, rb, ra});
        fillOutlined(cr, scaled(r, 0.76));
    }
}

// Paints onto a top that isoBox has already drawn, leaving a rim 0.03 cell wide in that top's own
// colour. Both sides of the block must be longer than 0.06.
void parapet(cairo_t* cr, const Iso& iso, const Block& b, Rgb colour, bool night) {
    const double inset = 0.03;
    const double z = b.z1;
    polygon(cr, {iso.at(b.u0 + inset, b.v0 + inset, z), iso.at(b.u1 - inset, b.v0 + inset, z),
                 iso.at(b.u1 - inset, b.v1 - inset, z), iso.at(b.u0 + inset, b.v1 - inset, z)});
    setColour(cr, scaled(lit(colour, night), 0.78));
    cairo_fill(cr);
    // The inner face of the far parapet walls catches the light.
    polygon(cr, {iso.at(b.u0 + inset, b.v0 + inset, z), iso.at(b.u1 - inset, b.v0 + inset, z),
                 iso.at(b.u1 - inset, b.v0 + inset, z + 2.5), iso.at(b.u0 + inset, b.v0 + inset, z + 2.5)});
    setColour(cr, scaled(lit(colour, night), 0.95));
    cairo_fill(cr);
}

// For size 10 the trunk is 12 high and the crown's centre 15.5 above the ground, so the crown
// hides the trunk's upper end and the tree stands 25.5 high.
void tree(cairo_t* cr, const Iso& iso, double u, double v, double size, Rgb leaves, bool night) {
    const Vec base = iso.at(u, v);
    const Rgb l = lit(leaves, night);
    // Shadow on the ground, to the lower right.
    groundEllipse(cr, base.x + size * 0.5, base.y + 1, size * 0.95);
    setColour(cr, palette::ink, 0.22);
    cairo_fill(cr);
    cairo_rectangle(cr, base.x - size * 0.12, base.y - size * 1.2, size * 0.24, size * 1.2);
    fillOutlined(cr, lit(palette::trunk, night), 0.8);
    const double cy = base.y - size * 1.55;
    cairo_arc(cr, base.x, cy, size, 0, 2 * M_PI);
    fillOutlined(cr, scaled(l, 0.85));
    // Light from the upper left: a brighter lobe up-left, a highlight.
    cairo_arc(cr, base.x - size * 0.22, cy - size * 0.2, size * 0.7, 0, 2 * M_PI);
    setColour(cr, l);
    cairo_fill(cr);
    cairo_arc(cr, base.x - size * 0.38, cy - size * 0.42, size * 0.3, 0, 2 * M_PI);
    setColour(cr, scaled(l, 1.25), 0.8);
    cairo_fill(cr);
}

void bush(cairo_t* cr, const Iso& iso, double u, double v, double size, Rgb leaves, bool night) {
    const Vec base = iso.at(u, v);
    const Rgb l = lit(leaves, night);
    groundEllipse(cr, base.x + size * 0.3, base.y, size * 1.1);
    setColour(cr, palette::ink, 0.2);
    cairo_fill(cr);
    // Squashed less than a ground circle so that it looks like a low dome; at size 10 it reaches
    // from 2 below the ground point to 13 above it.
    groundEllipse(cr, base.x, base.y - size * 0.55, size, 0.75);
    fillOutlined(cr, scaled(l, 0.9), 0.8);
    cairo_arc(cr, base.x - size * 0.3, base.y - size * 0.8, size * 0.35, 0, 2 * M_PI);
    setColour(cr, scaled(l, 1.2), 0.8);
    cairo_fill(cr);
}

// Alpha falls to zero exactly at the circle's rim, so no edge shows. Start with no current point,
// since cairo_arc would join it to the circle with a line.
void lampGlow(cairo_t* cr, double x, double y, double radius, double strength) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.86, 0.5, strength);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.8, 0.4, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so only the local one is dropped. The
    // glow remains the source until a caller sets another.
    cairo_pattern_destroy(glow);
}

void leftText(cairo_t* cr, const char* text, double x, double y, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    showText(cr, text);
    // Showing text leaves a current point at its end, from which a following arc would draw a
    // line.
    cairo_new_path(cr);
}

void centredText(cairo_t* cr, const char* text, double x, double y, double size, double max_width, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Text 200 wide at size 14 with max_width 150 is set at size 10.5. It is measured again
    // because hinted widths need not shrink in exact proportion.
    if (ext.x_advance > max_width) {
        cairo_set_font_size(cr, size * max_width / ext.x_advance);
        cairo_text_extents(cr, text, &ext);
    }
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    // The font's ascent and descent are used, not the text's own height, so labels with and
    // without descenders share a baseline. Ascent 15 and descent 5 put it 5 below y.
    cairo_move_to(cr, x - ext.x_advance / 2, y + (font.ascent - font.descent) / 2);
    showText(cr, text);
}

namespace {
// Null means that no copy is made. The pointer is borrowed, so the context must outlive the
// LetteringCopy that set it.
thread_local cairo_t* tLetteringCopy = nullptr;
thread_local LetteringCopy::Ink tLetteringInk = LetteringCopy::Ink::AsShown;
}  // namespace

// The previous pair is saved before being replaced, so these nest: only the innermost copy
// receives text, and a null one pauses copying. Destroy them in reverse order on the thread that
// made them.
LetteringCopy::LetteringCopy(cairo_t* copy, Ink ink) : previousCopy_(tLetteringCopy), previousInk_(tLetteringInk) {
    tLetteringCopy = copy;
    tLetteringInk = ink;
}
LetteringCopy::~LetteringCopy() {
    tLetteringCopy = previousCopy_;
    tLetteringInk = previousInk_;
}

void showText(cairo_t* cr, const char* text) {
    if (cairo_t* copy = tLetteringCopy) {
        cairo_matrix_t placement;
        cairo_get_matrix(cr, &placement);
        double x = 0, y = 0;
        // Read before the text is shown on cr, because showing it moves the current point to the
        // text's end.
        cairo_get_current_point(cr, &x, &y);
        cairo_save(copy);
        // The matrix must be in place first: the scaled font expects the scale it was made for,
        // and x and y are in cr's user space.
        cairo_set_matrix(copy, &placement);
        cairo_set_scaled_font(copy, cairo_get_scaled_font(cr));
        if (tLetteringInk == LetteringCopy::Ink::Black) cairo_set_source_rgb(copy, 0, 0, 0);
        else cairo_set_source(copy, cairo_get_source(cr));
        cairo_move_to(copy, x, y);
        cairo_show_text(copy, text);
        cairo_restore(copy);
    }
    cairo_show_text(cr, text);
}

// Only the four corners are drawn; cairo_arc adds the straight sides between them. The new
// sub-path prevents a line from an earlier point, and r must not exceed half the shorter side.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void groundEllipse(cairo_t* cr, double x, double y, double rx, double squash) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, squash);
    cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
    // Restoring the matrix keeps the flattened path but lets the caller stroke it with an even
    // line width.
    cairo_restore(cr);
}

void groundGlow(cairo_t* cr, double x, double y, double radius, double strength) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, 0.5);
    // Painted while the scale is still in force, so the gradient flattens along with the circle:
    // radius 20 covers 40 by 20.
    lampGlow(cr, 0, 0, radius, strength);
    cairo_restore(cr);
}

void clockFace(cairo_t* cr, Vec c, double r, bool night) {
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    setColour(cr, night ? palette::lamp : hex(0xffffff));
    cairo_fill_preserve(cr);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Both hands are one open line bending at the centre, the first 0.72 of the radius long and
    // the second about 0.53.
    cairo_move_to(cr, c.x, c.y - r * 0.72);
    cairo_line_to(cr, c.x, c.y);
    cairo_line_to(cr, c.x + r * 0.5, c.y + r * 0.18);
    cairo_stroke(cr);
    if (night) lampGlow(cr, c.x, c.y, r * 2.5, 0.6);
}

}  // namespace qv::art
