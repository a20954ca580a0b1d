/*
 * Turns a frame's draw commands into SDL copies, fills and lines. draw is the way in: it reads the
 * output size, clears, orders the world commands, then gives each layer its own Mapping and passes
 * its commands through drawCommand to the image, text or rectangle drawer. Those drawers cull
 * against outW_ and outH_, so the size must be read before any of them runs. Atlases and fonts are
 * built at first use and kept for later frames.
 */
#include "platform/sdl/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qv::sdl {

namespace {

// Beyond this many layer units per pixel the half-size images look the same and draw far faster.
constexpr double kHalfAtlasZoom = 1.6;

constexpr std::uint8_t byteOf(double unit) {
    return static_cast<std::uint8_t>(std::clamp(unit, 0.0, 1.0) * 255.0 + 0.5);
}

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int snap(double pixel) { return static_cast<int>(std::lround(pixel)); }

// The board the outline shows: 48 x 49 diamonds of 150 x 75 world pixels.
constexpr int kOutlineCols = 48;
constexpr int kOutlineRows = 49;
// Half a cell's width and height, and the world x on which cell (0, 0) is centred; its centre has
// y 0.
constexpr double kCellHalfW = 75, kCellHalfH = 37.5, kBoardCentreX = 3750;

}  // namespace

// Divides by the view's size, so both sides must be non-zero; draw returns early before calling it
// otherwise.
void drawBoardOutline(SDL_Renderer* renderer, const View& view, int outW, int outH) {
    const double sx = outW / view.w, sy = outH / view.h;
    // Grid coordinates (u, v) in cells; cell (i, j) spans u in [i - 0.5, i + 0.5].
    const auto point = [&](double u, double v) {
        // Moving along u goes right and down, along v left and down: the corner (-0.5, -0.5) lands
        // at world (3750, -37.5) and (0.5, -0.5) at (3825, 0).
        return SDL_FPoint{static_cast<float>((kCellHalfW * (u - v) + kBoardCentreX - view.x) * sx),
                          static_cast<float>((kCellHalfH * (u + v) - view.y) * sy)};
    };
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 70, 110, 60, 255);
    // Borders, not cells, are counted, hence <=: 48 columns need 49 lines.
    for (int k = 0; k <= kOutlineCols; ++k) {
        const SDL_FPoint a = point(k - 0.5, -0.5), b = point(k - 0.5, kOutlineRows - 0.5);
        SDL_RenderDrawLineF(renderer, a.x, a.y, b.x, b.y);
    }
    for (int k = 0; k <= kOutlineRows; ++k) {
        const SDL_FPoint a = point(-0.5, k - 0.5), b = point(kOutlineCols - 0.5, k - 0.5);
        SDL_RenderDrawLineF(renderer, a.x, a.y, b.x, b.y);
    }
}

// The image ids are copied because the atlases are built later; the sprite table is only a view
// and must outlive this object, as must the renderer.
FrameRenderer::FrameRenderer(SDL_Renderer* renderer, SpriteTable sprites, std::span<const SpriteId> images)
    : renderer_(renderer), sprites_(sprites), images_(images.begin(), images.end()) {}

void FrameRenderer::prepare() {
    // One scale on each side of the threshold: 1 x 1.6 is above 1 and picks the full atlas, 0.5 x
    // 1.6 = 0.8 picks the half one.
    atlasFor({0, 0, 1, 1});
    atlasFor({0, 0, 0.5, 0.5});
}

const SpriteAtlas& FrameRenderer::atlasFor(const Mapping& m) {
    // The larger axis decides, so the half-size images serve only when both scales are at most
    // 0.625.
    const bool zoomedOut = std::max(m.scaleX, m.scaleY) * kHalfAtlasZoom <= 1;
    std::optional<SpriteAtlas>& atlas = zoomedOut ? half_ : full_;
    if (!atlas) atlas.emplace(renderer_, sprites_, images_, zoomedOut ? 0.5 : 1.0);
    return *atlas;
}

