// The game's resizable window and its renderer: "opengl" on a graphics card, SDL's software renderer without one.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/geometry.h"
#include "platform/input.h"
#include "sdl/sdl_handles.h"

namespace qv::sdl {

// Room for a window's frame and title bar, which the display's usable area still counts.
inline constexpr Size kWindowFrame{16, 64};

// The size a window opens at on a display with `usable` room (its usable area less the frame): the requested
// size where it fits, otherwise the largest size of the same shape that does; with none requested the largest
// 4:3 size, the shape the game is drawn in.
Size fitWindowSize(std::optional<Size> requested, Size usable);

// The line that says why a requested window opens smaller: on a display whose usable area is `usable` (frame
// included), a window that exactly fills it has no room left for its own frame and title bar.
std::string shrunkWindowNote(Size requested, Size usable, Size opened);

class GameWindow {
public:
    // Needs SDL's video started; nothing, with the reason on stderr, when no window or renderer opens. A
    // requested size that does not fit the display is made smaller, with a line on stderr.
    static std::optional<GameWindow> open(const char* title, std::optional<Size> size = std::nullopt);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    // In the units of mouse positions, which on HiDPI screens are not the renderer's pixels.
    Size size() const;
    void hide() const { SDL_HideWindow(window_.get()); }

    // The window's own keys, which the game also sees: F11 toggles borderless fullscreen on the display the window
    // stands on, and back to the size the window had. Whether the event was one of them.
    bool takeKey(const InputEvent& e);
    bool fullscreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

private:
    GameWindow(WindowPtr window, RendererPtr renderer)
        : window_(std::move(window)), renderer_(std::move(renderer)) {}

    void toggleFullscreen();

    WindowPtr window_;
    RendererPtr renderer_;  // declared after the window: destroyed first
    std::optional<Size> windowedSize_;  // while fullscreen: the size to go back to
};

}  // namespace qv::sdl
