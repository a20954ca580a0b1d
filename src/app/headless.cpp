#include "app/headless.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>

#include "app/dump.h"
#include "app/session.h"
#include "platform/safe_write.h"

namespace qv {

namespace {

// How many commands may wait behind a step while the runner looks for a dump or shot after it.
constexpr std::size_t kMaxReadAhead = 64;
// A window delivers a handful of events a step; the game holds every event until the next step, so a script
// may queue only this many before one.
constexpr int kMaxEventsPerStep = 10000;

bool looksAtTheFrame(const ScriptCommand& c) {
    return c.kind == ScriptCommand::Kind::Dump || c.kind == ScriptCommand::Kind::Shot;
}

// Input only queues events, and a step of none runs nothing: neither changes the last frame drawn.
bool leavesTheFrameAlone(const ScriptCommand& c) {
    return isInputCommand(c) || (c.kind == ScriptCommand::Kind::Step && c.count == 0);
}

// A script's commands, read ahead past a step just far enough to know whether anyone looks at its last frame.
class CommandStream {
public:
    explicit CommandStream(ScriptReader& reader) : reader_(reader) {}

    std::optional<ScriptCommand> next() {
        if (ahead_.empty()) return reader_.next();
        ScriptCommand c = std::move(ahead_.front());
        ahead_.pop_front();
        return c;
    }

    // Whether a dump or shot comes before anything that changes the frame the coming step draws.
    bool nextFrameIsLookedAt() {
        for (std::size_t k = 0;; ++k) {
            if (k == ahead_.size()) {
                // Unsure after that many: drawing costs time, never a different game.
                if (ahead_.size() == kMaxReadAhead) return true;
                std::optional<ScriptCommand> c = reader_.next();
                if (!c) return false;
                ahead_.push_back(std::move(*c));
            }
            if (looksAtTheFrame(ahead_[k])) return true;
            if (!leavesTheFrameAlone(ahead_[k])) return false;
        }
    }

private:
    ScriptReader& reader_;
    std::deque<ScriptCommand> ahead_;
};

GameOptions gameOptionsFor(const Options& options) {
    GameOptions game{.seed = options.seed, .saveDir = options.saveDir};
    if (options.autosaveSteps) game.autosaveSteps = *options.autosaveSteps;
    if (options.window) {
        game.windowWidth = options.window->w;
        game.windowHeight = options.window->h;
    }
    return game;
}

// Runs one command; false when its file could not be written (the writer has said why).
bool run(Session& session, const ScriptCommand& c, CommandStream& script) {
    const Game& game = session.game();
    switch (c.kind) {
        case ScriptCommand::Kind::Dump: return writeFileSafely(c.file, dumpText(game) + '\n');
        case ScriptCommand::Kind::Shot: return session.writeFrame(c.file);
        case ScriptCommand::Kind::Step:
            if (c.count > 0)
                session.step(c.count, script.nextFrameIsLookedAt() ? Session::Frames::LastOnly : Session::Frames::None);
            return true;
        default: session.apply(c); return true;
    }
}

}  // namespace

int runHeadless(const Options& options) {
    const std::filesystem::path& file = *options.script;
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        std::cerr << "quintavel: the script " << file.string() << " is a folder\n";
        return 2;
    }
    std::ifstream in(file);
    if (!in) {
        std::cerr << "quintavel: cannot read the script " << file.string() << ": " << std::strerror(errno) << "\n";
        return 2;
    }
    const auto at = [&](int line) { return file.string() + ":" + std::to_string(line) + ": "; };
    ScriptReader reader(in);
    CommandStream script(reader);
    Session session(gameOptionsFor(options));
    int eventsQueued = 0;
    while (const std::optional<ScriptCommand> c = script.next()) {
        if (session.game().ended()) {
            std::cerr << at(c->line) << "the game ended at step " << session.game().steps()
                      << "; the remaining commands are skipped\n";
            return 0;
        }
        if (c->kind == ScriptCommand::Kind::Step && c->count > 0) eventsQueued = 0;
        if (isInputCommand(*c) && ++eventsQueued > kMaxEventsPerStep) {
            std::cerr << at(c->line) << "more than " << kMaxEventsPerStep << " input commands before one step\n";
            return 2;
        }
        if (const std::string why = Session::refusal(*c); !why.empty()) {
            std::cerr << at(c->line) << why << "\n";
            return 2;
        }
        if (!run(session, *c, script)) {
            std::cerr << at(c->line) << formatCommand(*c) << " failed; the script stops here\n";
            return 1;
        }
    }
    if (const std::optional<ScriptError>& e = reader.error()) {
        std::cerr << at(e->line) << e->message << "\n";
        return 2;
    }
    return 0;
}

}  // namespace qv
