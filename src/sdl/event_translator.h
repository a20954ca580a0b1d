// Turns SDL events into the game's input events: mouse, wheel, keys, two fingers and the window's size.
// Pointers reach the game only inside its area of the window: a point on a bar beside it (or outside the window
// while a drag holds the mouse) is taken at the area's nearest edge.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/input.h"
#include "sdl/sdl_handles.h"

namespace qv::sdl {

class EventTranslator {
public:
    // The window's size in the units of its mouse positions (not the renderer's pixels on HiDPI screens).
    EventTranslator(double windowW, double windowH)
        : windowW_(windowW), windowH_(windowH), gameArea_(gameAreaOf(windowW, windowH)) {}

    // Appends what one SDL event means to the game (often nothing).
    void translate(const SDL_Event& e, std::vector<InputEvent>& out);
    bool quitRequested() const { return quit_; }
    double windowWidth() const { return windowW_; }
    double windowHeight() const { return windowH_; }

private:
    InputEvent moveTo(int pointer, double x, double y) const;
    void finger(const SDL_TouchFingerEvent& f, Uint32 type, std::vector<InputEvent>& out);

    double windowW_, windowH_;
    GameArea gameArea_;
    std::array<std::optional<SDL_FingerID>, Input::kPointers> fingers_{};  // which finger is which pointer
    bool quit_ = false;
};

// The game's code of a key (letters upper-case ASCII, digits '0'..'9', Back 8, Esc 27, Page Down 34, F9 120,
// F10 121, F11 122, F12 123); nothing for keys the game never reads.
std::optional<int> gameKeyCode(SDL_Keycode key);

}  // namespace qv::sdl
