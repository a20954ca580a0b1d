// Writes the player's input as a headless script (`step N`, `pointer`, `press`, `key` ...), so a game played
// in the window can be replayed with the same seed and no display.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/headless/script.h"
#include "platform/input.h"

namespace qv {

class InputRecorder {
public:
    InputRecorder(std::ostream& out, double windowW, double windowH);

    // An event about to be queued for the next step; window sizes are those its positions are measured in.
    void event(const InputEvent& e, double windowW, double windowH);
    // One step ran, seeing every event recorded since the last one.
    void step();
    // Writes the steps still counted; call once at the end.
    void finish();

private:
    std::ostream& out_;
    int quietSteps_ = 0;
    // Only where a pointer ends up before a step matters, so moves collapse into one line per pointer.
    std::array<std::optional<Point>, Input::kPointers> moved_{};
    std::vector<ScriptCommand> pending_;
};

}  // namespace qv
