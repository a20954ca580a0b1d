// PNG encoding in memory, built for speed: tests and replays take many screenshots, and people read them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace qv {

// The byte order of one 8-bit pixel with alpha: RGBA as painted art keeps it, BGRA as a little-endian
// ARGB8888 surface holds it.
enum class PixelOrder { Rgba, Bgra };

struct PixelRows {
    int width = 0, height = 0;
    const std::uint8_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;  // bytes from one row to the next
    PixelOrder order = PixelOrder::Rgba;
    // An opaque picture (a game frame) is stored as RGB and its alpha bytes are ignored: a quarter less to pack,
    // and no pixel a viewer shows see-through because a blend rounded its alpha down.
    bool opaque = false;
};

// The image as the bytes of a PNG file, compressed fast; nullopt (with the reason on stderr) on failure.
std::optional<std::string> encodePng(const PixelRows& image);

}  // namespace qv
