// Building blocks shared by houses, the town centre and stations: garden pieces and small props.
#pragma once

#include "art/style.h"

namespace qv::art {

// A white picket fence along the ground from (u0, v0) to (u1, v1).
void fence(cairo_t* cr, const Iso& iso, double u0, double v0, double u1, double v1, bool night);
// A bed of small flowers around a ground point.
void flowers(cairo_t* cr, const Iso& iso, double u, double v, unsigned seed, bool night);
// A chimney standing on a roof, from height z0 to z1.
void chimney(cairo_t* cr, const Iso& iso, double u, double v, double z0, double z1, bool night);
// A street lamp on a post at ground point (u, v), lit by night.
void postLamp(cairo_t* cr, const Iso& iso, double u, double v, double height, bool night);

}  // namespace qv::art
