/*
 * Looks up a text by string, pixel size and alignment and, on a miss, renders it and stores the
 * texture with its size. get stamps the entry with the current frame number; endFrame, needed once
 * per frame after drawing, evicts by that stamp and then advances the number. Returned textures
 * belong to the cache and can be gone after endFrame.
 */
#include "sdl/text_cache.h"

#include <cstdio>

namespace qv::sdl {

namespace {

constexpr std::size_t kMaxEntries = 512;

int wrappedAlign(HAlign a) {
    switch (a) {
        case HAlign::Centre: return TTF_WRAPPED_ALIGN_CENTER;
        case HAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case HAlign::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

SurfacePtr renderWhite(TTF_Font* font, const std::string& text, HAlign align) {
    constexpr SDL_Color white{255, 255, 255, 255};
    if (text.find('\n') == std::string::npos) return SurfacePtr{TTF_RenderUTF8_Blended(font, text.c_str(), white)};
    TTF_SetFontWrappedAlign(font, wrappedAlign(align));
    return SurfacePtr{TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0)};
}

}  // namespace

RenderedText TextCache::get(SDL_Renderer* renderer, FontLibrary& fonts, const std::string& text, int pixelSize,
                            HAlign align) {
    if (text.empty()) return {};
    // Alignment changes nothing for a single line, so it is stored as Left: the same word asked
    // for centred and right-aligned shares one texture.
    Key key{text, pixelSize, text.find('\n') == std::string::npos ? HAlign::Left : align};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return {it->second.texture.get(), it->second.w, it->second.h};
    }
    // Failures from here on store nothing, so the next call tries again.
    TTF_Font* font = fonts.font(pixelSize);
    if (!font) return {};
    const SurfacePtr surface = renderWhite(font, text, align);
    if (!surface) {
        std::fprintf(stderr, "quintavel: cannot render text \"%s\": %s\n", text.c_str(), TTF_GetError());
        return {};
    }
    TexturePtr texture{SDL_CreateTextureFromSurface(renderer, surface.get())};
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    Entry& e = entries_[std::move(key)];
    e = {std::move(texture), surface->w, surface->h, frame_};
    return {e.texture.get(), e.w, e.h};
}

void TextCache::endFrame() {
    // Runs before the increment, so texts used in the frame now ending survive, even if they alone
    // exceed 512.
    if (entries_.size() > kMaxEntries)
        std::erase_if(entries_, [&](const auto& kv) { return kv.second.lastUsed < frame_; });
    ++frame_;
}

}  // namespace qv::sdl
