// The game's fonts font1..font7: one system font found through fontconfig, opened at each pixel size asked for.
#pragma once

#include <array>
#include <map>
#include <string>

#include "sdl/sdl_handles.h"

namespace qv::sdl {

// Heights of font1..font7 in screen-layer units.
inline constexpr std::array<int, 7> kFontSizes{12, 14, 16, 18, 22, 28, 36};

class FontLibrary {
public:
    // Without a usable font it says so once on stderr and every font() is null: the game runs on without text.
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool available() const { return !path_.empty(); }
    // The face at a pixel height (all seven fonts share one face); null without a font.
    TTF_Font* font(int pixelSize);

private:
    bool ttfReady_ = false;
    std::string path_;
    std::map<int, FontPtr> bySize_;
};

// The pixel height of font `index` (1..7; others clamp) drawn at `scale` window pixels per unit.
int fontPixelSize(int index, double scale);

}  // namespace qv::sdl
