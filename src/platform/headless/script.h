// The headless script language: one command a line, `#` starts a comment, read as a stream.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"

namespace qv {

struct ScriptCommand {
    enum class Kind {
        Step, PointerScreen, PointerWorld, Press, Release, Wheel, Key, KeyUp, Dump, Shot, Create, Destroy
    };
    Kind kind = Kind::Step;
    int count = 0;          // Step: steps; Key/KeyUp: key code; Wheel: +1 up, -1 down
    int pointer = 0;        // Pointer*/Press/Release
    Button button = Button::Left;
    bool finger = false;    // Press/Release: a finger on a touch screen (`press P finger`)
    double x = 0, y = 0;    // Pointer*
    std::filesystem::path file;  // Dump/Shot
    std::string className;       // Create/Destroy: which class; the game says whether it knows it
    int line = 0;           // where it came from, for messages
};

// True for the commands that only queue an input event for the next step.
bool isInputCommand(const ScriptCommand& c);

struct ScriptError {
    int line;
    std::string message;
};

// The longest line a script may hold. A longer one is an error, so input with no newline costs no memory.
inline constexpr std::size_t kMaxScriptLineLength = 4096;
// How far from the origin a script may point, in screen or world units: far beyond the board at any zoom, yet
// small enough that nothing the view computes from a pointer can overflow.
inline constexpr double kMaxScriptCoordinate = 1'000'000;

// Reads a script one line at a time, holding one line at most, and stops at the first bad line.
class ScriptReader {
public:
    explicit ScriptReader(std::istream& in);

    // The next command; nothing at the end of the script or at its first bad line, which error() then names.
    std::optional<ScriptCommand> next();
    const std::optional<ScriptError>& error() const { return error_; }

private:
    std::istream& in_;
    std::array<char, kMaxScriptLineLength + 1> line_{};  // the line being read and its terminating zero
    int number_ = 0;
    std::optional<ScriptError> error_;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;  // every command before the first bad line
    std::vector<ScriptError> errors;      // empty, or the first bad line: reading stops there
};

// A whole script held in memory, read as ScriptReader reads a file.
ParsedScript parseScript(const std::string& text);

// The line that writes a command back out (used by input recording).
std::string formatCommand(const ScriptCommand& c);

}  // namespace qv
