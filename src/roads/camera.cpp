#include "roads/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/fields.h"
#include "world/game.h"

namespace qv {

namespace {
// The corner holding the lower-right buttons of the route editor and the bus and garage panels:
// a drag held there does not move the view.
constexpr Circle kDragDeadZone{{954, 700}, 190};
constexpr double kEdgeBand = 20;
constexpr double kTopEdgeBand = 10;
constexpr double kWheelStep = 0.2;
constexpr double kZoomOutLimit = 4000;  // wheel-out only while the view is at most this wide
constexpr double kZoomInLimit = 1000;   // wheel-in only while it is at least this wide

void clampAxis(double& pos, double size, double worldSize) {
    if (pos < 0) pos = 0;
    if (pos + size > worldSize) pos = worldSize - size;
}

double rawDistance(const Input& in) {
    const Point a = in.raw(0), b = in.raw(1);
    return std::hypot(a.x - b.x, a.y - b.y);
}

Point meanWorld(const Input& in, const View& v) {
    const Point a = in.world(0, v), b = in.world(1, v);
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// A press on a control or card of the screen layer is that control's gesture: it drags no map.
bool pressedOnMap(Game& game) { return !game.gestures.onScreenLayer(game, Button::Left); }
}  // namespace

void clampViewToWorld(View& view) {
    clampAxis(view.x, view.w, kWorldWidth);
    clampAxis(view.y, view.h, kWorldHeight);
}

void Camera::onCreate(Game& game) {
    initial_w = game.view.w;
    initial_h = game.view.h;
    game.g.mousescrollspeed = 20;
}

void Camera::onPointer(Game& game) {
    const Input& in = game.input;
    View& v = game.view;
    // The wheel over a panel, a card or a button is not meant for the map under it.
    if ((in.wheelUp() || in.wheelDown()) && game.gestures.covers(game, in.gui(0))) return;
    const Point p = in.world(0, v);
    double factor = 0;
    if (in.wheelDown() && v.w <= kZoomOutLimit) factor = -kWheelStep;
    if (in.wheelUp() && v.w >= kZoomInLimit) factor = kWheelStep;
    if (factor == 0) return;
    // Moving the corner by the same share the size changes keeps the point under the pointer in place.
    v.x += (p.x - v.x) * factor;
    v.y += (p.y - v.y) * factor;
    v.w *= 1 - factor;
    v.h *= 1 - factor;
    clampViewToWorld(v);
}

void Camera::onStep(Game& game) {
    const Input& in = game.input;
    if (scroll == 1) {
        drag(game);
    } else {
        // A press whose release came in the same step (a quick click, a tap) is a click, not the start of a
        // drag: a drag it began would wait for a release that already passed and scroll on the next click.
        if (in.pressed(0, Button::Left) && in.held(0, Button::Left) && pressedOnMap(game)) beginDrag(in.raw(0));
        coast(game);
    }
    if (edgeScrolling) scrollAtEdges(game);
    updateScrollingFlag(game);
    pinch(game);
}

void Camera::beginDrag(Point raw) {
    scroll = 1;
    prevx = raw.x;
    prevy = raw.y;
}

void Camera::drag(Game& game) {
    const Input& in = game.input;
    if (in.released(0, Button::Left)) {
        prevx = 0;
        prevy = 0;
        scroll = 0;
        // Pressed again after the release within this step: the next drag starts here, so the view does not
        // move by the way between the two clicks.
        if (in.held(0, Button::Left) && pressedOnMap(game)) beginDrag(in.raw(0));
        return;
    }
    if (in.held(0, Button::Left) && !kDragDeadZone.contains(in.gui(0))) {
        const Point raw = in.raw(0);
        const double dx = raw.x - prevx;
        const double dy = raw.y - prevy;
        // One world pixel per device pixel whatever the zoom; only vertical movement feeds the coast.
        game.view.x -= dx;
        game.view.y -= dy;
        momentum = std::round(std::abs(dy / 2));
        scrolldir = dy > 0 ? 0 : 1;
        clampViewToWorld(game.view);
        prevx = raw.x;
        prevy = raw.y;
    }
}

// Both axes move by the same amount in the same sense; either meeting its world edge ends the coast.
void Camera::coast(Game& game) {
    if (usemomentum != 1 || momentum <= 0) return;
    const auto axis = [&](double& pos, double size, double worldSize) {
        double next = scrolldir == 0 ? pos - momentum : pos + momentum;
        if (scrolldir == 0 && next <= 0) {
            next = 0;
            momentum = 0;
        } else if (scrolldir == 1 && next + size >= worldSize) {
            next = worldSize - size;
            momentum = 0;
        }
        pos = next;
        if (momentum > 0) momentum -= 1;
    };
    axis(game.view.x, game.view.w, kWorldWidth);
    axis(game.view.y, game.view.h, kWorldHeight);
}

// No clamping here: the view may pass an edge by less than one scroll step until the next move clamps it.
void Camera::scrollAtEdges(Game& game) {
    View& v = game.view;
    const Point p = game.input.world(0, v);
    const double speed = game.g.mousescrollspeed;
    if (p.x > v.x + v.w - kEdgeBand && v.x + v.w < kWorldWidth) v.x += speed;
    if (p.x < v.x + kEdgeBand && v.x > 0) v.x -= speed;
    if (p.y < v.y + kTopEdgeBand && v.y > 0) v.y -= speed;
    if (p.y > v.y + v.h - kEdgeBand && v.y + v.h < kWorldHeight) v.y += speed;
}

// The road builder reads this flag on the release that ends a flick, before this update can clear it.
void Camera::updateScrollingFlag(Game& game) const {
    if (momentum > 1 && usemomentum == 1) {
        game.g.scrolling = 1;
    } else if (game.input.released(0, Button::Left)) {
        game.g.scrolling = 0;
    }
}

void Camera::pinch(Game& game) {
    const Input& in = game.input;
    View& v = game.view;
    if (in.pressed(1, Button::Left)) {
        const Point mid = meanWorld(in, v);
        initial_x = mid.x;
        initial_y = mid.y;
        initial_zoom = rawDistance(in) * view_scale;
    }
    if (!in.held(1, Button::Left)) return;
    const double distance = rawDistance(in);
    // Fingers on one spot give no scale: the last one stays. Scales below the one at which both sides meet
    // their minimum show the same view, so the scale is floored there and never reaches 0.
    if (distance > 0) {
        const double floor = std::min(kScreenWidth / initial_w, kScreenHeight / initial_h);
        view_scale = std::clamp(initial_zoom / distance, std::min(floor, 1.0), 1.0);
    }
    v.w = initial_w * view_scale;
    v.h = initial_h * view_scale;
    const Point mid = meanWorld(in, v);
    v.x += initial_x - mid.x;
    v.y += initial_y - mid.y;
    v.w = std::max(v.w, kScreenWidth);
    v.h = std::max(v.h, kScreenHeight);
    clampViewToWorld(v);
}

void Camera::fields(FieldVisitor& v) {
    v.number({.dump = "scroll"}, scroll);
    v.number({.dump = "prevx"}, prevx);
    v.number({.dump = "prevy"}, prevy);
    v.number({.dump = "momentum"}, momentum);
    v.number({.dump = "scrolldir"}, scrolldir);
    v.number({.dump = "usemomentum"}, usemomentum);
    v.number({.dump = "initial_x"}, initial_x);
    v.number({.dump = "initial_y"}, initial_y);
    v.number({.dump = "initial_w"}, initial_w);
    v.number({.dump = "initial_h"}, initial_h);
    v.number({.dump = "initial_zoom"}, initial_zoom);
    v.number({.dump = "view_scale"}, view_scale);
}

}  // namespace qv
