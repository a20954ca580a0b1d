// The window's events as the game sees them: quick clicks, pointers on the bars beside the game, resizes, and
// fingers: a tap, a finger that rests, a drag and a pinch.
#include "sdl/event_translator.h"

#include <gtest/gtest.h>

#include <vector>

#include "roads/camera.h"
#include "roads/road_builder.h"
#include "roads/road_fixture.h"

namespace qv {
namespace {

// Only the type, the left button and the position are filled in; the zeroed rest leaves `which` at
// 0, so the event does not carry SDL's mark for a mouse event made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL sends SIZE_CHANGED for every change of size, with the new width in data1 and the height in
// data2.
SDL_Event resized(int w, int h) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

SDL_Event keyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels. Two fingers down
// together need different ids.
SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The window's events reach the game of a harness, as the window's loop hands them over.
class WindowEventsTest : public test::EmptyBoardTest {
protected:
    // Translates the whole batch in order, then queues it. The game acts on it only at the next
    // h.step(), so events sent in one call reach the same step.
    void send(const std::vector<SDL_Event>& events) {
        std::vector<InputEvent> out;
        for (const SDL_Event& e : events) translator.translate(e, out);
        for (const InputEvent& in : out) h.game().input.queue(in);
    }
    // Works with the view of this moment: a point taken before a scroll or a zoom no longer lies
    // on the cell afterwards.
    Point windowPointOf(Cell c) { return worldToWindow(h.game().view, h.game().input.area(), cellCentre(c)); }
    // The mouse moves there, then its press and release reach the same step, as a quick click or a tap does.
    void quickClick(Point at) {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        send({mouseMotion(x, y)});
        h.step();
        // Press and release go out in one batch with no step between them, so no step sees the
        // button merely held.
        send({mouseButton(SDL_MOUSEBUTTONDOWN, x, y), mouseButton(SDL_MOUSEBUTTONUP, x, y)});
        h.step();
    }
    // Here the press and the release each get a step of their own, unlike in quickClick, so the
    // button is held from one step to the next.
    void ordinaryClick(Point at) {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        send({mouseMotion(x, y)});
        h.step();
        send({mouseButton(SDL_MOUSEBUTTONDOWN, x, y)});
        h.step();
        send({mouseButton(SDL_MOUSEBUTTONUP, x, y)});
        h.step();
    }
    double road(Cell c) { return h.game().dsroad.read(c.i, c.j); }
    // A finger comes down on a window point, stays there for the steps, and is lifted.
    void touch(Point at, int steps) {
        // Turns window pixels into SDL's fractions: x 512 of 1024 becomes 0.5.
        const float x = static_cast<float>(at.x / kScreenWidth), y = static_cast<float>(at.y / kScreenHeight);
        send({finger(SDL_FINGERDOWN, x, y)});
        // The finger is down for exactly this many steps; the lift is seen in one step more. The
        // tests at the hold limit depend on this count.
        h.step(steps);
        send({finger(SDL_FINGERUP, x, y)});
        h.step();
    }

