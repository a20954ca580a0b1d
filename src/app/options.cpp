/*
 * Reads the arguments in three passes: a search for the help and version options, a loop that
 * fills an Options one argument at a time, and checks on how the options combine. A mistake leaves
 * through the fail lambda, which prints the reason and returns no options, so the caller has only
 * an exit code to pass on. The default save folder is looked up last, and only when it is needed.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <string_view>

#include "app/save_folder.h"

namespace qv {

namespace {

#ifndef QV_VERSION
#error "the build gives the program its version (QV_VERSION)"
#endif

// Kept apart from the details because a bad command line prints this part alone, while the help
// prints both.
constexpr std::string_view kSynopsis =
    "Usage: quintavel [OPTION]...\n"
    "  or:  quintavel --headless [OPTION]... --script FILE\n"
    "  or:  quintavel --export-art DIR\n";

constexpr std::string_view kDetails =
    "\n"
    "Run a bus company on an isometric map: lay roads, place stations, buy buses, give them routes and earn\n"
    "fares, while roads crack, traffic lights cycle and day turns to night.\n"
    "\n"
    "Options:\n"
    "  --seed N             a fixed random seed, so a new game is the same every time\n"
    "  --save-dir DIR       where the saved game lives (default: see Saves below)\n"
    "  --autosave-steps N   frames between two autosaves (default: 600, ten seconds, paused or not)\n"
    "  --window WxH         the window size in pixels (default: the largest 4:3 size that fits the display)\n"
    "  --record FILE        in a window: writes the player's input as a script for a --headless run\n"
    "  --quit-after STEPS   in a window: closes it by itself after that many steps\n"
    "  --shot-at-quit FILE  in a window: writes its last frame as a PNG when the game ends\n"
    "  --export-art DIR     writes every image of the game as a PNG sheet and stops\n"
    "  --headless           plays a script with no window and no audio\n"
    "  --script FILE        the script a --headless run plays\n"
    "  -h, --help           prints this usage and stops\n"
    "  --version            prints the version and stops\n"
    "\n"
    "Saves:\n"
    "  An installed game keeps its saved game in $XDG_DATA_HOME/quintavel, else in ~/.local/share/quintavel;\n"
    "  a game run from the folder it was built in keeps it in the working folder.\n";

// Joined by the compiler from adjacent literals, so QV_VERSION has to be defined as a quoted
// string.
constexpr std::string_view kVersion = "quintavel " QV_VERSION "\n";

constexpr int kBadCommandLine = 2;

// Succeeds only when the number uses up the whole text: "12x" is refused, and so are an empty text
// and a value out of range for T. With an unsigned T, as for the seed, "-1" is refused too.
template <class T>
bool parseInteger(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool isHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }
bool isVersion(std::string_view arg) { return arg == "--version"; }

}  // namespace

CommandLine parseCommandLine(int argc, char** argv) {
    // Asking for the usage wins over anything else on the line, even a mistake before it.
    const auto anywhere = [&](bool (*is)(std::string_view)) {
        // Starts after the program name, and the min keeps the range valid when argc is 0. Values
        // are searched as well as options, so "--script --help" prints the usage.
        return std::any_of(argv + std::min(argc, 1), argv + argc, [&](const char* arg) { return is(arg); });
    };
    if (anywhere(isHelp)) {
        std::cout << kSynopsis << kDetails;
        // An empty CommandLine carries no options and exit code 0, which makes main stop with
        // success.
        return {};
    }
    if (anywhere(isVersion)) {
        std::cout << kVersion;
        return {};
    }
    Options o;
    // Needed because saveDir starts as "." and so cannot show by itself whether a folder was
    // named.
    bool saveDirChosen = false;
    auto fail = [](std::string_view why) -> CommandLine {
        std::cerr << "quintavel: " << why << "\n" << kSynopsis << "Options and where saves go: quintavel --help\n";
        return {std::nullopt, kBadCommandLine};
    };
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        // Takes the next argument by moving k past it, so the loop does not read it as an option;
        // call it just once per option. Whatever follows is taken, even a text starting with
        // dashes: "--save-dir --headless" names a folder called "--headless".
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
            // A missing value and a value without an x both end up as npos, and testing that first
            // keeps v from being read when it is empty. For "1280x800" x is 4, giving "1280" and
            // "800"; "1280x800x2" fails because "800x2" is not a whole number.
            const auto x = v ? v->find('x') : std::string_view::npos;
            Size size;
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
            // An option given twice overwrites its earlier value, so the last one counts.
            if (arg == "--quit-after") o.quitAfterSteps = steps;
            if (arg == "--autosave-steps") o.autosaveSteps = steps;
        } else if (arg == "--save-dir" || arg == "--script" || arg == "--record" || arg == "--export-art" ||
                   arg == "--shot-at-quit") {
            const auto v = value();
            // An empty argument, such as an unset shell variable in quotes, is refused here
            // instead of becoming an empty path.
            if (!v || v->empty()) return fail(std::string(arg) + " needs a path");
            const std::filesystem::path path(*v);
            if (arg == "--save-dir") {
                o.saveDir = path;
                saveDirChosen = true;
            }
            if (arg == "--script") o.script = path;
            if (arg == "--record") o.record = path;
            if (arg == "--export-art") o.exportArt = path;
            if (arg == "--shot-at-quit") o.shotAtQuit = path;
        } else {
            return fail("unknown option " + std::string(arg));
        }
    }
    // Checked after the loop, so --script may stand before or after --headless.
    if (o.headless && !o.script) return fail("--headless needs --script FILE");
    if (o.script && !o.headless) return fail("--script needs --headless: a window takes its input from the player");
    // Exporting the art uses no save folder, so it works even where no home folder can be found.
    if (!saveDirChosen && !o.exportArt) {
        const std::optional<std::filesystem::path> folder = defaultSaveFolder();
        if (!folder)
            return fail("no home folder to keep the saved game in (HOME is not set): name one with --save-dir");
        o.saveDir = *folder;
    }
    return {o, 0};
}

}  // namespace qv
