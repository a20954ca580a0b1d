/*
 * Turns window events into script lines, grouped by the step that will see them. event() only
 * collects, keeping the latest position of each pointer and a list of everything else; step()
 * writes what was collected and counts the step, and finish() writes the count still open. An
 * event must therefore be passed in before the step it belongs to.
 */
#include "app/input_recorder.h"

namespace qv {

InputRecorder::InputRecorder(std::ostream& out, double windowW, double windowH) : out_(out) {
    // Pointer lines are in screen units; a replay maps them back through its own window.
    out_ << "# quintavel input recorded in a " << windowW << " x " << windowH << " window: replay it with\n"
         << "# quintavel --headless --window " << windowW << 'x' << windowH << " --seed N --script FILE\n";
}

void InputRecorder::event(const InputEvent& e, double windowW, double windowH) {
    using K = InputEvent::Kind;
    ScriptCommand c;
    c.pointer = e.pointer;
    c.button = e.button;
    c.finger = e.finger;
    switch (e.kind) {
        case K::Move:
            // The pointer number indexes moved_, and a window without area gives no mapping to
            // screen units, so such a move is dropped.
            if (e.pointer >= 0 && e.pointer < Input::kPointers && windowW > 0 && windowH > 0)
                moved_[e.pointer] = windowToScreen(gameAreaOf(windowW, windowH), e.raw);
            return;
        case K::Press: c.kind = ScriptCommand::Kind::Press; break;
        case K::Release: c.kind = ScriptCommand::Kind::Release; break;
        case K::Wheel:
            c.kind = ScriptCommand::Kind::Wheel;
            c.count = e.amount;
            break;
        case K::KeyDown:
        case K::KeyUp:
            c.kind = e.kind == K::KeyDown ? ScriptCommand::Kind::Key : ScriptCommand::Kind::KeyUp;
            c.count = e.amount;
            break;
        case K::Resize: return;  // scripts have no window of their own to resize
    }
    pending_.push_back(c);
}

void InputRecorder::step() {
    const bool anyMove = moved_[0] || moved_[1];
    if (anyMove || !pending_.empty()) {
        // Steps are written late, as one line, once new input arrives. With three quiet steps and
        // then a press before the fourth, this writes "step 3", the press follows, and the count
        // restarts at 1 for the fourth.
        if (quietSteps_ > 0) out_ << "step " << quietSteps_ << '\n';
        quietSteps_ = 0;
        for (int p = 0; p < Input::kPointers; ++p) {
            if (!moved_[p]) continue;
            ScriptCommand c;
            c.kind = ScriptCommand::Kind::PointerScreen;
            c.pointer = p;
            c.x = moved_[p]->x;
            c.y = moved_[p]->y;
            out_ << formatCommand(c) << '\n';
            moved_[p].reset();
        }
        for (const ScriptCommand& c : pending_) out_ << formatCommand(c) << '\n';
        pending_.clear();
    }
    // Counted after its input is written, because a script's input has to stand before the step
    // that consumes it.
    ++quietSteps_;
}

void InputRecorder::finish() {
    if (quietSteps_ > 0) out_ << "step " << quietSteps_ << '\n';
    quietSteps_ = 0;
    out_.flush();
}

}  // namespace qv
