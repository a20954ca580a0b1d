#include "app/headless.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/dump.h"
#include "app/session.h"
#include "sdl/screenshot.h"

namespace qv {

namespace {

bool writeDump(const Game& game, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    out << dumpText(game) << '\n';
    return static_cast<bool>(out);
}

}  // namespace

int runHeadless(const Options& options) {
    std::ifstream in(*options.script);
    if (!in) {
        std::cerr << "quintavel: cannot read script " << options.script->string() << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    const ParsedScript script = parseScript(text.str());
    for (const ScriptError& e : script.errors)
        std::cerr << options.script->string() << ":" << e.line << ": " << e.message << "\n";
    if (!script.errors.empty()) return 2;

    GameOptions game{.seed = options.seed, .saveDir = options.saveDir};
    if (options.window) {
        game.windowWidth = options.window->w;
        game.windowHeight = options.window->h;
    }
    Session session(std::move(game));
    for (const ScriptCommand& c : script.commands) {
        if (session.game().ended()) {
            std::cerr << options.script->string() << ":" << c.line << ": the game ended at step "
                      << session.game().steps() << "; the remaining commands are skipped\n";
            break;
        }
        bool ok = true;
        if (c.kind == ScriptCommand::Kind::Dump) {
            ok = writeDump(session.game(), c.file);
        } else if (c.kind == ScriptCommand::Kind::Shot) {
            const Input& input = session.game().input;
            ok = renderToPng(session.game().draws, session.game().view, static_cast<int>(input.windowWidth()),
                             static_cast<int>(input.windowHeight()), c.file);
        } else {
            session.apply(c);
        }
        if (!ok) {
            std::cerr << options.script->string() << ":" << c.line << ": cannot write " << c.file.string() << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace qv
