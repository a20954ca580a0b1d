#include "platform/input.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// A coordinate that is no number leaves the pointer where it was on that axis.
double bounded(double next, double last) {
    // Tested first because clamp would let NaN through, its comparisons with NaN being false. An
    // infinity is clamped to the reach.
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
    const Point before = pointers_[0].raw;
    bool firstActed = false;
    for (const InputEvent& e : pending_) {
        const int pointer = clampPointer(e.pointer);
        PointerState& p = pointers_.at(pointer);
        const bool first = pointer == 0;
        switch (e.kind) {
            case InputEvent::Kind::Move:
                p.raw = {bounded(e.raw.x, p.raw.x), bounded(e.raw.y, p.raw.y)};
                if (first) {
                    // While the first finger is down, the first pointer's moves are its own, also in a replay,
                    // whose pointer lines do not say that a finger made them.
                    touching_ = e.finger || finger_ != Finger::Up;
                    fingerMoved();
                }
                break;
            case InputEvent::Kind::Press:
                firstActed = firstActed || first;
                if (e.finger && first) {
                    fingerDown();
                    break;
                }
                // A second finger makes a pinch of the two, which needs the first one pressed.
                if (e.finger) beginFingerDrag();
                p.pressed[index(e.button)] = true;
                p.held[index(e.button)] = true;
                break;
            case InputEvent::Kind::Release:
                firstActed = firstActed || first;
                if (e.finger && first && finger_ == Finger::Undecided) {
                    fingerLifted();
                    break;
                }
                if (e.finger && first) finger_ = Finger::Up;
                p.released[index(e.button)] = true;
                p.held[index(e.button)] = false;
                break;
            case InputEvent::Kind::Wheel:
                wheel_ += e.amount;
                firstActed = true;
                break;
            case InputEvent::Kind::KeyDown: keysPressed_.push_back(e.amount); break;
            case InputEvent::Kind::KeyUp: keysReleased_.push_back(e.amount); break;
            case InputEvent::Kind::Resize: setWindowSize(e.w, e.h); break;
        }
    }
    pending_.clear();
    if (finger_ == Finger::Undecided) ++fingerSteps_;
    const bool moved = pointers_[0].raw.x != before.x || pointers_[0].raw.y != before.y;
    stillSteps_ = moved || firstActed ? 0 : stillSteps_ + 1;
}

void Input::fingerDown() {
    touching_ = true;
    finger_ = Finger::Undecided;
    fingerDownAt_ = gui(0);
    fingerSteps_ = 0;
}

// Moved beyond the slop, the finger drags from where it is now; the few units before are not worth a step.
void Input::fingerMoved() {
    if (finger_ != Finger::Undecided) return;
    const Point at = gui(0);
    if (std::hypot(at.x - fingerDownAt_.x, at.y - fingerDownAt_.y) > kTouchSlop) beginFingerDrag();
}

// Lifted where it came down: a click, whose press and release reach the same step as a quick click's do.
void Input::fingerLifted() {
    finger_ = Finger::Up;
    click(fingerSteps_ >= kTouchHoldSteps ? Button::Right : Button::Left);
}

void Input::beginFingerDrag() {
    if (finger_ != Finger::Undecided) return;
    finger_ = Finger::Dragging;
    PointerState& p = pointers_[0];
    p.pressed[index(Button::Left)] = true;
    p.held[index(Button::Left)] = true;
}

void Input::click(Button b) {
    PointerState& p = pointers_[0];
    p.pressed[index(b)] = true;
    p.released[index(b)] = true;
    p.held[index(b)] = false;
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
