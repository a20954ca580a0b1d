/*
 * Drives a game session by turning test calls into ScriptCommand values, the same commands a
 * parsed script yields. Button, finger, wheel and key helpers send a command and then call step(),
 * while pointer moves only send. Clicks on cells and screen points are built from these: the
 * pointer is placed first, then pressed and released. Each harness saves into a temporary folder
 * of its own.
 */
#include "support/harness.h"

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace qv::test {

namespace {
std::filesystem::path makeTempDir() {
    // The process id separates test programs running at once, the counter the folders within one:
    // process 41 gets names ending in 41-0, then 41-1.
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path() /
                      ("quintavel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so an earlier run that was killed may have left a folder of this
    // name.
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    return base;
}

ScriptCommand command(ScriptCommand::Kind kind, int pointer = 0, Button b = Button::Left) {
    ScriptCommand c;
    c.kind = kind;
    c.pointer = pointer;
    c.button = b;
    return c;
}
}  // namespace

TempDir::TempDir() : path_(makeTempDir()) {}
TempDir::~TempDir() {
    // The overload taking an error code doesn't throw on a failed removal, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

static GameOptions optionsFor(std::uint64_t seed, const std::filesystem::path& dir) {
    return {.seed = seed, .saveDir = dir};
}

// The session's options read dir_, so dir_ must be declared before session_ in the class.
Harness::Harness(std::uint64_t seed) : session_(optionsFor(seed, dir_.path())) {}
Harness::Harness(std::uint64_t seed, Audio& audio) : session_(optionsFor(seed, dir_.path()), &audio) {}

static const std::filesystem::path& writeFiles(const TempDir& dir,
                                              const std::vector<std::pair<std::string, std::string>>& files) {
    // Each temporary stream closes at the end of its statement, so the files are written out
    // before the session is constructed.
    for (const auto& [name, content] : files) std::ofstream(dir.path() / name) << content;
    return dir.path();
}

Harness::Harness(std::uint64_t seed, const std::vector<std::pair<std::string, std::string>>& saveFiles)
    : session_(optionsFor(seed, writeFiles(dir_, saveFiles))) {}

void Harness::pointerAtScreen(Point p, int pointer) {
    auto c = command(ScriptCommand::Kind::PointerScreen, pointer);
    c.x = p.x;
    c.y = p.y;
    send(c);
}

void Harness::pointerAtWorld(Point p, int pointer) {
    auto c = command(ScriptCommand::Kind::PointerWorld, pointer);
    c.x = p.x;
    c.y = p.y;
    send(c);
}

void Harness::press(Button b, int pointer) {
    send(command(ScriptCommand::Kind::Press, pointer, b));
    step();
}

void Harness::release(Button b, int pointer) {
    send(command(ScriptCommand::Kind::Release, pointer, b));
    step();
}

void Harness::fingerDown(int pointer) {
    auto c = command(ScriptCommand::Kind::Press, pointer);
    c.finger = true;
    send(c);
    step();
}

void Harness::fingerUp(int pointer) {
    auto c = command(ScriptCommand::Kind::Release, pointer);
    c.finger = true;
    send(c);
    step();
}

// Press and release each step, so the button is held across a step instead of going down and up
// within one.
void Harness::leftClick(int pointer) {
    press(Button::Left, pointer);
    release(Button::Left, pointer);
}

void Harness::rightClick(int pointer) {
    press(Button::Right, pointer);
    release(Button::Right, pointer);
}

void Harness::wheel(bool up) {
    auto c = command(ScriptCommand::Kind::Wheel);
    c.count = up ? 1 : -1;
    send(c);
    step();
}

void Harness::key(int code) {
    auto c = command(ScriptCommand::Kind::Key);
    c.count = code;
    send(c);
    step();
}

void Harness::keyUp(int code) {
    auto c = command(ScriptCommand::Kind::KeyUp);
    c.count = code;
    send(c);
    step();
}

void Harness::leftClickCell(Cell c) {
    pointerAtWorld(cellCentre(c));
    leftClick();
}

void Harness::rightClickCell(Cell c) {
    pointerAtWorld(cellCentre(c));
    rightClick();
}

void Harness::leftClickScreen(Point p) {
    pointerAtScreen(p);
    leftClick();
}

void Harness::centreViewOn(Cell c) {
    // The view's x and y are its top left corner, hence half a screen back from the centre.
    const Point p = cellCentre(c);
    game().view.x = p.x - kScreenWidth / 2;
    game().view.y = p.y - kScreenHeight / 2;
}

void Harness::leftClickCellInView(Cell c) {
    const Point p = cellCentre(c);
    View& v = game().view;
    // A copy, since v refers to the live view; only x and y are put back, so other changes the
    // click makes to the view stay.
    const View before = v;
    v.x = p.x - v.w / 2;
    v.y = p.y - v.h / 2;
    leftClickCell(c);
    v.x = before.x;
    v.y = before.y;
}

void Harness::run(const std::string& script) {
    const ParsedScript parsed = parseScript(script);
    // A script with a parse error runs none of its commands, whereas one that fails in apply()
    // leaves the earlier ones done.
    if (!parsed.errors.empty()) throw std::invalid_argument(parsed.errors.front().message);
    for (const ScriptCommand& c : parsed.commands)
        if (!session_.apply(c))
            throw std::invalid_argument("line " + std::to_string(c.line) + ": " + formatCommand(c) + " failed");
}

}  // namespace qv::test
