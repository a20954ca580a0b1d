#include "sdl/game_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "sdl/display_gpu.h"

namespace qv::sdl {

namespace {

// Where a window opens when the display cannot say how much room it has.
constexpr Size kFallbackSize{1024, 768};

// The display's usable area (without panels and docks), or nothing when SDL cannot tell.
std::optional<SDL_Rect> usableArea() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return std::nullopt;
    return usable;
}

int driverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

RendererPtr makeRenderer(SDL_Window* window) {
    // SDL's window surface would otherwise load GL just to see whether a card could show it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A driver the player chose through SDL comes first.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return RendererPtr{SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)};
    // OpenGL draws the atlas fastest on a card. A GL the CPU draws (llvmpipe) takes a frame several times longer
    // than SDL's software renderer, about 100 MB and a thread a core, so without a card the software one draws.
    if (openGlOnGpu(window)) {
        if (const int gl = driverIndex("opengl"); gl >= 0) {
            if (RendererPtr r{SDL_CreateRenderer(window, gl, SDL_RENDERER_PRESENTVSYNC)}) return r;
        }
        return RendererPtr{SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)};
    }
    if (RendererPtr r{SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)}) return r;
    return RendererPtr{SDL_CreateRenderer(window, -1, 0)};
}

}  // namespace

Size fitWindowSize(std::optional<Size> requested, Size usable) {
    usable = {std::max(1, usable.w), std::max(1, usable.h)};
    if (!requested) {
        const int unit = std::max(1, std::min(usable.w / 4, usable.h / 3));
        return {4 * unit, 3 * unit};
    }
    const long w = requested->w, h = requested->h;
    if (w <= usable.w && h <= usable.h) return *requested;
    // Whole-pixel arithmetic, so the side that limits the size gets exactly the room there is.
    if (static_cast<long>(usable.w) * h <= static_cast<long>(usable.h) * w)
        return {usable.w, static_cast<int>(std::max(1L, h * usable.w / w))};
    return {static_cast<int>(std::max(1L, w * usable.h / h)), usable.h};
}

std::string shrunkWindowNote(Size requested, Size usable, Size opened) {
    const auto size = [](int w, int h) { return std::to_string(w) + "x" + std::to_string(h); };
    return "quintavel: a " + size(requested.w, requested.h) + " window with its frame and title bar (" +
           size(requested.w + kWindowFrame.w, requested.h + kWindowFrame.h) + ") does not fit the display's usable " +
           size(usable.w, usable.h) + "; opening " + size(opened.w, opened.h);
}

std::optional<GameWindow> GameWindow::open(const char* title, std::optional<Size> requested) {
    const std::optional<SDL_Rect> usable = usableArea();
    Size size = requested.value_or(kFallbackSize);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (usable) {
        size = fitWindowSize(requested, {usable->w - kWindowFrame.w, usable->h - kWindowFrame.h});
        if (requested && (size.w != requested->w || size.h != requested->h))
            std::fprintf(stderr, "%s\n", shrunkWindowNote(*requested, {usable->w, usable->h}, size).c_str());
        // Centred in the usable area, not the whole display, so no panel covers it.
        x = usable->x + (usable->w - size.w) / 2;
        y = usable->y + (usable->h - size.h) / 2;
    }
    WindowPtr window{SDL_CreateWindow(title, x, y, size.w, size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)};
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

bool GameWindow::takeKey(const InputEvent& e) {
    if (e.kind != InputEvent::Kind::KeyDown || e.amount != key::F11) return false;
    toggleFullscreen();
    return true;
}

// SDL keeps the display's size when it leaves fullscreen, so the window's own is put back by hand.
void GameWindow::toggleFullscreen() {
    SDL_Window* w = window_.get();
    if (fullscreen()) {
        if (SDL_SetWindowFullscreen(w, 0) != 0) {
            std::fprintf(stderr, "quintavel: cannot leave fullscreen: %s\n", SDL_GetError());
            return;
        }
        if (windowedSize_) SDL_SetWindowSize(w, windowedSize_->w, windowedSize_->h);
        windowedSize_.reset();
    } else {
        const Size before = size();
        if (SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            std::fprintf(stderr, "quintavel: cannot go fullscreen: %s\n", SDL_GetError());
            return;
        }
        windowedSize_ = before;
    }
}

Size GameWindow::size() const {
    Size s;
    SDL_GetWindowSize(window_.get(), &s.w, &s.h);
    return s;
}

}  // namespace qv::sdl
