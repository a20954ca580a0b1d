/*
 * Paints the requested sprite frames, packs the bitmaps onto pages, uploads the pages as textures
 * and answers lookups by sprite id and frame number. The constructor works in a fixed order: the
 * frame table is laid out first, packing then gives each bitmap its page and position, and pieces
 * and frame entries are written from those positions. frame() only reads the finished tables. The
 * entries it returns borrow textures and pieces from the atlas, so they must not be used after it
 * is destroyed.
 */
#include "sdl/sprite_atlas.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>

#include "art/painter.h"
#include "sdl/coverage_pieces.h"

namespace qv::sdl {

namespace {

constexpr int kPadding = 2;  // transparent pixels between frames, so filtering never bleeds a neighbour in
constexpr int kPreferredPageSize = 4096;
constexpr int kPieceBlock = 8;  // smaller blocks skip more empty pixels but cost more draw calls

struct Painted {
    int slot;  // index into the atlas's frame table
    art::Bitmap bitmap;
    int page = 0;
    int x = 0, y = 0;
};

// A limit of 0 means the renderer states none: 0 and 16384 both give 4096, while 2048 stays 2048.
int pageLimit(int rendererLimit) {
    return rendererLimit > 0 ? std::min(rendererLimit, kPreferredPageSize) : kPreferredPageSize;
}

struct PageSize {
    int w = 0, h = 0;
};

// Any non-zero byte counts, colour or alpha; a bitmap without one takes no room on a page.
bool paintsSomething(const art::Bitmap& b) {
    return b.width > 0 && b.height > 0 && std::any_of(b.rgba.begin(), b.rgba.end(), [](std::uint8_t v) { return v != 0; });
}

// Shelf packing, tallest first; returns the used size of each page.
std::vector<PageSize> pack(std::vector<Painted>& frames, int pageW, int pageH) {
    std::vector<Painted*> order;
    for (Painted& p : frames) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(),
                     [](const Painted* a, const Painted* b) { return a->bitmap.height > b->bitmap.height; });
    std::vector<PageSize> pages(1);
    int x = 0, y = 0, shelf = 0;
    for (Painted* p : order) {
        // On a 100-wide page, bitmaps of 60x40, 50x30 and 20x10 take 62x42, 52x32 and 22x12 with
        // padding. The second does not fit beside the first and starts a shelf at (0, 42); the
        // third lands at (52, 42), and the used size is 74x74.
        const int w = p->bitmap.width + kPadding, h = p->bitmap.height + kPadding;
        if (x + w > pageW) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (y + h > pageH) {
            pages.emplace_back();
            x = y = shelf = 0;
        }
        p->page = static_cast<int>(pages.size()) - 1;
        p->x = x;
        p->y = y;
        x += w;
        shelf = std::max(shelf, h);
        pages.back().w = std::max(pages.back().w, x);
        pages.back().h = std::max(pages.back().h, y + h);
    }
    return pages;
}

TexturePtr uploadPage(SDL_Renderer* renderer, const std::vector<Painted>& frames, int page, int w, int h,
                      SDL_ScaleMode scaleMode) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h, 0);
    for (const Painted& p : frames) {
        if (p.page != page) continue;
        // The target pitch is the page's, not the bitmap's, so rows land under each other: at (52,
        // 42) on a 74-wide page the first pixel is index 42 * 74 + 52 = 3160.
        SDL_ConvertPixels(p.bitmap.width, p.bitmap.height, SDL_PIXELFORMAT_RGBA32, p.bitmap.rgba.data(),
                          p.bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888,
                          pixels.data() + static_cast<std::size_t>(p.y) * w + p.x, w * 4);
    }
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!texture) {
        std::fprintf(stderr, "quintavel: cannot create a %dx%d image texture: %s\n", w, h, SDL_GetError());
        return texture;
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), scaleMode);
    return texture;
}

}  // namespace

std::vector<SpriteId> allSprites(SpriteTable sprites) {
    std::vector<SpriteId> ids(sprites.size());
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, SpriteTable sprites, std::span<const SpriteId> which, double scale)
    : scale_(scale), firstFrame_(sprites.size(), -1), frameCount_(sprites.size(), 0) {
    std::vector<Painted> painted;
    for (const SpriteId id : which) {
        // An id that already has a first frame is skipped, so duplicates in the list are painted
        // once; ids outside the table are ignored.
        if (id < 0 || static_cast<std::size_t>(id) >= sprites.size() || firstFrame_[id] >= 0) continue;
        firstFrame_[id] = static_cast<int>(frames_.size());
        frameCount_[id] = sprites[id].frames;
        for (int f = 0; f < sprites[id].frames; ++f) {
            art::Bitmap bitmap = art::paintFrame(id, f, scale);
            // The slot is the index the next line creates. Blank frames get an entry too, with a
            // null texture, so frame f stays at firstFrame_ + f.
            if (paintsSomething(bitmap)) painted.push_back({static_cast<int>(frames_.size()), std::move(bitmap)});
            frames_.emplace_back();
        }
    }

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // The software renderer scales with blending only in nearest mode at a usable speed.
    const SDL_ScaleMode scaleMode = (info.flags & SDL_RENDERER_SOFTWARE) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    const int pageW = pageLimit(info.max_texture_width), pageH = pageLimit(info.max_texture_height);
    const std::vector<PageSize> sizes = pack(painted, pageW, pageH);
    pages_.resize(sizes.size());
    for (std::size_t page = 0; page < sizes.size(); ++page) {
        // With nothing painted, pack still returns one 0x0 page, for which no texture is made.
        if (sizes[page].w > 0 && sizes[page].h > 0)
            pages_[page] = uploadPage(renderer, painted, static_cast<int>(page), sizes[page].w, sizes[page].h, scaleMode);
    }
    // Pieces first, all of them, so the frames' views of them stay valid.
    std::vector<std::pair<std::size_t, std::size_t>> pieceRanges;
    for (const Painted& p : painted) {
        const std::size_t first = pieces_.size();
        for (const CoveragePiece& c : coveragePieces(p.bitmap, kPieceBlock))
            pieces_.push_back({{p.x + c.x, p.y + c.y, c.w, c.h}, c.opaque});
        pieceRanges.emplace_back(first, pieces_.size() - first);
    }
    for (std::size_t k = 0; k < painted.size(); ++k) {
        const Painted& p = painted[k];
        // Frames on a page that failed to upload keep their default entry, with a null texture.
        if (!pages_[p.page]) continue;
        const std::span<const AtlasPiece> pieces(pieces_.data() + pieceRanges[k].first, pieceRanges[k].second);
        const bool opaque = pieces.size() == 1 && pieces[0].opaque && pieces[0].source.w == p.bitmap.width &&
                            pieces[0].source.h == p.bitmap.height;
        frames_[p.slot] = {pages_[p.page].get(), {p.x, p.y, p.bitmap.width, p.bitmap.height}, opaque, pieces};
    }
}

const AtlasFrame& SpriteAtlas::frame(SpriteId sprite, int frame) const {
    if (sprite < 0 || static_cast<std::size_t>(sprite) >= firstFrame_.size() || firstFrame_[sprite] < 0) return none_;
    const int count = frameCount_[sprite];
    // Also keeps the remainder below from dividing by zero. With 4 frames, 5 gives 1 and -1 gives
    // 3.
    if (count <= 0) return none_;
    // Frame numbers wrap like an animation's image index.
    const int f = ((frame % count) + count) % count;
    return frames_[firstFrame_[sprite] + f];
}

}  // namespace qv::sdl
