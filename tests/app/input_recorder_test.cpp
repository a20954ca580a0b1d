// Recording the player's input as a script a headless run can replay.
#include "app/input_recorder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qv {
namespace {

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
    rec.event(resize(640, 400), 640, 400);
    rec.event(move(1, 320, 100), 640, 400);  // measured in the new window
    rec.step();
    rec.step();
    rec.event(event(InputEvent::Kind::KeyUp, 65), 640, 400);
    rec.step();
    rec.finish();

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

}  // namespace
}  // namespace qv
