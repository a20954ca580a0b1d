// Paints the pixels of every catalog image with Cairo, by day and by night, at any scale.
#pragma once

#include <cstdint>
#include <vector>

#include "art/catalog.h"

namespace qv::art {

// Straight (not premultiplied) RGBA, 4 bytes a pixel, rows top to bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// One frame of an image; scale 1 paints it at its catalog size (rounded up to whole pixels).
Bitmap paintFrame(SpriteId sprite, int frame, double scale = 1.0);

// Cairo makes its fonts on first use, and threads that race to make them can paint text with different
// hinting; called once before images are painted on several threads, it makes them on one.
void prepareTextForThreads();

// All frames of an image side by side.
Bitmap paintSheet(SpriteId sprite);

}  // namespace qv::art
