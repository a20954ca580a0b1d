/*
 * Finds a font file through fontconfig, keeps its path once SDL_ttf has managed to open it, and
 * then opens it on demand at each pixel size, holding the open fonts in a map. An empty path means
 * there is no font. The path is also cleared when a size fails to open, so that failure is
 * reported once and later requests return null.
 */
#include "sdl/fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace qv::sdl {

namespace {

constexpr int kMaxOpenSizes = 32;  // zooming through many sizes must not keep every one open

std::string findFontFile(const char* family) {
    std::string path;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        // The string belongs to the matched pattern, so it is copied into path before the pattern
        // is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

int clampIndex(int index) { return std::clamp(index, 1, static_cast<int>(kFontSizes.size())); }

}  // namespace

int fontPixelSize(int index, double scale) {
    // Font numbers start at 1 and the array at 0: font 3 at scale 1.5 is 16 * 1.5 = 24 pixels.
    // Tiny scales still give at least 1.
    return std::max(1, static_cast<int>(std::lround(kFontSizes[clampIndex(index) - 1] * scale)));
}

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "quintavel: cannot start the font renderer (%s); drawing no text\n", TTF_GetError());
        return;
    }
    ttfReady_ = true;
    for (const char* family : {"DejaVu Sans", "sans-serif"}) {
        std::string file = findFontFile(family);
        if (file.empty()) continue;
        // A match is only useful if SDL_ttf can open it.
        if (FontPtr probe{TTF_OpenFont(file.c_str(), 12)}) {
            path_ = std::move(file);
            return;
        }
    }
    std::fprintf(stderr,
                 "quintavel: no system font found through fontconfig (install fonts-dejavu-core); drawing no text\n");
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit, and the map's own destructor would run only after
    // this body.
    bySize_.clear();
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontLibrary::font(int pixelSize) {
    if (!available()) return nullptr;
    if (auto it = bySize_.find(pixelSize); it != bySize_.end()) return it->second.get();
    // Emptying the map drops every open size at once, so a pointer returned earlier must not be
    // kept across calls.
    if (static_cast<int>(bySize_.size()) >= kMaxOpenSizes) bySize_.clear();
    FontPtr opened{TTF_OpenFont(path_.c_str(), pixelSize)};
    if (!opened) {
        std::fprintf(stderr, "quintavel: cannot open %s at %d px: %s\n", path_.c_str(), pixelSize, TTF_GetError());
        path_.clear();
        return nullptr;
    }
    return bySize_.emplace(pixelSize, std::move(opened)).first->second.get();
}

}  // namespace qv::sdl