void FrameRenderer::draw(const DrawList& list, const View& view) {
    SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The output is already black here; a view or output without area would otherwise give
    // divisions by zero or useless scales.
    if (outW_ <= 0 || outH_ <= 0 || view.w <= 0 || view.h <= 0) return;

    // These pointers refer into the list and are used only during this call; clearing keeps the
    // vector's capacity for the next frame.
    worldOrder_.clear();
    bool worldImages = false;
    for (const DrawCommand& c : list.commands()) {
        if (c.layer != Layer::World) continue;
        worldOrder_.push_back(&c);
        worldImages = worldImages || c.kind == DrawKind::Image;
    }
    // Greater depth is painted first and so ends up behind. The sort is stable, so commands of
    // equal depth keep their order in the list.
    std::stable_sort(worldOrder_.begin(), worldOrder_.end(),
                     [](const DrawCommand* a, const DrawCommand* b) { return a->depth > b->depth; });

    if (!worldImages) drawBoardOutline(renderer_, view, outW_, outH_);
    const Mapping world{view.x, view.y, outW_ / view.w, outH_ / view.h};
    for (const DrawCommand* c : worldOrder_) drawCommand(*c, world);
    const Mapping screen{0, 0, outW_ / kScreenWidth, outH_ / kScreenHeight};
    // Screen commands are not sorted: later ones in the list cover earlier ones.
    for (const DrawCommand& c : list.commands())
        if (c.layer == Layer::Screen) drawCommand(c, screen);
    text_.endFrame();
}

void FrameRenderer::drawCommand(const DrawCommand& c, const Mapping& m) {
    if (c.alpha <= 0) return;
    switch (c.kind) {
        case DrawKind::Image: return drawImage(c, m);
        case DrawKind::Text: return drawText(c, m);
        case DrawKind::Rect: return drawRect(c, m);
    }
}

