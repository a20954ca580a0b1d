// What the runtime knows of an image: its frames, size, origin and collision box.
#pragma once

#include <span>

#include "platform/geometry.h"

namespace qv {

using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;

struct SpriteMeta {
    const char* name;
    int frames;
    double width;
    double height;
    double originX;  // the point of the image placed at an instance's position
    double originY;
    Box mask;        // collision box relative to the origin; empty = no collision
};

// The table of all images, indexed by SpriteId; the art catalog provides it.
using SpriteTable = std::span<const SpriteMeta>;

}  // namespace qv
