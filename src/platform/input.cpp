#include "platform/input.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// A coordinate that is no number leaves the pointer where it was on that axis.
double bounded(double next, double last) {
    if (std::isnan(next)) return last;
    return std::clamp(next, -Input::kPointerReach, Input::kPointerReach);
}

}  // namespace

void Input::beginStep() {
    for (auto& p : pointers_) {
        p.pressed = {};
        p.released = {};
    }
    wheel_ = 0;
    keysPressed_.clear();
    keysReleased_.clear();
    for (const InputEvent& e : pending_) {
        PointerState& p = pointers_.at(clampPointer(e.pointer));
        switch (e.kind) {
            case InputEvent::Kind::Move: p.raw = {bounded(e.raw.x, p.raw.x), bounded(e.raw.y, p.raw.y)}; break;
            case InputEvent::Kind::Press:
                p.pressed[index(e.button)] = true;
                p.held[index(e.button)] = true;
                break;
            case InputEvent::Kind::Release:
                p.released[index(e.button)] = true;
                p.held[index(e.button)] = false;
                break;
            case InputEvent::Kind::Wheel: wheel_ += e.amount; break;
            case InputEvent::Kind::KeyDown: keysPressed_.push_back(e.amount); break;
            case InputEvent::Kind::KeyUp: keysReleased_.push_back(e.amount); break;
            case InputEvent::Kind::Resize: setWindowSize(e.w, e.h); break;
        }
    }
    pending_.clear();
}

bool Input::keyPressed(int code) const {
    return std::find(keysPressed_.begin(), keysPressed_.end(), code) != keysPressed_.end();
}
bool Input::keyReleased(int code) const {
    return std::find(keysReleased_.begin(), keysReleased_.end(), code) != keysReleased_.end();
}

// A zero-sized window (minimised) keeps the last real size, so pointer maps never divide by zero.
void Input::setWindowSize(double w, double h) {
    if (w >= 1 && h >= 1) {
        windowW_ = w;
        windowH_ = h;
        area_ = gameAreaOf(w, h);
    }
}

}  // namespace qv
