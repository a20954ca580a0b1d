// icon_painter: the build's tool that paints the game's icon as PNG files, one for each size a desktop asks for.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "art/icon.h"
#include "platform/png.h"
#include "platform/safe_write.h"

namespace {

// The whole text has to be a number: "64px" parses as 64 but stops before its end, so it yields
// nothing, as do an empty text and a value too large for an int.
std::optional<int> sizeFrom(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return size;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_painter SIZE FILE.png\n");
        return 2;
    }
    const std::optional<int> size = sizeFrom(argv[1]);
    // A size that did not parse becomes an empty bitmap, so it takes the same exit below as an
    // icon that came back without pixels.
    const qv::art::Bitmap icon = size ? qv::art::paintIcon(*size) : qv::art::Bitmap{};
    if (icon.rgba.empty()) {
        std::fprintf(stderr, "icon_painter: cannot paint an icon of %s pixels\n", argv[1]);
        return 2;
    }
    // The stride is in bytes, four to a pixel: 256 for an icon 64 wide.
    const std::optional<std::string> png = qv::encodePng(
        {.width = icon.width, .height = icon.height, .pixels = icon.rgba.data(), .stride = icon.width * 4});
    return png && qv::writeFileSafely(argv[2], *png) ? 0 : 1;
}
