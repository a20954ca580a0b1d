/*
 * Turns script text into commands one line at a time, and commands back into text. For each line
 * the reader strips the comment, splits the rest into words and hands them to one parser, which
 * checks the word count and arguments and either fills in a command or returns a message. The
 * first message, overlong line or read failure is stored with its line number and ends reading for
 * good. Parsing a script held in memory runs through the same reader, so both accept the same
 * language.
 */
#include "platform/headless/script.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <sstream>
#include <string_view>

namespace qv {

namespace {

using Words = std::vector<std::string_view>;

// The whole word must be digits with an optional minus: "12x", "3.5" and "+3" fail, as does a
// number too large for an int.
bool toInt(std::string_view s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}

bool toReal(std::string_view s, double& out) {
    // The classic locale keeps the decimal point a dot whatever locale the program runs in; the
    // peek rejects words with something left over, such as "1.5px".
    std::istringstream in{std::string(s)};
    in.imbue(std::locale::classic());
    return static_cast<bool>(in >> out) && in.peek() == std::char_traits<char>::eof();
}

bool toCoordinate(std::string_view s, double& out) {
    return toReal(s, out) && std::isfinite(out) && std::abs(out) <= kMaxScriptCoordinate;
}

bool toPointer(std::string_view s, int& out) { return toInt(s, out) && (out == 0 || out == 1); }

// A finger is the left button of a touch screen.
bool toButton(std::string_view s, Button& out, bool& finger) {
    // A finger sets both the flag and the left button, so formatCommand has to look at the flag
    // first.
    finger = s == "finger";
    if (s == "left" || finger) out = Button::Left;
    else if (s == "right") out = Button::Right;
    else return false;
    return true;
}

// Returns an error message, or an empty string when the words form a valid command.
std::string parseWords(const Words& w, ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    // Needs at least one word; next() skips blank lines before calling this. On an error the
    // command may be half filled, and the caller drops it.
    const std::string verb(w[0]);
    const auto n = w.size();
    if (verb == "step") {
        c.kind = K::Step;
        // The count of words is tested first in each branch, so a missing argument is reported and
        // never read past the end. Zero steps are accepted.
        if (n != 2 || !toInt(w[1], c.count) || c.count < 0) return "step needs a number of steps";
    } else if (verb == "pointer") {
        if (n != 5 || !toPointer(w[1], c.pointer)) return "pointer needs P screen|world X Y";
        if (w[2] == "screen") c.kind = K::PointerScreen;
        else if (w[2] == "world") c.kind = K::PointerWorld;
        else return "pointer needs screen or world";
        if (!toCoordinate(w[3], c.x) || !toCoordinate(w[4], c.y))
            return "pointer needs X and Y as numbers from -1000000 to 1000000";
    } else if (verb == "press" || verb == "release") {
        c.kind = verb == "press" ? K::Press : K::Release;
        if (n != 3 || !toPointer(w[1], c.pointer) || !toButton(w[2], c.button, c.finger))
            return verb + " needs P left|right|finger";
    } else if (verb == "wheel") {
        c.kind = K::Wheel;
        if (n != 2 || (w[1] != "up" && w[1] != "down")) return "wheel needs up or down";
        c.count = w[1] == "up" ? 1 : -1;
    } else if (verb == "key" || verb == "keyup") {
        c.kind = verb == "key" ? K::Key : K::KeyUp;
        if (n != 2 || !toInt(w[1], c.count) || c.count < 0 || c.count > 255) return verb + " needs a key code 0..255";
    } else if (verb == "dump" || verb == "shot") {
        c.kind = verb == "dump" ? K::Dump : K::Shot;
        if (n != 2) return verb + " needs a file";
        // Copied, because the words are views into the reader's line buffer, which the next line
        // overwrites.
        c.file = std::string(w[1]);
    } else if (verb == "create" || verb == "destroy") {
        c.kind = verb == "create" ? K::Create : K::Destroy;
        if (n != 2) return verb + " needs a class name";
        c.className = std::string(w[1]);
    } else {
        return "unknown command " + verb;
    }
    return {};
}

// Counting '\r' as blank lets scripts with Windows line ends read the same.
bool isBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f'; }

// The words of a line up to its comment.
Words wordsOf(std::string_view line) {
    // A '#' cuts the line even inside a word: "dump a#b" leaves "dump" and "a". With no '#', find
    // gives npos and the whole line stays.
    line = line.substr(0, line.find('#'));
    Words words;
    std::size_t k = 0;
    while (k < line.size()) {
        while (k < line.size() && isBlank(line[k])) ++k;
        const std::size_t start = k;
        while (k < line.size() && !isBlank(line[k])) ++k;
        // Blanks at the end of a line leave k equal to start, which must not add an empty word.
        if (k > start) words.push_back(line.substr(start, k - start));
    }
    return words;
}

}  // namespace

bool isInputCommand(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    switch (c.kind) {
        case K::PointerScreen:
        case K::PointerWorld:
        case K::Press:
        case K::Release:
        case K::Wheel:
        case K::Key:
        case K::KeyUp: return true;
        case K::Step:
        case K::Dump:
        case K::Shot:
        case K::Create:
        case K::Destroy: return false;
    }
    return false;
}

// Only a reference is kept, so the stream must outlive the reader.
ScriptReader::ScriptReader(std::istream& in) : in_(in) {}

std::optional<ScriptCommand> ScriptReader::next() {
    while (!error_) {
        in_.getline(line_.data(), static_cast<std::streamsize>(line_.size()));
        const auto read = static_cast<std::size_t>(in_.gcount());
        if (in_.bad()) {
            // number_ counts lines read in full, so the line that failed is the one after it.
            error_ = ScriptError{number_ + 1, "cannot read the script"};
        } else if (in_.fail() && !in_.eof()) {
            // getline stopped with the buffer full and no newline in sight.
            error_ = ScriptError{number_ + 1,
                                 "line longer than " + std::to_string(kMaxScriptLineLength) + " characters"};
        } else if (read == 0 && in_.eof()) {
            // A final newline leads here: the read after it gets nothing, and no extra empty line
            // is counted.
            return std::nullopt;
        } else {
            ++number_;
            // The newline counts as read but is not kept, except on a last line that has none.
            const std::size_t length = in_.eof() ? read : read - 1;
            // With "step 5" and a newline, read is 7 and the length 6; without the newline, read
            // is already 6.
            const Words words = wordsOf(std::string_view(line_.data(), length));
            if (words.empty()) continue;
            ScriptCommand c;
            c.line = number_;
            std::string problem = parseWords(words, c);
            if (problem.empty()) return c;
            error_ = ScriptError{number_, std::move(problem)};
        }
    }
    return std::nullopt;
}

ParsedScript parseScript(const std::string& text) {
    std::istringstream in(text);
    ScriptReader reader(in);
    ParsedScript out;
    while (auto c = reader.next()) out.commands.push_back(std::move(*c));
    // The loop ends the same way at the end of the text and at a bad line; only error() tells them
    // apart.
    if (reader.error()) out.errors.push_back(*reader.error());
    return out;
}

std::string formatCommand(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // Ten digits keep 1234.5678 whole, where the default six would write 1234.57.
    out.precision(10);
    const char* button = c.finger ? "finger" : c.button == Button::Left ? "left" : "right";
    switch (c.kind) {
        case K::Step: out << "step " << c.count; break;
        case K::PointerScreen: out << "pointer " << c.pointer << " screen " << c.x << ' ' << c.y; break;
        case K::PointerWorld: out << "pointer " << c.pointer << " world " << c.x << ' ' << c.y; break;
        case K::Press: out << "press " << c.pointer << ' ' << button; break;
        case K::Release: out << "release " << c.pointer << ' ' << button; break;
        case K::Wheel: out << "wheel " << (c.count > 0 ? "up" : "down"); break;
        case K::Key: out << "key " << c.count; break;
        case K::KeyUp: out << "keyup " << c.count; break;
        case K::Dump: out << "dump " << c.file.string(); break;
        case K::Shot: out << "shot " << c.file.string(); break;
        case K::Create: out << "create " << c.className; break;
        case K::Destroy: out << "destroy " << c.className; break;
    }
    return out.str();
}

}  // namespace qv
