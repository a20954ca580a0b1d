// The headless script language: one command a line, `#` starts a comment.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"

namespace qv {

struct ScriptCommand {
    enum class Kind { Step, PointerScreen, PointerWorld, Press, Release, Wheel, Key, KeyUp, Dump, Shot };
    Kind kind = Kind::Step;
    int count = 0;          // Step: steps; Key/KeyUp: key code; Wheel: +1 up, -1 down
    int pointer = 0;        // Pointer*/Press/Release
    Button button = Button::Left;
    double x = 0, y = 0;    // Pointer*
    std::filesystem::path file;  // Dump/Shot
    int line = 0;           // where it came from, for messages
};

struct ScriptError {
    int line;
    std::string message;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::vector<ScriptError> errors;
};

ParsedScript parseScript(const std::string& text);

// The line that writes a command back out (used by input recording).
std::string formatCommand(const ScriptCommand& c);

}  // namespace qv
