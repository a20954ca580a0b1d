// Splits an image into rectangles that are fully opaque or partly transparent, leaving out the fully
// transparent ones. SDL's software renderer copies opaque pixels several times faster than it blends them,
// and map images are mostly empty corners, so drawing the pieces instead of the whole image saves most of a frame.
#pragma once

#include <vector>

#include "art/painter.h"

namespace qv::sdl {

struct CoveragePiece {
    int x = 0, y = 0, w = 0, h = 0;  // in the image's pixels
    bool opaque = false;
};

// Blocks of `block` x `block` pixels, merged along rows and then down columns where they line up.
std::vector<CoveragePiece> coveragePieces(const art::Bitmap& image, int block);

}  // namespace qv::sdl
