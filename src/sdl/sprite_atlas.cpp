/*
 * Tracks each catalog frame from unasked through asked to ready, and packs the painted ones into
 * shared texture pages. The caller passes a request on to the painter when ask() returns true,
 * then gives the finished image to add(), after which ready() returns its place. add() tries the
 * existing pages in order and opens a new one only when none has room. Each page keeps a skyline,
 * the height already filled along its width, and space below that line is not used again.
 */
#include "sdl/sprite_atlas.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace qv::sdl {

namespace {

// A transparent pixel around every frame, so filtering never bleeds a neighbour in.
constexpr int kMargin = 1;
// Pages are wide and low, so the last one wastes little; a frame larger than that gets a page of its own size.
constexpr int kPageWidth = 2048, kPageHeight = 1024;

// SDL reports 0 when a renderer names no texture limit.
int pageLimit(int rendererLimit) { return rendererLimit > 0 ? rendererLimit : 16384; }

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, SpriteTable sprites, double scale)
    : renderer_(renderer), sprites_(sprites), scale_(scale), entries_(sprites.size()) {
    // The entries get their final size here and are never resized, so pointers handed out by
    // ready() stay good as long as the atlas's entries do.
    for (std::size_t id = 0; id < sprites.size(); ++id)
        entries_[id].resize(static_cast<std::size_t>(std::max(0, sprites[id].frames)));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // The software renderer scales with blending only in nearest mode at a usable speed.
    scaleMode_ = (info.flags & SDL_RENDERER_SOFTWARE) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    pageLimitW_ = pageLimit(info.max_texture_width);
    pageLimitH_ = pageLimit(info.max_texture_height);
}

int SpriteAtlas::frameIndex(SpriteId sprite, int frame) const {
    if (sprite < 0 || static_cast<std::size_t>(sprite) >= entries_.size()) return -1;
    const int count = static_cast<int>(entries_[static_cast<std::size_t>(sprite)].size());
    // The second modulo handles negative numbers: with 4 frames, -1 gives -1, then 3, and 3 stays
    // 3; 5 gives 1.
    return count > 0 ? ((frame % count) + count) % count : -1;
}

const SpriteAtlas::Entry* SpriteAtlas::entry(SpriteId sprite, int frame) const {
    const int index = frameIndex(sprite, frame);
    return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(sprite)][static_cast<std::size_t>(index)];
}

SpriteAtlas::Entry* SpriteAtlas::entry(SpriteId sprite, int frame) {
    return const_cast<Entry*>(std::as_const(*this).entry(sprite, frame));
}

bool SpriteAtlas::ask(SpriteId sprite, int frame, PaintUrgency urgency) {
    Entry* e = entry(sprite, frame);
    if (!e) return false;
    Status& s = e->status;
    // A frame asked as Map passes again as Shown, but not the other way round, so a repeat reaches
    // the painter only when it raises the urgency.
    if (s.state == State::Ready || (s.state == State::Asked && s.urgency <= urgency)) return false;
    s = {State::Asked, urgency};
    return true;
}

bool SpriteAtlas::wanted(SpriteId sprite, int frame) const {
    const Entry* e = entry(sprite, frame);
    return e && e->status.state == State::Asked && e->status.urgency == PaintUrgency::Shown;
}

const AtlasFrame* SpriteAtlas::ready(SpriteId sprite, int frame) const {
    const Entry* e = entry(sprite, frame);
    return e && e->status.state == State::Ready ? &e->frame : nullptr;
}

bool SpriteAtlas::newPage(int w, int h) {
    // A 3000 x 500 block gets a 3000 x 1024 page if the limits allow it; a block beyond the limits
    // is refused below.
    const int pageW = std::min(pageLimitW_, std::max(kPageWidth, w));
    const int pageH = std::min(pageLimitH_, std::max(kPageHeight, h));
    if (w > pageW || h > pageH) {
        std::fprintf(stderr, "quintavel: a %dx%d image is larger than the renderer's textures\n", w, h);
        return false;
    }
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageW, pageH));
    if (!texture) {
        std::fprintf(stderr, "quintavel: cannot create a %dx%d image texture: %s\n", pageW, pageH, SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), scaleMode_);
    // An empty page is one span of full width at height 0.
    pages_.push_back({std::move(texture), pageW, pageH, {Span{0, pageW, 0}}});
    return true;
}

