/*
 * Turns the argument list into options, or into an exit code once the usage or an error has been
 * printed. One pass reads the options, each taking its value from the following argument, and the
 * first mistake ends it. Rules that involve two options are checked only after the pass, so their
 * order on the line does not matter. When an option is repeated, the last value stands.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <string_view>

namespace qv {

namespace {

constexpr std::string_view kUsage =
    "usage: quintavel [--seed N] [--save-dir DIR] [--autosave-steps N] [--window WxH] [--record FILE]\n"
    "                 [--quit-after STEPS] [--shot-at-quit FILE]\n"
    "       quintavel --headless [--seed N] [--save-dir DIR] [--autosave-steps N] [--window WxH] --script FILE\n"
    "       quintavel --export-art DIR\n"
    "       quintavel --help\n";

constexpr int kBadCommandLine = 2;

// Accepts the text only if the number fills it: "12" passes, while "12a", an empty text and a
// value too large for T fail. An unsigned T also refuses "-1".
template <class T>
bool parseInteger(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool isHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

}  // namespace

CommandLine parseCommandLine(int argc, char** argv) {
    // Asking for the usage wins over anything else on the line, even a mistake before it.
    if (argc > 1 && std::any_of(argv + 1, argv + argc, [](const char* arg) { return isHelp(arg); })) {
        std::cout << kUsage;
        // No options and exit code 0, which main returns at once.
        return {};
    }
    Options o;
    auto fail = [](std::string_view why) -> CommandLine {
        std::cerr << "quintavel: " << why << "\n" << kUsage;
        return {std::nullopt, kBadCommandLine};
    };
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        // Steps k onto the value, so the loop does not read it again as an option. Whatever comes
        // next is taken, even another option: "--seed --headless" fails as a bad number.
        auto value = [&]() -> std::optional<std::string_view> {
            if (k + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++k]);
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--seed") {
            const auto v = value();
            std::uint64_t seed = 0;
            if (!v || !parseInteger(*v, seed)) return fail("--seed needs a whole number");
            o.seed = seed;
        } else if (arg == "--window") {
            const auto v = value();
            const auto x = v ? v->find('x') : std::string_view::npos;
            Size size;
            // The missing x must be ruled out first, as it also covers a missing value, which the
            // later tests dereference. For "1280x800" x is 4, giving "1280" and "800";
            // "1280x800x2" fails on the leftover "x2".
            if (x == std::string_view::npos || !parseInteger(v->substr(0, x), size.w) ||
                !parseInteger(v->substr(x + 1), size.h) || size.w < 320 || size.h < 240 || size.w > 16384 ||
                size.h > 16384)
                return fail("--window needs a size such as 1280x800 (from 320x240 to 16384x16384)");
            o.window = size;
        } else if (arg == "--quit-after" || arg == "--autosave-steps") {
            const auto v = value();
            int steps = 0;
            if (!v || !parseInteger(*v, steps) || steps < 1)
                return fail(std::string(arg) + " needs a whole number of steps, 1 or more");
            if (arg == "--quit-after") o.quitAfterSteps = steps;
            if (arg == "--autosave-steps") o.autosaveSteps = steps;
        } else if (arg == "--save-dir" || arg == "--script" || arg == "--record" || arg == "--export-art" ||
                   arg == "--shot-at-quit") {
            const auto v = value();
            if (!v || v->empty()) return fail(std::string(arg) + " needs a path");
            const std::filesystem::path path(*v);
            if (arg == "--save-dir") o.saveDir = path;
            if (arg == "--script") o.script = path;
            if (arg == "--record") o.record = path;
            if (arg == "--export-art") o.exportArt = path;
            if (arg == "--shot-at-quit") o.shotAtQuit = path;
        } else {
            return fail("unknown option " + std::string(arg));
        }
    }
    if (o.headless && !o.script) return fail("--headless needs --script FILE");
    if (o.script && !o.headless) return fail("--script needs --headless: a window takes its input from the player");
    return {o, 0};
}

}  // namespace qv
