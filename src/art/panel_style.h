// The drawing pieces the screen panels share: circle paths, gradients, strokes, shadowed faces, windows,
// fuel badges and notice banners.
#pragma once

#include <cairo.h>

#include "art/style.h"

namespace qv::art {

// The colours of the dark consoles the panels stand on.
namespace panel {
inline constexpr Rgb consoleTop = hex(0x3b4456);
inline constexpr Rgb consoleBottom = hex(0x171b24);
inline constexpr Rgb glass = hex(0x0d1118);  // the dark glass behind light figures
}  // namespace panel

// Adds a full circle as its own sub-path, so it joins a shape without a line from the current point.
void circlePath(cairo_t* cr, Vec c, double r);
// Sets the source to a top-to-bottom gradient from `top` at y0 to `bottom` at y1.
void verticalGradient(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom);
// Strokes the current path in colour c at `width`, then clears it.
void stroke(cairo_t* cr, Rgb c, double width, double alpha = 1);
// The outline of a panel, added to the current path.
using PanelShape = void (*)(cairo_t*);
// A soft shadow of `shape` spilling over the map: three wide faint strokes, each `lift` pixels further out.
void softShadow(cairo_t* cr, PanelShape shape, double lift);
// A panel's face: `shape` outlined in ink, then filled with a gradient from `top` at y0 to `bottom` at y1.
// The outline is stroked wide under the fill, so only the outer edge of a shape made of parts shows.
void outlinedFace(cairo_t* cr, PanelShape shape, double y0, Rgb top, double y1, Rgb bottom);
// A night shade's body: `shape` filled black together with its outline.
void blackShade(cairo_t* cr, PanelShape shape);
// Switches the shade to a light black that replaces what is under it: paths filled next mark lit glass, which
// reads as backlit when the shade lies over the panel at half opacity.
void beginBacklitGlass(cairo_t* cr);
// A recessed dark window with a faint lit lip of `lipAlpha`; the panel writes a figure on it.
void recessedWindow(cairo_t* cr, double left, double top, double w, double h, double lipAlpha = 0.16);
// The bus panel's badge of a fuel kind at `scale` times its size, centred on c.
void fuelBadgeAt(cairo_t* cr, int kind, Vec c, double scale);
// The 416 x 64 notice banner with its drop shadow, a `face` fill and a `rim`; the caller writes on it.
void noticeBanner(cairo_t* cr, Rgb face, Rgb rim);
// A limit notice: frame 0 amber on ink, frame 1 the colours swapped, so switching frames makes it blink.
void limitNotice(cairo_t* cr, int frame, const char* words);

}  // namespace qv::art
