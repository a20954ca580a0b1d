#include "platform/headless/script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace qv {

namespace {

bool toInt(const std::string& s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}

bool toReal(const std::string& s, double& out) {
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    return static_cast<bool>(in >> out) && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

bool toPointer(const std::string& s, int& out) { return toInt(s, out) && (out == 0 || out == 1); }

bool toButton(const std::string& s, Button& out) {
    if (s == "left") out = Button::Left;
    else if (s == "right") out = Button::Right;
    else return false;
    return true;
}

// Returns an error message, or an empty string when the words form a valid command.
std::string parseWords(const std::vector<std::string>& w, ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    const std::string& verb = w[0];
    const auto n = w.size();
    if (verb == "step") {
        c.kind = K::Step;
        if (n != 2 || !toInt(w[1], c.count) || c.count < 0) return "step needs a number of steps";
    } else if (verb == "pointer") {
        if (n != 5 || !toPointer(w[1], c.pointer) || !toReal(w[3], c.x) || !toReal(w[4], c.y))
            return "pointer needs P screen|world X Y";
        if (w[2] == "screen") c.kind = K::PointerScreen;
        else if (w[2] == "world") c.kind = K::PointerWorld;
        else return "pointer needs screen or world";
    } else if (verb == "press" || verb == "release") {
        c.kind = verb == "press" ? K::Press : K::Release;
        if (n != 3 || !toPointer(w[1], c.pointer) || !toButton(w[2], c.button)) return verb + " needs P left|right";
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
        c.file = w[1];
    } else {
        return "unknown command " + verb;
    }
    return {};
}

}  // namespace

ParsedScript parseScript(const std::string& text) {
    ParsedScript out;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        if (words.empty()) continue;
        ScriptCommand c;
        c.line = number;
        if (std::string error = parseWords(words, c); !error.empty()) {
            out.errors.push_back({number, error});
        } else {
            out.commands.push_back(c);
        }
    }
    return out;
}

std::string formatCommand(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(10);
    const char* button = c.button == Button::Left ? "left" : "right";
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
    }
    return out.str();
}

}  // namespace qv