// Frames arrive in any order of size, so each goes where it rests lowest on those already placed (a skyline):
// shelves of one height each wasted a third of the pages.
bool SpriteAtlas::placeOn(Page& page, int w, int h, Place& out) {
    std::vector<Span>& sky = page.skyline;
    std::size_t best = sky.size();
    int bestTop = page.h;
    // Only the left edges of spans are tried as positions. The spans join without gaps, so a block
    // that ends within the page has spans under its whole width.
    for (std::size_t i = 0; i < sky.size() && sky[i].x + w <= page.w; ++i) {
        int top = 0;
        // The block rests on the highest span beneath it, even if it only partly overlaps that
        // one.
        for (std::size_t j = i; j < sky.size() && sky[j].x < sky[i].x + w; ++j) top = std::max(top, sky[j].top);
        // The strict comparison keeps the leftmost of equally low places.
        if (top + h <= page.h && (best == sky.size() || top < bestTop)) {
            best = i;
            bestTop = top;
        }
    }
    if (best == sky.size()) return false;
    const int x = sky[best].x, right = x + w;
    out = {page.texture.get(), x, bestTop};
    // The frame's top edge replaces the stretches it covers; one it covers in part keeps the rest.
    std::size_t end = best;
    while (end < sky.size() && sky[end].x + sky[end].w <= right) ++end;
    // With spans (x 0, w 100, top 50) and (x 100, w 1948, top 0), a block 60 wide lands at x 100.
    // The second span shrinks to x 160, w 1888, and the block's own span goes in before it.
    if (end < sky.size() && sky[end].x < right) {
        sky[end].w -= right - sky[end].x;
        sky[end].x = right;
    }
    sky.erase(sky.begin() + static_cast<std::ptrdiff_t>(best), sky.begin() + static_cast<std::ptrdiff_t>(end));
    sky.insert(sky.begin() + static_cast<std::ptrdiff_t>(best), Span{x, w, bestTop + h});
    return true;
}

bool SpriteAtlas::place(int w, int h, Place& out) {
    for (Page& page : pages_)
        if (placeOn(page, w, h, out)) return true;
    // newPage() has already checked the size, so the block fits on the fresh page.
    return newPage(w, h) && placeOn(pages_.back(), w, h, out);
}

void SpriteAtlas::add(const PaintedImage& image) {
    Entry* e = entry(image.sprite, image.frame);
    if (!e || e->status.state == State::Ready) return;
    // Set before the early returns, so a frame that paints nothing or finds no place counts as
    // ready with a null texture and is not asked for again.
    e->status.state = State::Ready;
    const PaintedFrame& painted = image.picture;
    if (painted.width <= 0 || painted.height <= 0) return;
    const int w = painted.width + 2 * kMargin, h = painted.height + 2 * kMargin;
    Place at{};
    if (!place(w, h, at)) return;
    // The zeros become the transparent margin. A 10 x 10 frame makes a 12 x 12 block whose first
    // painted pixel is at index 13, one row down and one column in.
    std::vector<std::uint32_t> block(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < painted.height; ++y)
        std::copy_n(painted.pixels.begin() + static_cast<std::ptrdiff_t>(y) * painted.width, painted.width,
                    block.begin() + static_cast<std::ptrdiff_t>(y + kMargin) * w + kMargin);
    const SDL_Rect blockRect{at.x, at.y, w, h};
    SDL_UpdateTexture(at.texture, &blockRect, block.data(), w * 4);
    AtlasFrame& f = e->frame;
    f.texture = at.texture;
    f.source = {at.x + kMargin, at.y + kMargin, painted.width, painted.height};
    // Pieces come in the frame's own coordinates and are shifted to the page's.
    for (const CoveragePiece& c : painted.pieces)
        f.pieces.push_back({{f.source.x + c.x, f.source.y + c.y, c.w, c.h}, c.opaque});
    // Only a single opaque piece covering the whole frame counts; a frame split into several
    // opaque pieces keeps false here.
    f.opaque = f.pieces.size() == 1 && f.pieces[0].opaque && f.pieces[0].source.w == painted.width &&
               f.pieces[0].source.h == painted.height;
}

}  // namespace qv::sdl
