/*
 * Paints each sprite id below kSpriteCount as a sheet, encodes it to PNG in memory and writes it
 * under its catalog name, stopping at the first failure.
 */
#include "art/export.h"

#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

#include "art/painter.h"
#include "platform/png.h"
#include "platform/safe_write.h"

namespace qv::art {

bool exportArt(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "export-art: cannot create %s: %s\n", dir.c_str(), error.message().c_str());
        return false;
    }
    for (SpriteId id = 0; id < kSpriteCount; ++id) {
        const Bitmap sheet = paintSheet(id);
        const std::optional<std::string> png = encodePng(
            {.width = sheet.width, .height = sheet.height, .pixels = sheet.rgba.data(), .stride = sheet.width * 4});
        // The encoder's result is tested before it is dereferenced; sheets already written stay in
        // the folder after a failure.
        if (!png || !writeFileSafely(dir / (std::string(kSprites[static_cast<std::size_t>(id)].name) + ".png"), *png))
            return false;
    }
    return true;
}

}  // namespace qv::art
