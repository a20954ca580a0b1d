#include "sdl/screenshot.h"

#include <SDL_image.h>

#include <cstdio>
#include <vector>

#include "art/catalog.h"
#include "sdl/frame_renderer.h"

namespace qv {

namespace {

// Only the images the frame shows are painted: a screenshot should not pay for the whole catalog.
std::vector<SpriteId> spritesIn(const DrawList& draws) {
    std::vector<SpriteId> ids;
    for (const DrawCommand& c : draws.commands())
        if (c.kind == DrawKind::Image) ids.push_back(c.sprite);
    return ids;
}

bool writePng(SDL_Surface* surface, const std::filesystem::path& file) {
    if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
        std::fprintf(stderr, "quintavel: cannot write %s: %s\n", file.string().c_str(), IMG_GetError());
        return false;
    }
    return true;
}

sdl::SurfacePtr makeSurface(int width, int height) {
    sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!surface) std::fprintf(stderr, "quintavel: cannot make a %dx%d image: %s\n", width, height, SDL_GetError());
    return surface;
}

}  // namespace

bool renderToPng(const DrawList& draws, const View& view, int width, int height, const std::filesystem::path& file) {
    if (width < 1 || height < 1) {
        std::fprintf(stderr, "quintavel: cannot take a %dx%d screenshot\n", width, height);
        return false;
    }
    const sdl::SurfacePtr surface = makeSurface(width, height);
    if (!surface) return false;
    const sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    if (!renderer) {
        std::fprintf(stderr, "quintavel: cannot start the software renderer: %s\n", SDL_GetError());
        return false;
    }
    {
        sdl::FrameRenderer frame(renderer.get(), art::sprites(), spritesIn(draws), sdl::AtlasScales::MatchOutput);
        frame.draw(draws, view);
        SDL_RenderFlush(renderer.get());
    }
    return writePng(surface.get(), file);
}

bool saveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w < 1 || h < 1) {
        std::fprintf(stderr, "quintavel: cannot read the window's size: %s\n", SDL_GetError());
        return false;
    }
    const sdl::SurfacePtr surface = makeSurface(w, h);
    if (!surface) return false;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        std::fprintf(stderr, "quintavel: cannot read the window's pixels: %s\n", SDL_GetError());
        return false;
    }
    return writePng(surface.get(), file);
}

}  // namespace qv
