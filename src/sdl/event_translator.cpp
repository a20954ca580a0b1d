/*
 * Turns SDL events into the game's own input events, appending them to the caller's list; an event
 * the game has no use for adds nothing. A button event carries no position, so a move to the same
 * spot goes out just before it, and that order must stay. The mouse is pointer 0, while fingers
 * hold slots in fingers_ from touch to lift. A resize updates the window size and game area that
 * later positions are worked out with, and a quit only sets a flag.
 */
#include "sdl/event_translator.h"

namespace qv::sdl {

namespace {

// Other buttons give nothing, and translate then drops the whole event, its move included.
std::optional<Button> buttonOf(Uint8 sdlButton) {
    if (sdlButton == SDL_BUTTON_LEFT) return Button::Left;
    if (sdlButton == SDL_BUTTON_RIGHT) return Button::Right;
    return std::nullopt;
}


InputEvent buttonEvent(bool down, int pointer, Button b, bool finger = false) {
    InputEvent e;
    e.kind = down ? InputEvent::Kind::Press : InputEvent::Kind::Release;
    e.pointer = pointer;
    e.button = b;
    e.finger = finger;
    return e;
}

}  // namespace

InputEvent EventTranslator::moveTo(int pointer, double x, double y) const {
    InputEvent e;
    e.kind = InputEvent::Kind::Move;
    e.pointer = pointer;
    e.raw = gameArea_.nearest({x, y});
    return e;
}

std::optional<int> gameKeyCode(SDL_Keycode key) {
    // SDL's letter keycodes are the lowercase ASCII values, so SDLK_c becomes 'A' + 2, which is
    // 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return key::Digit0 + (key - SDLK_0);
    switch (key) {
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return key::Back;  // a phone's back button quits like Backspace
        case SDLK_LCTRL:
        case SDLK_RCTRL: return key::Control;
        case SDLK_PAGEDOWN: return key::PageDown;
        case SDLK_SPACE: return key::Space;
        case SDLK_ESCAPE: return key::Escape;
        case SDLK_F9: return key::F9;
        case SDLK_F10: return key::F10;
        case SDLK_F11: return key::F11;
        case SDLK_F12: return key::F12;
        default: return std::nullopt;
    }
}

void EventTranslator::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; return;
        case SDL_MOUSEMOTION:
            // Touches arrive as fingers below; SDL's copies of them as mouse events would double them.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            out.push_back(moveTo(0, e.motion.x, e.motion.y));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto b = buttonOf(e.button.button);
            if (e.button.which == SDL_TOUCH_MOUSEID || !b) return;
            out.push_back(moveTo(0, e.button.x, e.button.y));
            out.push_back(buttonEvent(e.type == SDL_MOUSEBUTTONDOWN, 0, *b));
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) return;
            // A flipped wheel reports the opposite sign, so y = -3 there counts as 3 up.
            const int up = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            InputEvent w;
            w.kind = InputEvent::Kind::Wheel;
            // Only the direction is kept: a turn of 3 in one event still gives a single step of 1.
            w.amount = up > 0 ? 1 : -1;
            out.push_back(w);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key is one press, however long the system repeats it.
            if (e.key.repeat) return;
            const auto code = gameKeyCode(e.key.keysym.sym);
            if (!code) return;
            InputEvent k;
            k.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            k.amount = *code;
            out.push_back(k);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: finger(e.tfinger, e.type, out); return;
        case SDL_WINDOWEVENT:
            // A zero width or height is ignored, which keeps the last usable size and game area.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && e.window.data1 > 0 && e.window.data2 > 0) {
                windowW_ = e.window.data1;
                windowH_ = e.window.data2;
                gameArea_ = gameAreaOf(windowW_, windowH_);
                InputEvent r;
                r.kind = InputEvent::Kind::Resize;
                r.w = windowW_;
                r.h = windowH_;
                out.push_back(r);
            }
            return;
        default: return;
    }
}

// The first finger down is pointer 0, the second pointer 1, both a left button; the input layer tells a tap, a
// resting finger and a drag apart, and two fingers make a pinch.
void EventTranslator::finger(const SDL_TouchFingerEvent& f, Uint32 type, std::vector<InputEvent>& out) {
    int pointer = -1;
    // An empty slot never equals a finger id, so only a finger already being tracked is found
    // here.
    for (int p = 0; p < Input::kPointers; ++p)
        if (fingers_[p] == f.fingerId) pointer = p;
    if (type == SDL_FINGERDOWN && pointer < 0) {
        // Counting down without a break leaves the lowest free slot: with both free, pointer ends
        // as 0. If the first finger lifts while the second stays, the next one down takes slot 0
        // again.
        for (int p = Input::kPointers - 1; p >= 0; --p)
            if (!fingers_[p]) pointer = p;
        if (pointer < 0) return;  // a third finger means nothing
        fingers_[pointer] = f.fingerId;
    }
    // Moves and lifts of a finger that got no slot end here.
    if (pointer < 0) return;
    // SDL gives touch positions as fractions of the window, so 0.5 in a window 800 wide becomes
    // 400.
    InputEvent move = moveTo(pointer, f.x * windowW_, f.y * windowH_);
    move.finger = true;
    out.push_back(move);
    if (type == SDL_FINGERDOWN) out.push_back(buttonEvent(true, pointer, Button::Left, true));
    if (type == SDL_FINGERUP) {
        out.push_back(buttonEvent(false, pointer, Button::Left, true));
        // Freed last, since the move and the release above still need this finger's pointer
        // number.
        fingers_[pointer].reset();
    }
}

}  // namespace qv::sdl
