// The drawing pieces the screen panels share: circle paths, gradients, strokes and the blinking notice banner.
#pragma once

#include <cairo.h>

#include "art/style.h"

namespace qv::art {

// Adds a full circle as its own sub-path, so it joins a shape without a line from the current point.
void circlePath(cairo_t* cr, Vec c, double r);
// Sets the source to a top-to-bottom gradient from `top` at y0 to `bottom` at y1.
void verticalGradient(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom);
// Strokes the current path in colour c at `width`, then clears it.
void stroke(cairo_t* cr, Rgb c, double width, double alpha = 1);
// The 416 x 64 notice banner with its drop shadow, a `face` fill and a `rim`; the caller writes on it.
void noticeBanner(cairo_t* cr, Rgb face, Rgb rim);
// A limit notice: frame 0 amber on ink, frame 1 the colours swapped, so switching frames makes it blink.
void limitNotice(cairo_t* cr, int frame, const char* words);

}  // namespace qv::art
