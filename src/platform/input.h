// Two pointers, their buttons, the wheel and keys, as one step sees them; events arrive between steps. A finger
// on the first pointer is told apart here, counted in steps: a tap is a left click, a finger that rests is a right
// click, one that moves is a left drag.
#pragma once

#include <array>
#include <vector>

#include "platform/geometry.h"
#include "platform/view.h"

namespace qv {

enum class Button { Left = 0, Right = 1 };

// Key codes the game uses (the classic virtual-key numbers).
namespace key {
inline constexpr int Back = 8;
inline constexpr int Escape = 27;
inline constexpr int Control = 17;
inline constexpr int Space = 32;
inline constexpr int Digit0 = 48;
inline constexpr int Digit1 = 49;
inline constexpr int Digit2 = 50;
inline constexpr int Digit3 = 51;
inline constexpr int PageDown = 34;
inline constexpr int F9 = 120;
inline constexpr int F10 = 121;
inline constexpr int F11 = 122;
inline constexpr int F12 = 123;
}  // namespace key

struct InputEvent {
    enum class Kind { Move, Press, Release, Wheel, KeyDown, KeyUp, Resize };
    Kind kind = Kind::Move;
    int pointer = 0;  // 0 mouse or first finger, 1 second finger
    Button button = Button::Left;
    Point raw;        // Move: window pixels
    int amount = 0;   // Wheel: +1 up, -1 down; KeyDown/KeyUp: key code; Resize: unused
    double w = 0, h = 0;  // Resize: window size
    bool finger = false;  // Move/Press/Release: a finger on a touch screen, whose button is always Left
};

class Input {
public:
    static constexpr int kPointers = 2;
    // A first finger that stays within kTouchSlop screen units of where it came down for kTouchHoldSteps steps
    // and is then lifted acts as a right-button click there, as the panels of the map's buildings open on.
    static constexpr int kTouchHoldSteps = 30;
    static constexpr double kTouchSlop = 8;

    // Queued events take effect at the start of the next step.
    void queue(const InputEvent& e) { pending_.push_back(e); }
    void beginStep();

    // Window pixels, finite and within kPointerReach of the window's corner whatever the events said.
    Point raw(int pointer) const { return pointers_.at(clampPointer(pointer)).raw; }
    bool held(int pointer, Button b) const { return pointers_.at(clampPointer(pointer)).held[index(b)]; }
    bool pressed(int pointer, Button b) const { return pointers_.at(clampPointer(pointer)).pressed[index(b)]; }
    bool released(int pointer, Button b) const { return pointers_.at(clampPointer(pointer)).released[index(b)]; }
    bool wheelUp() const { return wheel_ > 0; }
    bool wheelDown() const { return wheel_ < 0; }
    const std::vector<int>& keysPressed() const { return keysPressed_; }
    const std::vector<int>& keysReleased() const { return keysReleased_; }
    bool keyPressed(int code) const;
    bool keyReleased(int code) const;

    // Steps since the first pointer last moved, pressed or released a button or turned the wheel.
    int stillSteps() const { return stillSteps_; }
    // The first pointer is a finger: it is down, or its last press or move came from a touch screen.
    bool touching() const { return touching_; }

    double windowWidth() const { return windowW_; }
    double windowHeight() const { return windowH_; }
    void setWindowSize(double w, double h);
    // The part of the window the game is shown in; pointer positions map through it.
    const GameArea& area() const { return area_; }

    // Pointer in screen-layer units (1024 x 768 whatever the window size).
    Point gui(int pointer) const { return windowToScreen(area_, raw(pointer)); }
    double guiX(int pointer) const { return gui(pointer).x; }
    double guiY(int pointer) const { return gui(pointer).y; }
    Point world(int pointer, const View& v) const { return windowToWorld(v, area_, raw(pointer)); }

    // Far beyond any window, near enough that sums and products of positions and view sizes stay finite.
    static constexpr double kPointerReach = 1e9;

private:
    struct PointerState {
        Point raw;
        std::array<bool, 2> held{};
        std::array<bool, 2> pressed{};
        std::array<bool, 2> released{};
    };
    static int index(Button b) { return static_cast<int>(b); }
    static int clampPointer(int p) { return p == 1 ? 1 : 0; }
    // What the first finger is known to be while it is down.
    enum class Finger { Up, Undecided, Dragging };
    void fingerDown();
    void fingerMoved();
    void fingerLifted();
    void beginFingerDrag();
    void click(Button b);

    std::array<PointerState, kPointers> pointers_{};
    int wheel_ = 0;
    std::vector<int> keysPressed_, keysReleased_;
    std::vector<InputEvent> pending_;
    double windowW_ = kScreenWidth, windowH_ = kScreenHeight;
    GameArea area_;
    Finger finger_ = Finger::Up;
    Point fingerDownAt_;  // screen units
    int fingerSteps_ = 0;
    int stillSteps_ = 0;
    bool touching_ = false;
};

}  // namespace qv
