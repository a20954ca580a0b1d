#include "sdl/screenshot.h"

#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "art/catalog.h"
#include "platform/png.h"
#include "platform/safe_write.h"
#include "sdl/frame_renderer.h"

namespace qv {

namespace {

// An image of one size that SDL's software renderer draws into, with the frame renderer that keeps its painted
// atlases: a shot then costs the drawing and the PNG, not painting every image again.
struct Offscreen {
    sdl::SurfacePtr surface;
    sdl::RendererPtr renderer;
    std::optional<sdl::FrameRenderer> frame;
};

sdl::SurfacePtr makeSurface(int width, int height) {
    sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_BGRA32)};
    if (!surface) std::fprintf(stderr, "quintavel: cannot make a %dx%d image: %s\n", width, height, SDL_GetError());
    return surface;
}

// One per output size, kept for the whole run: a script's shots all have the window's size. Tests take shots of
// many sizes, so past a few sizes the kept ones are dropped and memory stays bounded.
constexpr std::size_t kMostSizesKept = 2;

Offscreen* offscreenFor(int width, int height) {
    static std::map<std::pair<int, int>, std::unique_ptr<Offscreen>> kept;
    if (const auto found = kept.find({width, height}); found != kept.end() && found->second) return found->second.get();
    if (kept.size() >= kMostSizesKept) kept.clear();
    std::unique_ptr<Offscreen>& slot = kept[{width, height}];
    auto made = std::make_unique<Offscreen>();
    made->surface = makeSurface(width, height);
    if (!made->surface) return nullptr;
    made->renderer.reset(SDL_CreateSoftwareRenderer(made->surface.get()));
    if (!made->renderer) {
        std::fprintf(stderr, "quintavel: cannot start the software renderer: %s\n", SDL_GetError());
        return nullptr;
    }
    made->frame.emplace(made->renderer.get(), art::sprites(), sdl::AtlasScales::MatchOutput);
    slot = std::move(made);
    return slot.get();
}

bool writePng(const SDL_Surface& surface, const std::filesystem::path& file) {
    const std::optional<std::string> png = encodePng({.width = surface.w,
                                                      .height = surface.h,
                                                      .pixels = static_cast<const std::uint8_t*>(surface.pixels),
                                                      .stride = surface.pitch,
                                                      .order = PixelOrder::Bgra,
                                                      .opaque = true});
    return png && writeFileSafely(file, *png);
}

}  // namespace

bool renderToPng(const DrawList& draws, const View& view, int width, int height, const std::filesystem::path& file) {
    if (width < 1 || height < 1) {
        std::fprintf(stderr, "quintavel: cannot take a %dx%d screenshot\n", width, height);
        return false;
    }
    Offscreen* offscreen = offscreenFor(width, height);
    if (!offscreen) return false;
    offscreen->frame->draw(draws, view);
    SDL_RenderFlush(offscreen->renderer.get());
    return writePng(*offscreen->surface, file);
}

bool saveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w < 1 || h < 1) {
        std::fprintf(stderr, "quintavel: cannot read the window's size: %s\n", SDL_GetError());
        return false;
    }
    const sdl::SurfacePtr surface = makeSurface(w, h);
    if (!surface) return false;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_BGRA32, surface->pixels, surface->pitch) != 0) {
        std::fprintf(stderr, "quintavel: cannot read the window's pixels: %s\n", SDL_GetError());
        return false;
    }
    return writePng(*surface, file);
}

}  // namespace qv
