// The message the route editor shows once a route holds its eight stops.
#include "art/painters.h"
#include "art/panel_style.h"
#include "art/style.h"

namespace qv::art {

// A banner 416 x 64 with the pin of the eighth stop at its left; frame 0 lit, frame 1 the dim phase of its blink.
void paintFullRouteNotice(cairo_t* cr, int frame) {
    const bool lit = frame == 0;
    const Rgb face = lit ? palette::cream : palette::uiBlue;
    const Rgb text = lit ? palette::uiBlue : palette::cream;
    noticeBanner(cr, face, palette::uiAmber);
    // The pin stands on the banner's lower edge, its head inside.
    cairo_save(cr);
    cairo_translate(cr, 22, 0);
    cairo_scale(cr, 0.85, 0.85);
    paintRouteMarker(cr, 7);
    cairo_restore(cr);
    setColour(cr, text);
    centredText(cr, "Route full: 8 stops", 228, 30, 22, 320, true);
}

}  // namespace qv::art
