#include "sdl/game_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace qv::sdl {

namespace {

constexpr Size kPreferredSize{1280, 800};

// The preferred size, shrunk to fit a smaller display's usable area with the window's frame.
Size startSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return kPreferredSize;
    const double fit = std::min({1.0, usable.w * 0.95 / kPreferredSize.w, usable.h * 0.9 / kPreferredSize.h});
    return {static_cast<int>(kPreferredSize.w * fit), static_cast<int>(kPreferredSize.h * fit)};
}

int driverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

RendererPtr makeRenderer(SDL_Window* window) {
    constexpr Uint32 flags = SDL_RENDERER_PRESENTVSYNC;
    // OpenGL draws an atlas fastest even on a software GL; any other driver still works.
    if (const int gl = driverIndex("opengl"); gl >= 0) {
        if (RendererPtr r{SDL_CreateRenderer(window, gl, flags)}) return r;
    }
    return RendererPtr{SDL_CreateRenderer(window, -1, flags)};
}

}  // namespace

std::optional<GameWindow> GameWindow::open(const char* title, std::optional<Size> requested) {
    const Size size = requested.value_or(startSize());
    WindowPtr window{SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)};
    if (!window) {
        std::fprintf(stderr, "quintavel: cannot open a window: %s\n", SDL_GetError());
        return std::nullopt;
    }
    RendererPtr renderer = makeRenderer(window.get());
    if (!renderer) {
        std::fprintf(stderr, "quintavel: cannot draw in the window: %s\n", SDL_GetError());
        return std::nullopt;
    }
    return GameWindow(std::move(window), std::move(renderer));
}

Size GameWindow::size() const {
    Size s;
    SDL_GetWindowSize(window_.get(), &s.w, &s.h);
    return s;
}

Size GameWindow::displaySize() const {
    SDL_DisplayMode mode{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0) return size();
    return {mode.w, mode.h};
}

}  // namespace qv::sdl
