// Recording the player's input as a script a headless run can replay.
#include "app/input_recorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "support/harness.h"

namespace qv {
namespace {

// Feeds a recorder a hand-made run of events and steps, then compares the script it writes
// character for character. The small builders fill in the fields their kind of event needs and
// leave the rest at their defaults. Order matters: an event belongs to the next step, and finish
// comes last, before the text is read.
InputEvent event(InputEvent::Kind kind, int amount = 0) {
    InputEvent e;
    e.kind = kind;
    e.amount = amount;
    return e;
}
InputEvent move(int pointer, double x, double y) {
    InputEvent e = event(InputEvent::Kind::Move);
    e.pointer = pointer;
    e.raw = {x, y};
    return e;
}
InputEvent button(InputEvent::Kind kind, int pointer, Button b) {
    InputEvent e = event(kind);
    e.pointer = pointer;
    e.button = b;
    return e;
}
InputEvent resize(double w, double h) {
    InputEvent e = event(InputEvent::Kind::Resize);
    e.w = w;
    e.h = h;
    return e;
}

TEST(InputRecorder, WritesQuietRunsAsStepsAndOnlyTheLastPointerPositionOfAStep) {
    std::ostringstream out;
    InputRecorder rec(out, 1280, 800);
    rec.step();
    rec.step();
    rec.event(move(0, 100, 100), 1280, 800);
    rec.event(move(0, 640, 400), 1280, 800);  // the step sees only where the pointer ended
    rec.event(button(InputEvent::Kind::Press, 0, Button::Left), 1280, 800);
    rec.step();
    rec.event(button(InputEvent::Kind::Release, 0, Button::Right), 1280, 800);
    rec.event(event(InputEvent::Kind::Wheel, -1), 1280, 800);
    rec.event(event(InputEvent::Kind::KeyDown, 65), 1280, 800);
    // The resize adds no line to the script.
    rec.event(resize(640, 400), 640, 400);
    rec.event(move(1, 320, 100), 640, 400);  // measured in the new window
    rec.step();
    rec.step();
    rec.event(event(InputEvent::Kind::KeyUp, 65), 640, 400);
    rec.step();
    // Writes out the last quiet run, the closing "step 1".
    rec.finish();

    // In 1280 x 800 the centred 4:3 area is 1066.67 wide and starts at x 106.67, so 640, 400
    // becomes 512, 384 on the 1024 x 768 screen. Pointer 1 moved last in its step but is written
    // before the release, wheel and key.
    const std::string expected =
        "# quintavel input recorded in a 1280 x 800 window: replay it with\n"
        "# quintavel --headless --window 1280x800 --seed N --script FILE\n"
        "step 2\n"
        "pointer 0 screen 512 384\n"
        "press 0 left\n"
        "step 1\n"
        "pointer 1 screen 512 192\n"
        "release 0 right\n"
        "wheel down\n"
        "key 65\n"
        "step 2\n"
        "keyup 65\n"
        "step 1\n";
    EXPECT_EQ(out.str(), expected);
    const ParsedScript parsed = parseScript(out.str());
    EXPECT_TRUE(parsed.errors.empty());
}

// A touch is told apart from the mouse only by the input layer, so a replay needs the fingers as fingers.
TEST(InputRecorder, WritesAFingerAsAFinger) {
    std::ostringstream out;
    InputRecorder rec(out, 1024, 768);
    InputEvent down = button(InputEvent::Kind::Press, 0, Button::Left);
    down.finger = true;
    rec.event(down, 1024, 768);
    rec.step();
    InputEvent up = button(InputEvent::Kind::Release, 0, Button::Left);
    up.finger = true;
    rec.event(up, 1024, 768);
    rec.step();
    rec.finish();
    const ParsedScript parsed = parseScript(out.str());
    ASSERT_TRUE(parsed.errors.empty());
    std::vector<std::string> lines;
    for (const ScriptCommand& c : parsed.commands)
        if (c.kind != ScriptCommand::Kind::Step) lines.push_back(formatCommand(c));
    EXPECT_EQ(lines, (std::vector<std::string>{"press 0 finger", "release 0 finger"}));
    EXPECT_TRUE(parsed.commands[0].finger);
}

// The recording's pointer lines do not say a finger made them, yet a finger that moves a little while it is down
// (as one does when it rests) must stay a finger in the replay, as in play: the input layer shows no tooltip to
// a finger, so a replay with a mouse there would draw frames that play never drew.
TEST(InputRecorder, ARecordedTouchReplaysAsAFingerFromItsPressToItsLift) {
    const auto finger = [](InputEvent e) {
        e.finger = true;
        return e;
    };
    const std::vector<std::vector<InputEvent>> frames{
        {finger(move(0, 500, 400)), finger(button(InputEvent::Kind::Press, 0, Button::Left))},
        {finger(move(0, 503, 401))},
        {},
        {finger(move(0, 502, 402)), finger(button(InputEvent::Kind::Release, 0, Button::Left))},
        {},
        {move(0, 600, 400)},  // then the mouse
        {},
    };
    test::Harness live;
    std::ostringstream out;
    InputRecorder rec(out, 1024, 768);
    std::vector<bool> touchingLive;
    for (const std::vector<InputEvent>& frame : frames) {
        for (const InputEvent& e : frame) {
            rec.event(e, 1024, 768);
            live.game().input.queue(e);
        }
        rec.step();
        live.step();
        touchingLive.push_back(live.game().input.touching());
    }
    rec.finish();
    ASSERT_EQ(touchingLive, (std::vector<bool>{true, true, true, true, true, false, false}));

    const ParsedScript script = parseScript(out.str());
    ASSERT_TRUE(script.errors.empty());
    test::Harness replay;
    std::vector<bool> touchingReplayed;
    for (ScriptCommand c : script.commands) {
        if (c.kind != ScriptCommand::Kind::Step) {
            ASSERT_TRUE(replay.session().apply(c)) << formatCommand(c);
            continue;
        }
        for (int k = 0; k < c.count; ++k) {
            replay.step();
            touchingReplayed.push_back(replay.game().input.touching());
        }
    }
    EXPECT_EQ(touchingReplayed, touchingLive) << out.str();
}

}  // namespace
}  // namespace qv
