#include "art/export.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <system_error>

#include "art/painter.h"

namespace qv::art {
namespace {

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t* p = bitmap.rgba.data() + (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
            const unsigned a = p[3];
            const auto pre = [a](unsigned c) { return (c * a + 127) / 255; };
            const std::uint32_t argb = a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
            std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, &argb, 4);
        }
    }
    cairo_surface_mark_dirty(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "export-art: cannot write %s: %s\n", file.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace

bool exportArt(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "export-art: cannot create %s: %s\n", dir.c_str(), error.message().c_str());
        return false;
    }
    for (SpriteId id = 0; id < kSpriteCount; ++id) {
        const Bitmap sheet = paintSheet(id);
        if (!writePng(sheet, dir / (std::string(kSprites[static_cast<std::size_t>(id)].name) + ".png"))) return false;
    }
    return true;
}

}  // namespace qv::art