    // Built at the screen's own size, so the game fills the window without bars and window points
    // equal screen points.
    sdl::EventTranslator translator{kScreenWidth, kScreenHeight};
};

TEST_F(WindowEventsTest, QuickClicksLayRoadAndNeverScrollTheView) {
    const View before = h.game().view;
    quickClick(kRoadButton.centre);
    ASSERT_NE(h.game().room.first<RoadBuilder>(), nullptr) << "a quick click on a button presses it";
    EXPECT_EQ(h.game().room.first<Camera>()->scroll, 0);
    // The cells do not touch, being one apart in i and two in j, so each road stays a lone piece
    // with code 1. Neighbouring cells would join up and change both codes.
    const Cell first{24, 26}, second{25, 24};  // both in the home view
    ordinaryClick(windowPointOf(first));
    quickClick(windowPointOf(second));
    h.step(30);
    EXPECT_EQ(road(first), 1) << "the click after a quick one lays road too";
    EXPECT_EQ(road(second), 1);
    EXPECT_DOUBLE_EQ(h.game().view.x, before.x);
    EXPECT_DOUBLE_EQ(h.game().view.y, before.y);
    EXPECT_EQ(h.g().scrolling, 0);
}

TEST_F(WindowEventsTest, WithTheRoadToolATapLaysRoadAndARestingFingerRemovesIt) {
    quickClick(kRoadButton.centre);
    ASSERT_NE(h.game().room.first<RoadBuilder>(), nullptr);
    const Cell cell{24, 26};
    // One step below the limit is still a tap; the second touch, of exactly kTouchHoldSteps, is
    // already a hold. Together they pin the limit from both sides.
    touch(windowPointOf(cell), Input::kTouchHoldSteps - 1);
    h.step(30);
    EXPECT_EQ(road(cell), 1) << "a short touch is a left click";
    touch(windowPointOf(cell), Input::kTouchHoldSteps);
    h.step(30);
    EXPECT_EQ(road(cell), 0) << "a finger that rested acts as a right release";
}

TEST_F(WindowEventsTest, OneFingerDragsTheViewAndTwoPinchIt) {
    const View home = h.game().view;
    send({finger(SDL_FINGERDOWN, 0.5f, 0.5f)});
    h.step();
    // Ten moves of 0.01 carry the finger up by a tenth of 768, about 77 pixels. The check below
    // asks for more than 50, not for the full distance.
    for (int k = 1; k <= 10; ++k) {
        send({finger(SDL_FINGERMOTION, 0.5f, 0.5f - 0.01f * static_cast<float>(k))});
        h.step();
    }
    send({finger(SDL_FINGERUP, 0.5f, 0.4f)});
    h.step();
    EXPECT_GT(h.game().view.y, home.y + 50) << "the view follows a finger that moved";

    // The wheel first zooms out, since a view already at kScreenWidth would leave the pinch
    // nothing to show.
    for (int k = 0; k < 3; ++k) h.wheel(false);
    ASSERT_GT(h.game().view.w, kScreenWidth);
    send({finger(SDL_FINGERDOWN, 0.45f, 0.5f, 1), finger(SDL_FINGERDOWN, 0.55f, 0.5f, 2)});
    h.step();
    // A lone resting finger gives no left press, as it may yet turn into a right click. The second
    // finger settles that, so the press is there without any movement.
    ASSERT_TRUE(h.game().input.held(0, Button::Left)) << "a second finger makes the first one's press";
    // The gap between the fingers doubles, from 0.1 to 0.2 of the width.
    send({finger(SDL_FINGERMOTION, 0.4f, 0.5f, 1), finger(SDL_FINGERMOTION, 0.6f, 0.5f, 2)});
    h.step();
    EXPECT_DOUBLE_EQ(h.game().view.w, kScreenWidth) << "spread fingers zoom in as far as a pinch goes";
    send({finger(SDL_FINGERUP, 0.4f, 0.5f, 1), finger(SDL_FINGERUP, 0.6f, 0.5f, 2)});
    h.step();
    EXPECT_FALSE(h.game().input.held(1, Button::Left));
}

// What the first pointer's buttons did in the steps of one touch, as a bare input fed by the translator saw it.
struct TouchSeen {
    // These are gathered over the whole touch; rightReleasedAt means something only when
    // rightReleased is true.
    bool leftPressed = false, leftReleased = false, rightReleased = false;
    Point rightReleasedAt;
};

// Takes `steps` looks with the finger down and one after the lift. The move comes before look
// number steps / 2, counted from 0, so a touch of one step moves before its first look.
TouchSeen touchSeen(int steps, float moveBy) {
    sdl::EventTranslator t{kScreenWidth, kScreenHeight};
    Input in;
    const auto feed = [&](const SDL_Event& e) {
        std::vector<InputEvent> out;
        t.translate(e, out);
        for (const InputEvent& ev : out) in.queue(ev);
    };
    TouchSeen seen;
    // A press or release shows only in the step it happens in, so each look adds to what was seen
    // before. The position is read in the same step as the release.
    const auto look = [&] {
        in.beginStep();
        seen.leftPressed = seen.leftPressed || in.pressed(0, Button::Left);
        seen.leftReleased = seen.leftReleased || in.released(0, Button::Left);
        if (in.released(0, Button::Right)) {
            seen.rightReleased = true;
            seen.rightReleasedAt = in.gui(0);
        }
    };
    float x = 0.5f;
    feed(finger(SDL_FINGERDOWN, x, 0.5f));
    for (int k = 0; k < steps; ++k) {
        if (k == steps / 2) {
            x += moveBy / static_cast<float>(kScreenWidth);
            feed(finger(SDL_FINGERMOTION, x, 0.5f));
        }
        look();
    }
    feed(finger(SDL_FINGERUP, x, 0.5f));
    look();
    return seen;
}

TEST(EventTranslator, AFingerThatRestsIsARightClickATapALeftOneAndAMovingFingerADrag) {
    const int hold = Input::kTouchHoldSteps;
    // `left` stands for both the press and the release. The last two rows last equally long, so
    // only the distance tells them apart: exactly kTouchSlop is still a hold, 2 more makes it a
    // drag.
    const struct {
        const char* name;
        int steps;
        float moveBy;  // screen units, halfway through the touch
        bool left, right;
    } cases[] = {
        {"a tap", 1, 0, true, false},
        {"a touch one step short of a hold", hold - 1, 0, true, false},
        {"a hold", hold, 0, false, true},
        {"a long hold", 5 * hold, 0, false, true},
        {"a hold with a tremble inside the slop", hold, static_cast<float>(Input::kTouchSlop), false, true},
        {"a finger that moves past the slop", hold, static_cast<float>(Input::kTouchSlop) + 2, true, false},
    };
    for (const auto& c : cases) {
        const TouchSeen seen = touchSeen(c.steps, c.moveBy);
        EXPECT_EQ(seen.leftPressed, c.left) << c.name;
        EXPECT_EQ(seen.leftReleased, c.left) << c.name;
        EXPECT_EQ(seen.rightReleased, c.right) << c.name;
        if (c.right) {
            // 0.5 of 1024 is 512, plus the distance moved; the tolerance covers the rounding of
            // float fractions.
            EXPECT_NEAR(seen.rightReleasedAt.x, 512 + c.moveBy, 1e-3) << c.name << ": where the finger was lifted";
            EXPECT_NEAR(seen.rightReleasedAt.y, 384, 1e-3) << c.name;
        }
    }
}

// Button and finger events yield a move as well, so this shows where a press lands too.
std::vector<Point> movesOf(sdl::EventTranslator& t, const SDL_Event& e) {
    std::vector<InputEvent> out;
    t.translate(e, out);
    std::vector<Point> moves;
    for (const InputEvent& in : out)
        if (in.kind == InputEvent::Kind::Move) moves.push_back(in.raw);
    return moves;
}

// 1152 x 720 shows the game in 960 x 720 from x 96; after a resize to 800 x 1000, in 800 x 600 from y 200.
// Esc pressed in the window reaches the game: with nothing open it switches the road tool off.
TEST_F(WindowEventsTest, EscFromTheWindowSwitchesTheToolOff) {
    ordinaryClick(kRoadButton.centre);  // the window is the screen's size
    ASSERT_EQ(h.g().roadbuild, 1);
    send({keyDown(SDLK_ESCAPE)});
    h.step();
    EXPECT_EQ(h.g().roadbuild, 0);
}

// The scale is the smaller of 1152 / 1024 and 720 / 768, 0.9375, which leaves (1152 - 960) / 2 =
// 96 on each side. Points are held to x 96 to 1056 and y 0 to 720, with the far edges included.
TEST(EventTranslator, PointersOnTheBarsActAtTheGamesEdge) {
    sdl::EventTranslator t(1152, 720);
    const struct {
        SDL_Event event;
        Point expected;
    } wide[] = {
        {mouseMotion(10, 300), {96, 300}},
        {mouseMotion(1150, 719), {1056, 719}},
        {mouseMotion(500, 300), {500, 300}},
        {mouseMotion(-40, 900), {96, 720}},  // outside the window while a drag holds the mouse
        {mouseButton(SDL_MOUSEBUTTONDOWN, 1100, 5), {1056, 5}},
        {finger(SDL_FINGERDOWN, 0.01f, 0.5f), {96, 360}},
    };
    for (const auto& c : wide) {
        const std::vector<Point> moves = movesOf(t, c.event);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_NEAR(moves[0].x, c.expected.x, 1e-3);
        EXPECT_NEAR(moves[0].y, c.expected.y, 1e-3);
    }
    std::vector<InputEvent> out;
    // The resize is passed on to the game and also changes the translator's own mapping, so the
    // next move is already placed by the new bars: y 100 lies above the game and becomes 200.
    t.translate(resized(800, 1000), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, InputEvent::Kind::Resize);
    const std::vector<Point> tall = movesOf(t, mouseMotion(400, 100));
    ASSERT_EQ(tall.size(), 1u);
    EXPECT_DOUBLE_EQ(tall[0].x, 400);
    EXPECT_DOUBLE_EQ(tall[0].y, 200);
}

}  // namespace
}  // namespace qv
