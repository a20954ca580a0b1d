// The Camera moves and zooms the world view: drag with the first pointer, coast after a flick, pinch, wheel.
#pragma once

#include "platform/room.h"
#include "platform/view.h"

namespace qv {

// Following the pointer at the window's edges belongs to Windows and macOS only.
#if defined(_WIN32) || defined(__APPLE__)
inline constexpr bool kEdgeScrollingSystem = true;
#else
inline constexpr bool kEdgeScrollingSystem = false;
#endif

// Keeps the view inside the world; x is tested against 0 before the right edge, so a view wider than the
// world ends with a negative x (likewise y).
void clampViewToWorld(View& view);

class Camera : public Instance {
public:
    const char* className() const override { return "Camera"; }
    void onCreate(Game& game) override;
    void onPointer(Game& game) override;  // the wheel, anywhere in the window
    void onStep(Game& game) override;
    void fields(FieldVisitor& v) override;

    double scroll = 0;
    double prevx = 0, prevy = 0;
    double momentum = 0;
    double scrolldir = 0;  // 0 toward smaller x and y, 1 toward larger
    double usemomentum = 1;
    double initial_x = 0, initial_y = 0;
    double initial_w = 0, initial_h = 0;
    double initial_zoom = 0;
    double view_scale = 1;
    bool edgeScrolling = kEdgeScrollingSystem;

private:
    void beginDrag(Point raw);
    void drag(Game& game);
    void coast(Game& game);
    void scrollAtEdges(Game& game);
    void updateScrollingFlag(Game& game) const;
    void pinch(Game& game);
};

}  // namespace qv
