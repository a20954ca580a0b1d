#include "sdl/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/map_images.h"
#include "platform/board_geometry.h"

namespace qv::sdl {

namespace {

// Beyond this many layer units per pixel the half-size images look the same and draw far faster.
constexpr double kHalfAtlasZoom = 1.6;
// Images painted for one frame stay within sizes Cairo paints quickly and a texture holds.
constexpr double kMinAtlasScale = 1.0 / 16, kMaxAtlasScale = 4;
constexpr std::size_t kMostAtlasesKept = 4;
// A zoom between the painted scales is painted for itself once it has been shown this many frames in a row.
constexpr int kSettleFrames = 4;
// How long a frame may spend moving images painted ahead into textures: a new texture alone costs milliseconds.
constexpr double kAheadUploadSeconds = 0.004;

constexpr std::uint8_t byteOf(double unit) {
    return static_cast<std::uint8_t>(std::clamp(unit, 0.0, 1.0) * 255.0 + 0.5);
}

int snap(double pixel) { return static_cast<int>(std::lround(pixel)); }

// Where a piece at `offset` (of `size`) in a frame of `frameSize` pixels lands when the frame may be mirrored.
int mirrored(int offset, int size, int frameSize, double scale) { return scale < 0 ? frameSize - offset - size : offset; }

// Whole-pixel edges: neighbouring tiles meet exactly and nothing shimmers while scrolling.
SDL_Rect snappedRect(double x0, double x1, double y0, double y1) {
    const int left = snap(std::min(x0, x1)), right = snap(std::max(x0, x1));
    const int top = snap(std::min(y0, y1)), bottom = snap(std::max(y0, y1));
    return {left, top, right - left, bottom - top};
}

}  // namespace

void drawBoardOutline(SDL_Renderer* renderer, const View& view, int outW, int outH) {
    const double sx = outW / view.w, sy = outH / view.h;
    // Grid coordinates (u, v) in cells; cell (i, j) spans u in [i - 0.5, i + 0.5].
    const auto point = [&](double u, double v) {
        return SDL_FPoint{static_cast<float>((kCellW / 2 * (u - v) + kOriginX - view.x) * sx),
                          static_cast<float>((kCellH / 2 * (u + v) - view.y) * sy)};
    };
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 70, 110, 60, 255);
    for (int k = 0; k <= kBoardCols; ++k) {
        const SDL_FPoint a = point(k - 0.5, -0.5), b = point(k - 0.5, kBoardRows - 0.5);
        SDL_RenderDrawLineF(renderer, a.x, a.y, b.x, b.y);
    }
    for (int k = 0; k <= kBoardRows; ++k) {
        const SDL_FPoint a = point(-0.5, k - 0.5), b = point(kBoardCols - 0.5, k - 0.5);
        SDL_RenderDrawLineF(renderer, a.x, a.y, b.x, b.y);
    }
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, SpriteTable sprites, AtlasScales scales,
                             ImagePainter::FrameHook hook)
    : renderer_(renderer), sprites_(sprites), scales_(scales), painter_(sprites, 0, std::move(hook)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    drawPieces_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void FrameRenderer::ask(SpriteAtlas& atlas, SpriteId sprite, int frame, PaintUrgency urgency) {
    const int index = atlas.frameIndex(sprite, frame);
    if (index >= 0 && atlas.ask(sprite, index, urgency)) painter_.request(sprite, index, atlas.scale(), urgency);
}

void FrameRenderer::paintAhead(std::span<const SpriteId> images, PaintUrgency urgency) {
    for (const SpriteId id : images) ahead_.emplace_back(id, urgency);
}

void FrameRenderer::collectPainted(bool all) {
    for (PaintedImage& image : painter_.takeFinished()) arrived_.push_back(std::move(image));
    // Images a frame is waiting for go up at once; those painted ahead only while the frame has time to spare.
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto late = [&] {
        return !all && static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency() >
                           kAheadUploadSeconds;
    };
    for (const bool urgentPass : {true, false}) {
        for (auto it = arrived_.begin(); it != arrived_.end();) {
            const auto atlas = atlases_.find(it->scale);
            if (atlas == atlases_.end()) {
                it = arrived_.erase(it);
                continue;
            }
            if (urgentPass != atlas->second.wanted(it->sprite, it->frame) || (!urgentPass && late())) {
                ++it;
                continue;
            }
            atlas->second.add(*it);
            it = arrived_.erase(it);
        }
    }
}

double FrameRenderer::bestScale(const Mapping& m, ZoomTrack& track) const {
    if (scales_ == AtlasScales::MatchOutput) return std::clamp(m.scaleX, kMinAtlasScale, kMaxAtlasScale);
    const double painted = std::max(m.scaleX, m.scaleY) * kHalfAtlasZoom <= 1 ? 0.5 : 1.0;
    // A GPU scales images for free; the software renderer pays for every scaled pixel, so a zoom that stays a
    // few frames gets its own painted set.
    const double s = m.scaleX;
    if (!drawPieces_ || s == painted || s < kMinAtlasScale || s > kMaxAtlasScale) {
        track = {};
        return painted;
    }
    if (track.scale == s) ++track.frames;
    else track = {s, 1};
    // The zoom of the first frame is the one the window opens at and stays at: another scale painted for its
    // first few frames would be painted in vain.
    if (atlases_.empty()) track.frames = kSettleFrames;
    return track.frames >= kSettleFrames ? s : painted;
}

std::vector<double> FrameRenderer::paintedScales() const {
    std::vector<double> scales;
    for (const auto& scaleAndAtlas : atlases_) scales.push_back(scaleAndAtlas.first);
    return scales;
}

SpriteAtlas& FrameRenderer::atlasAt(double scale) {
    return atlases_.try_emplace(scale, renderer_, sprites_, scale).first->second;
}

void FrameRenderer::dropUnused(std::initializer_list<double> keep) {
    const auto kept = [&](double scale) {
        return std::find(keep.begin(), keep.end(), scale) != keep.end() ||
               (scales_ == AtlasScales::FullAndHalf && !drawPieces_ && (scale == 1 || scale == 0.5));
    };
    for (auto it = atlases_.begin(); it != atlases_.end();) {
        if (kept(it->first)) {
            ++it;
            continue;
        }
        painter_.forget(it->first);
        it = atlases_.erase(it);
    }
}

bool FrameRenderer::hasStandIn(SpriteId sprite, int frame) const {
    const auto painted = [&](SpriteId id) {
        return std::any_of(atlases_.begin(), atlases_.end(), [&](const auto& scaleAndAtlas) {
            return scaleAndAtlas.second.ready(id, frame) != nullptr;
        });
    };
    return painted(sprite) || painted(art::dayImageOf(sprite));
}

void FrameRenderer::waitForImages(std::span<const DrawCommand* const> commands, SpriteAtlas& atlas,
                                  StandIn standIn) {
    std::vector<std::pair<SpriteId, int>> waiting;
    for (const DrawCommand* c : commands) {
        if (c->kind != DrawKind::Image) continue;
        const int frame = atlas.frameIndex(c->sprite, c->frame);
        if (frame < 0 || atlas.ready(c->sprite, frame) ||
            (standIn == StandIn::Will && hasStandIn(c->sprite, frame)))
            continue;
        ask(atlas, c->sprite, frame, PaintUrgency::Shown);
        waiting.emplace_back(c->sprite, frame);
    }
    std::sort(waiting.begin(), waiting.end());
    waiting.erase(std::unique(waiting.begin(), waiting.end()), waiting.end());
    // The frames are painted on several threads at once; this one paints too rather than only wait.
    while (!waiting.empty() && painter_.helpOrWait()) {
        collectPainted(true);
        std::erase_if(waiting, [&](const auto& image) { return atlas.ready(image.first, image.second) != nullptr; });
    }
}

SDL_Rect gameAreaPixels(int outW, int outH) {
    const GameArea a = gameAreaOf(outW, outH);
    const int left = snap(a.x), top = snap(a.y);
    return {left, top, snap(a.x + a.w) - left, snap(a.y + a.h) - top};
}

void FrameRenderer::draw(const DrawList& list, const View& view, Wait wait) {
    last_ = {};
    collectPainted(wait == Wait::ForImages);
    int windowW = 0, windowH = 0;
    SDL_GetRendererOutputSize(renderer_, &windowW, &windowH);
    // Clearing ignores the viewport: this paints the bars beside the game's area too.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect area = gameAreaPixels(windowW, windowH);
    outW_ = area.w;
    outH_ = area.h;
    if (outW_ <= 0 || outH_ <= 0 || view.w <= 0 || view.h <= 0) return;
    // Everything below is drawn in the area's own pixels and clipped to it.
    SDL_RenderSetViewport(renderer_, &area);
    drawLayers(list, view, wait);
    // Reading the frame back (a screenshot of the window) reads the viewport: the whole window again.
    SDL_RenderSetViewport(renderer_, nullptr);
}

void FrameRenderer::drawLayers(const DrawList& list, const View& view, Wait wait) {
    worldOrder_.clear();
    screenOrder_.clear();
    bool worldImages = false;
    for (const DrawCommand& c : list.commands()) {
        if (c.layer == Layer::Screen) {
            screenOrder_.push_back(&c);
            continue;
        }
        worldOrder_.push_back(&c);
        worldImages = worldImages || c.kind == DrawKind::Image;
    }
    // The screen layer keeps the order of the list, except that a panel may lie over the others with a smaller
    // depth, as a world image does.
    const auto deeperFirst = [](const DrawCommand* a, const DrawCommand* b) { return a->depth > b->depth; };
    std::stable_sort(worldOrder_.begin(), worldOrder_.end(), deeperFirst);
    std::stable_sort(screenOrder_.begin(), screenOrder_.end(), deeperFirst);

    const Mapping world{view.x, view.y, outW_ / view.w, outH_ / view.h};
    const Mapping screen{0, 0, outW_ / kScreenWidth, outH_ / kScreenHeight};
    const double worldScale = bestScale(world, worldZoom_), screenScale = bestScale(screen, screenZoom_);
    // Shots or zooms at ever new scales must not keep a painted set for each: past a few, they start again.
    if ((!atlases_.contains(worldScale) || !atlases_.contains(screenScale)) && atlases_.size() >= kMostAtlasesKept)
        dropUnused({worldScale, screenScale});
    SpriteAtlas& worldAtlas = atlasAt(worldScale);
    SpriteAtlas& screenAtlas = atlasAt(screenScale);
    for (const auto& [id, urgency] : ahead_)
        for (int frame = 0; id >= 0 && static_cast<std::size_t>(id) < sprites_.size() && frame < sprites_[id].frames;
             ++frame)
            ask(worldAtlas, id, frame, urgency);
    ahead_.clear();
    if (wait == Wait::ForImages) {
        waitForImages(worldOrder_, worldAtlas, StandIn::Wont);
        waitForImages(screenOrder_, screenAtlas, StandIn::Wont);
    } else if (worldShownWhole_) {
        // A stand-in shows while an image is painted; only images with none stall the frame.
        waitForImages(worldOrder_, worldAtlas, StandIn::Will);
    }

    if (!worldImages) drawBoardOutline(renderer_, view, outW_, outH_);
    for (const DrawCommand* c : worldOrder_) drawCommand(*c, world, worldAtlas);
    worldShownWhole_ = worldShownWhole_ || (worldImages && last_.notPainted == 0);
    for (const DrawCommand* c : screenOrder_) drawCommand(*c, screen, screenAtlas);
    text_.endFrame();
    // A window's frame drawn whole from the scales it shows needs the sets it stood in from no more.
    if (scales_ == AtlasScales::FullAndHalf && last_.standIns == 0 && last_.notPainted == 0)
        dropUnused({worldScale, screenScale});
}

void FrameRenderer::drawCommand(const DrawCommand& c, const Mapping& m, SpriteAtlas& atlas) {
    if (c.alpha <= 0) return;
    switch (c.kind) {
        case DrawKind::Image: return drawImage(c, m, atlas);
        case DrawKind::Text: return drawText(c, m);
        case DrawKind::Rect: return drawRect(c, m);
    }
}

FrameRenderer::Found FrameRenderer::nearestPainted(SpriteId sprite, int frame, double scale) const {
    Found found;
    double nearest = 0;
    for (const auto& [atlasScale, atlas] : atlases_) {
        const AtlasFrame* f = atlas.ready(sprite, frame);
        const double distance = std::abs(std::log(atlasScale / scale));
        if (f && (!found.frame || distance < nearest)) {
            found = {f, &atlas, true};
            nearest = distance;
        }
    }
    return found;
}

FrameRenderer::Found FrameRenderer::frameOf(const DrawCommand& c, SpriteAtlas& best) {
    if (const AtlasFrame* f = best.ready(c.sprite, c.frame)) return {f, &best, false};
    ask(best, c.sprite, c.frame, PaintUrgency::Shown);
    // Until it is painted at this scale, the nearest scale painted stands in, scaled; a night image of the map
    // painted at no scale yet shows its day image meanwhile.
    if (const Found other = nearestPainted(c.sprite, c.frame, best.scale()); other.frame) return other;
    const SpriteId day = art::dayImageOf(c.sprite);
    return day == c.sprite ? Found{} : nearestPainted(day, c.frame, best.scale());
}

void FrameRenderer::drawImage(const DrawCommand& c, const Mapping& m, SpriteAtlas& best) {
    if (c.sprite < 0 || static_cast<std::size_t>(c.sprite) >= sprites_.size()) return;
    const Found found = frameOf(c, best);
    if (!found.frame) {
        ++last_.notPainted;
        return;
    }
    ++last_.drawn;
    if (found.standIn) ++last_.standIns;
    const AtlasFrame& f = *found.frame;
    const SpriteAtlas& atlas = *found.atlas;
    if (!f.texture) return;
    const SpriteMeta& meta = sprites_[c.sprite];
    // Frame pixels to layer units (the half-size atlas holds the same images at half the pixels).
    const double unit = 1 / atlas.scale();
    const double w = f.source.w * unit, h = f.source.h * unit;
    const auto flip = static_cast<SDL_RendererFlip>((c.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (c.yscale < 0 ? SDL_FLIP_VERTICAL : 0));
    SDL_SetTextureColorMod(f.texture, c.colour.r, c.colour.g, c.colour.b);
    SDL_SetTextureAlphaMod(f.texture, byteOf(c.alpha));

    if (c.angle == 0) {
        // A point of the frame, in layer units from its top-left corner, in output pixels; a negative
        // scale mirrors the image about its origin.
        const auto outX = [&](double u) { return m.x(c.x + (u - meta.originX) * c.xscale); };
        const auto outY = [&](double v) { return m.y(c.y + (v - meta.originY) * c.yscale); };
        SDL_Rect whole = snappedRect(outX(0), outX(w), outY(0), outY(h));
        // Painted at the very scale it is shown at: copy pixel for pixel, which also keeps pieces exact.
        const bool unscaled = std::abs(std::abs(c.xscale) * m.scaleX - atlas.scale()) < 1e-9 &&
                              std::abs(std::abs(c.yscale) * m.scaleY - atlas.scale()) < 1e-9;
        if (unscaled) whole = {whole.x, whole.y, f.source.w, f.source.h};
        if (whole.w <= 0 || whole.h <= 0 || whole.x + whole.w <= 0 || whole.y + whole.h <= 0 || whole.x >= outW_ ||
            whole.y >= outH_)
            return;
        if (!drawPieces_) return copy(f.texture, f.source, whole, f.opaque && c.alpha >= 1, flip);
        for (const AtlasPiece& p : f.pieces) {
            const double u = (p.source.x - f.source.x) * unit, v = (p.source.y - f.source.y) * unit;
            const SDL_Rect dst =
                unscaled ? SDL_Rect{whole.x + mirrored(p.source.x - f.source.x, p.source.w, f.source.w, c.xscale),
                                    whole.y + mirrored(p.source.y - f.source.y, p.source.h, f.source.h, c.yscale),
                                    p.source.w, p.source.h}
                         : snappedRect(outX(u), outX(u + p.source.w * unit), outY(v), outY(v + p.source.h * unit));
            if (dst.w > 0 && dst.h > 0) copy(f.texture, p.source, dst, p.opaque && c.alpha >= 1, flip);
        }
        return;
    }
    const double ax = std::abs(c.xscale), ay = std::abs(c.yscale);
    const double originX = c.xscale < 0 ? w - meta.originX : meta.originX;
    const double originY = c.yscale < 0 ? h - meta.originY : meta.originY;
    const double px = m.x(c.x), py = m.y(c.y);
    const double dw = w * ax * m.scaleX, dh = h * ay * m.scaleY;
    const double cx = originX * ax * m.scaleX, cy = originY * ay * m.scaleY;
    const double reach = std::hypot(dw, dh);  // any rotation stays within this of the origin
    if (px + reach < 0 || py + reach < 0 || px - reach > outW_ || py - reach > outH_) return;
    const SDL_FRect dst{static_cast<float>(px - cx), static_cast<float>(py - cy), static_cast<float>(dw),
                        static_cast<float>(dh)};
    const SDL_FPoint centre{static_cast<float>(cx), static_cast<float>(cy)};
    SDL_SetTextureBlendMode(f.texture, SDL_BLENDMODE_BLEND);
    // The game turns counter-clockwise, SDL clockwise.
    SDL_RenderCopyExF(renderer_, f.texture, &f.source, &dst, -c.angle, &centre, flip);
}

void FrameRenderer::copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& dst, bool withoutBlending,
                         SDL_RendererFlip flip) {
    SDL_SetTextureBlendMode(texture, withoutBlending ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (flip == SDL_FLIP_NONE) SDL_RenderCopy(renderer_, texture, &source, &dst);
    else SDL_RenderCopyEx(renderer_, texture, &source, &dst, 0, nullptr, flip);
}

void FrameRenderer::drawText(const DrawCommand& c, const Mapping& m) {
    if (c.text.empty()) return;
    if (!fonts_) fonts_.emplace();
    // Rendered at the output's scale times its own so it stays crisp; the smaller axis keeps it inside its panel.
    const int pixelSize =
        fontPixelSize(c.font, std::min(m.scaleX * std::abs(c.xscale), m.scaleY * std::abs(c.yscale)));
    const RenderedText t = text_.get(renderer_, *fonts_, c.text, pixelSize, c.halign);
    if (!t.texture) return;
    const double dx = c.halign == HAlign::Left ? 0 : c.halign == HAlign::Centre ? -t.w / 2.0 : -t.w;
    const double dy = c.valign == VAlign::Top ? 0 : c.valign == VAlign::Middle ? -t.h / 2.0 : -t.h;
    const SDL_Rect dst{snap(m.x(c.x) + dx), snap(m.y(c.y) + dy), t.w, t.h};
    if (dst.x + dst.w <= 0 || dst.y + dst.h <= 0 || dst.x >= outW_ || dst.y >= outH_) return;
    SDL_SetTextureColorMod(t.texture, c.colour.r, c.colour.g, c.colour.b);
    SDL_SetTextureAlphaMod(t.texture, byteOf(c.alpha));
    SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
}

void FrameRenderer::drawRect(const DrawCommand& c, const Mapping& m) {
    const SDL_Rect r = snappedRect(m.x(c.x), m.x(c.x + c.w), m.y(c.y), m.y(c.y + c.h));
    if (r.w <= 0 || r.h <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, c.alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.colour.r, c.colour.g, c.colour.b, byteOf(c.alpha));
    SDL_RenderFillRect(renderer_, &r);
}

}  // namespace qv::sdl
