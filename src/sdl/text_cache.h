// Rendered text kept as textures between frames, because laying out glyphs every frame costs more than
// the rest of the frame. Text is rendered white and tinted at draw time, so one texture serves every colour.
#pragma once

#include <compare>
#include <map>
#include <string>

#include "platform/draw.h"
#include "sdl/fonts.h"
#include "sdl/sdl_handles.h"

namespace qv::sdl {

struct RenderedText {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    int w = 0, h = 0;
};

class TextCache {
public:
    // Lines of a multi-line text are aligned like the whole text.
    RenderedText get(SDL_Renderer* renderer, FontLibrary& fonts, const std::string& text, int pixelSize, HAlign align);
    // Forgets the texts the last frame did not use once the cache holds more than its bound.
    void endFrame();

private:
    struct Key {
        std::string text;
        int pixelSize;
        HAlign align;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        TexturePtr texture;
        int w = 0, h = 0;
        long lastUsed = 0;
    };
    std::map<Key, Entry> entries_;
    long frame_ = 0;
};

}  // namespace qv::sdl