void FrameRenderer::drawImage(const DrawCommand& c, const Mapping& m) {
    // Also turns away kNoSprite, which is -1.
    if (c.sprite < 0 || static_cast<std::size_t>(c.sprite) >= sprites_.size()) return;
    const SpriteAtlas& atlas = atlasFor(m);
    const AtlasFrame& f = atlas.frame(c.sprite, c.frame);
    if (!f.texture) return;
    const SpriteMeta& meta = sprites_[c.sprite];
    // The frame's size in layer units (the half-size atlas holds the same images at half the pixels).
    const double w = f.source.w / atlas.scale(), h = f.source.h / atlas.scale();
    const double ax = std::abs(c.xscale), ay = std::abs(c.yscale);
    // A negative scale mirrors the image about its origin.
    const double originX = c.xscale < 0 ? w - meta.originX : meta.originX;
    // With a height of 100 and an origin at 30, a flipped image has its origin at 70, so it
    // reaches 70 above the position and 30 below instead of the reverse.
    const double originY = c.yscale < 0 ? h - meta.originY : meta.originY;
    const auto flip = static_cast<SDL_RendererFlip>((c.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (c.yscale < 0 ? SDL_FLIP_VERTICAL : 0));

    // Blend mode, colour and alpha are state of the texture and persist between copies, so they
    // are set for every image. Blending is skipped only when neither the image nor the command
    // lets anything through.
    SDL_SetTextureBlendMode(f.texture, f.opaque && c.alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(f.texture, c.colour.r, c.colour.g, c.colour.b);
    SDL_SetTextureAlphaMod(f.texture, byteOf(c.alpha));

    // Each edge is rounded by itself, never the width: tiles 10.4 pixels wide starting at 0 cover
    // 0 to 10 and 10 to 21, with no gap or overlap.
    if (c.angle == 0) {
        // Whole-pixel edges: neighbouring tiles meet exactly and nothing shimmers while scrolling.
        const int left = snap(m.x(c.x - originX * ax)), right = snap(m.x(c.x + (w - originX) * ax));
        const int top = snap(m.y(c.y - originY * ay)), bottom = snap(m.y(c.y + (h - originY) * ay));
        if (right <= left || bottom <= top || right <= 0 || bottom <= 0 || left >= outW_ || top >= outH_) return;
        const SDL_Rect dst{left, top, right - left, bottom - top};
        if (flip == SDL_FLIP_NONE) SDL_RenderCopy(renderer_, f.texture, &f.source, &dst);
        else SDL_RenderCopyEx(renderer_, f.texture, &f.source, &dst, 0, nullptr, flip);
        return;
    }
    const double px = m.x(c.x), py = m.y(c.y);
    const double dw = w * ax * m.scaleX, dh = h * ay * m.scaleY;
    // SDL takes the pivot relative to the destination's top-left corner; subtracting it from px
    // and py below puts the image's origin on the command's position.
    const double cx = originX * ax * m.scaleX, cy = originY * ay * m.scaleY;
    const double reach = std::hypot(dw, dh);  // any rotation stays within this of the origin
    if (px + reach < 0 || py + reach < 0 || px - reach > outW_ || py - reach > outH_) return;
    const SDL_FRect dst{static_cast<float>(px - cx), static_cast<float>(py - cy), static_cast<float>(dw),
                        static_cast<float>(dh)};
    const SDL_FPoint centre{static_cast<float>(cx), static_cast<float>(cy)};
    // The game turns counter-clockwise, SDL clockwise.
    SDL_RenderCopyExF(renderer_, f.texture, &f.source, &dst, -c.angle, &centre, flip);
}

void FrameRenderer::drawText(const DrawCommand& c, const Mapping& m) {
    if (c.text.empty()) return;
    if (!fonts_) fonts_.emplace();
    // Rendered at the output's scale so it stays crisp; the smaller axis keeps it inside its panel.
    const int pixelSize = fontPixelSize(c.font, std::min(m.scaleX, m.scaleY));
    // Colour is not part of the request; it is applied by modulation below, so text is rendered
    // without regard to it.
    const RenderedText t = text_.get(renderer_, *fonts_, c.text, pixelSize, c.halign);
    if (!t.texture) return;
    // The texture is already in output pixels, so the offsets are added after mapping and are not
    // scaled again.
    const double dx = c.halign == HAlign::Left ? 0 : c.halign == HAlign::Centre ? -t.w / 2.0 : -t.w;
    const double dy = c.valign == VAlign::Top ? 0 : c.valign == VAlign::Middle ? -t.h / 2.0 : -t.h;
    const SDL_Rect dst{snap(m.x(c.x) + dx), snap(m.y(c.y) + dy), t.w, t.h};
    if (dst.x + dst.w <= 0 || dst.y + dst.h <= 0 || dst.x >= outW_ || dst.y >= outH_) return;
    SDL_SetTextureColorMod(t.texture, c.colour.r, c.colour.g, c.colour.b);
    SDL_SetTextureAlphaMod(t.texture, byteOf(c.alpha));
    SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
}

void FrameRenderer::drawRect(const DrawCommand& c, const Mapping& m) {
    // A negative size extends left or up: x 50 with width -20 fills 30 to 50.
    const int left = snap(m.x(std::min(c.x, c.x + c.w))), right = snap(m.x(std::max(c.x, c.x + c.w)));
    const int top = snap(m.y(std::min(c.y, c.y + c.h))), bottom = snap(m.y(std::max(c.y, c.y + c.h)));
    // A rectangle whose edges round to the same pixel is not drawn.
    if (right <= left || bottom <= top) return;
    const SDL_Rect r{left, top, right - left, bottom - top};
    // Set each time because clearing the frame leaves the renderer's blend mode at none.
    SDL_SetRenderDrawBlendMode(renderer_, c.alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.colour.r, c.colour.g, c.colour.b, byteOf(c.alpha));
    SDL_RenderFillRect(renderer_, &r);
}

}  // namespace qv::sdl
