// The window's events as the game sees them: quick clicks, pointers on the bars beside the game, resizes.
#include "sdl/event_translator.h"

#include <gtest/gtest.h>

#include <vector>

#include "roads/camera.h"
#include "roads/road_builder.h"
#include "roads/road_fixture.h"

namespace qv {
namespace {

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

SDL_Event resized(int w, int h) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

SDL_Event finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 1;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The window's events reach the game of a harness, as the window's loop hands them over.
class WindowEventsTest : public test::EmptyBoardTest {
protected:
    void send(const std::vector<SDL_Event>& events) {
        std::vector<InputEvent> out;
        for (const SDL_Event& e : events) translator.translate(e, out);
        for (const InputEvent& in : out) h.game().input.queue(in);
    }
    Point windowPointOf(Cell c) { return worldToWindow(h.game().view, h.game().input.area(), cellCentre(c)); }
    // The mouse moves there, then its press and release reach the same step, as a quick click or a tap does.
    void quickClick(Point at) {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        send({mouseMotion(x, y)});
        h.step();
        send({mouseButton(SDL_MOUSEBUTTONDOWN, x, y), mouseButton(SDL_MOUSEBUTTONUP, x, y)});
        h.step();
    }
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

    sdl::EventTranslator translator{kScreenWidth, kScreenHeight};
};

TEST_F(WindowEventsTest, QuickClicksLayRoadAndNeverScrollTheView) {
    const View before = h.game().view;
    quickClick(kRoadButton.centre);
    ASSERT_NE(h.game().room.first<RoadBuilder>(), nullptr) << "a quick click on a button presses it";
    EXPECT_EQ(h.game().room.first<Camera>()->scroll, 0);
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

std::vector<Point> movesOf(sdl::EventTranslator& t, const SDL_Event& e) {
    std::vector<InputEvent> out;
    t.translate(e, out);
    std::vector<Point> moves;
    for (const InputEvent& in : out)
        if (in.kind == InputEvent::Kind::Move) moves.push_back(in.raw);
    return moves;
}

// 1152 x 720 shows the game in 960 x 720 from x 96; after a resize to 800 x 1000, in 800 x 600 from y 200.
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
