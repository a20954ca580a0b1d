// The headless runner end to end: a script against the real program, read back through its dump.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "app/dump.h"
#include "app/options.h"
#include "persistence/save_set.h"
#include "platform/ini.h"
#include "platform/json.h"
#include "support/harness.h"

namespace qv {
namespace {

// The shell splits args, so a caller may add redirections, but its paths must hold no spaces. What
// comes back is the wait status of std::system rather than the exit code: only 0 can be compared
// directly, and runCapturing decodes the rest.
int runProgram(const std::string& args) { return std::system((std::string(QV_BINARY) + " " + args).c_str()); }

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program run to its end, with its exit code and what it printed.
struct Finished {
    int exitCode;
    std::string out, err;
};

// Both streams go to fixed file names inside dir, so a second call with the same folder overwrites
// them. The texts are read into the result here, which leaves an earlier Finished valid.
Finished runCapturing(const std::string& args, const test::TempDir& dir) {
    const auto out = dir.path() / "stdout.txt";
    const auto err = dir.path() / "stderr.txt";
    const int status = runProgram(args + " > " + out.string() + " 2> " + err.string());
    // A run ended by a signal has no exit code and is given as -1, which no expected code in these
    // tests equals.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readText(out), readText(err)};
}

Json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

TEST(Headless, NewGameDumpShowsEveryNewGameValue) {
    test::TempDir dir;
    const auto script = dir.path() / "s.txt";
    const auto dump = dir.path() / "state.json";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // script before the program is started to read it.
    std::ofstream(script) << "step 10\ndump " << dump.string() << "\n";
    ASSERT_EQ(runProgram("--headless --seed 1 --save-dir " + dir.path().string() + " --script " + script.string()), 0);
    const Json s = readJson(dump);

    EXPECT_EQ(s["step"], 10);
    const Json& g = s["globals"];
    const std::pair<const char*, double> expected[] = {
        {"money", 3000000}, {"sound", 1}, {"on", 1},       {"tutorial", 1}, {"helpy", 1}, {"gasoline", 10},
        {"diesel", -1},     {"biofuel", -1}, {"eco", -1}, {"hydro", -1}};
    for (const auto& [name, value] : expected) EXPECT_EQ(g[name].get<double>(), value) << name;
    const char* zero[] = {"days", "daytime", "daysetting", "stationlistnumber", "stationcounter",
                          "savedinstances", "passangers", "roadbuild", "demolish", "repair", "newstation",
                          "newlamp", "settings", "newgame", "clicked", "stationclicked", "selected", "editable",
                          "stopcount", "xxx", "yyy", "empty1", "empty2", "empty3", "empty4", "empty5", "empty6",
                          "scrolling", "tiletoadd", "info", "achi1", "achi2", "achi3", "achi4", "achi5", "achi6",
                          "achi7", "achi8", "achi9", "achi10", "showing", "debugger1", "debugger2"};
    for (const char* name : zero) {
        // Checked before the lookup, so a global that is gone from the dump stops the test with
        // its name instead of being read as a value.
        ASSERT_TRUE(g.contains(name)) << name;
        EXPECT_EQ(g[name].get<double>(), 0) << name;
    }

    EXPECT_EQ(s["view"]["x"], 2924);
    EXPECT_EQ(s["view"]["y"], 1561);
    // The sizes are asserted first because the loop below indexes 48 columns of 49 cells in the
    // grids. The cell checks assert too, so a wrong grid stops at its first bad cell rather than
    // reporting thousands.
    ASSERT_EQ(s["dshouse"].size(), 48u);
    ASSERT_EQ(s["dshouse"][0].size(), 49u);
    for (int i = 0; i < 48; ++i) {
        for (int j = 0; j < 49; ++j) {
            ASSERT_EQ(s["dshouse"][i][j], -4) << i << "," << j;
            ASSERT_EQ(s["dsroad"][i][j], 0) << i << "," << j;
            ASSERT_EQ(s["mproad"][i][j], 0) << i << "," << j;
        }
    }
    EXPECT_EQ(s["stationlist"].size(), 30u);
    EXPECT_EQ(s["citylist"].size(), 20u);

    // A multiset keeps duplicates, so a class created twice counts 2 and fails the check for
    // exactly one; a plain set would hide the second instance.
    std::multiset<std::string> classes;
    for (const Json& inst : s["instances"]) {
        classes.insert(inst["class"].get<std::string>());
        EXPECT_EQ(inst["timers"].size(), 12u);
    }
    for (const char* c : {"GameState", "WorldGrid", "SaveLoad", "Background", "Effects", "Camera", "CrackSpawner",
                          "MainMenu"})
        EXPECT_EQ(classes.count(c), 1u) << c;
    EXPECT_EQ(classes.count("RoomSwitch"), 0u) << "the first scene passes on at once";
}

// The game stands in the window's 4:3 area whatever the window's shape, so the view starts at the screen's size.
TEST(Headless, AWindowOfAnyShapeStartsTheFourByThreeView) {
    test::TempDir dir;
    const auto script = dir.path() / "s.txt";
    const auto dump = dir.path() / "state.json";
    std::ofstream(script) << "step 1\ndump " << dump.string() << "\n";
    ASSERT_EQ(runProgram("--headless --window 1280x800 --save-dir " + dir.path().string() + " --script " +
                         script.string()),
              0);
    const Json s = readJson(dump);
    // The window is wider than 4:3: the largest such area in 1280x800 is about 1066.7 by 800. The
    // view is still 1024 by 768, so it follows neither the window's size nor its shape.
    EXPECT_DOUBLE_EQ(s["view"]["h"].get<double>(), 768);
    EXPECT_DOUBLE_EQ(s["view"]["w"].get<double>(), 1024);
    // 12x9 is itself 4:3, so its shape is no reason to refuse it. Only a failing status is asked
    // for here, and the message is thrown away.
    EXPECT_NE(runProgram("--headless --window 12x9 --script " + script.string() + " 2>/dev/null"), 0);
}

TEST(Headless, StopsAtTheFirstBadLineWithItsFileAndNumber) {
    struct Case {
        const char* line;  // written 10 001 times after a first step
        int stopsAt;
        const char* message;
    };
    const Case cases[] = {
        {"fly 3", 2, "unknown command fly"},
        {"pointer 0 screen 0 1e308", 2, "pointer needs X and Y as numbers from -1000000 to 1000000"},
        {"pointer 0 world nan 5", 2, "pointer needs X and Y as numbers from -1000000 to 1000000"},
        {"step 2 3", 2, "step needs a number of steps"},
        {"pointer 0 screen 1 1", 10002, "more than 10000 input commands before one step"},
    };
    for (const auto& [line, stopsAt, message] : cases) {
        test::TempDir dir;
        const auto script = dir.path() / "bad.txt";
        {
            std::ofstream out(script);
            out << "step 1\n" << line << "\n";
            for (int k = 0; k < 10000; ++k) out << line << "\n";
        }
        const Finished run =
            runCapturing("--headless --save-dir " + dir.path().string() + " --script " + script.string(), dir);
        EXPECT_EQ(run.exitCode, 2) << line;
        // The whole error output is compared, so a second message from any of the later bad lines
        // would fail the case.
        EXPECT_EQ(run.err, script.string() + ":" + std::to_string(stopsAt) + ": " + message + "\n")
            << "one line, then nothing more is read";
    }
}

TEST(Headless, RefusesAScriptThatCannotBeReadAsLines) {
    test::TempDir dir;
    const std::string saves = " --save-dir " + dir.path().string();
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/zero", "/dev/zero:1: line longer than 4096 characters"},
        {dir.path().string(), "the script " + dir.path().string() + " is a folder"},
        {(dir.path() / "missing.txt").string(), "cannot read the script " + (dir.path() / "missing.txt").string()},
    };
    for (const auto& [script, message] : cases) {
        const Finished run = runCapturing("--headless" + saves + " --script " + script, dir);
        EXPECT_EQ(run.exitCode, 2) << script;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

TEST(Headless, DrawingOnlyTheFramesLookedAtDumpsWhatDrawingEveryFrameDoes) {
    const std::string play =
        "step 40\npointer 0 screen 978 120\npress 0 left\nstep 1\nrelease 0 left\nstep 1\n"
        "pointer 0 world 3525 2137.5\npress 0 left\nstep 1\nrelease 0 left\nstep 25\n"
        "pointer 0 world 3450 2175\nstep 0\nwheel down\n";
    test::TempDir dir;
    const auto script = dir.path() / "s.txt";
    const auto dump = dir.path() / "state.json";
    // The play ends with a wheel turn and no step after it, so both dumps are taken at the same
    // point, 68 steps in, with that turn as the last command.
    std::ofstream(script) << play << "dump " << dump.string() << "\n";
    ASSERT_EQ(runProgram("--headless --seed 3 --save-dir " + dir.path().string() + " --script " + script.string()),
              0);
    // The seed must equal the --seed 3 of the run above, or the two games would differ for reasons
    // that have nothing to do with drawing.
    test::Harness everyFrame(3);
    everyFrame.run(play);
    const Json drawnEveryStep = Json::parse(dumpText(everyFrame.game()));
    const Json drawnWhenLookedAt = readJson(dump);
    // Two empty lists would compare equal, so this makes sure there are draws to compare.
    ASSERT_FALSE(drawnEveryStep["draws"].empty());
    EXPECT_EQ(drawnWhenLookedAt["draws"], drawnEveryStep["draws"]);
    EXPECT_EQ(drawnWhenLookedAt["instances"], drawnEveryStep["instances"]);
    EXPECT_EQ(drawnWhenLookedAt["dsroad"], drawnEveryStep["dsroad"]);
}

TEST(Options, HelpAnywhereIsAnAnswerAndAScriptNeedsHeadless) {
    test::TempDir dir;
    for (const char* args : {"--help", "--seed 1 --help", "--bogus -h", "--headless --help --script nowhere"}) {
        const Finished run = runCapturing(args, dir);
        EXPECT_EQ(run.exitCode, 0) << args;
        // rfind with position 0 looks only at the very start, so this asks that the output begins
        // with the usage.
        EXPECT_EQ(run.out.rfind("Usage: quintavel", 0), 0u) << args;
        EXPECT_EQ(run.err, "") << args;
    }
    const Finished windowScript = runCapturing("--script " + (dir.path() / "s.txt").string(), dir);
    EXPECT_EQ(windowScript.exitCode, 2);
    EXPECT_NE(windowScript.err.find("--script needs --headless"), std::string::npos) << windowScript.err;
}

TEST(Options, VersionAnywhereNamesTheVersionUnlessHelpIsAsked) {
    test::TempDir dir;
    for (const char* args : {"--version", "--seed 1 --version", "--bogus --version"}) {
        const Finished run = runCapturing(args, dir);
        EXPECT_EQ(run.exitCode, 0) << args;
        EXPECT_TRUE(std::regex_match(run.out, std::regex("quintavel [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << run.out;
        EXPECT_EQ(run.err, "") << args;
    }
    EXPECT_EQ(runCapturing("--version --help", dir).out.rfind("Usage: quintavel", 0), 0u);
}

TEST(Options, EveryOptionInTheUsageHasALineInTheReadme) {
    test::TempDir dir;
    const std::string usage = runCapturing("--help", dir).out;
    // The path is built from where this source file was compiled, so the test needs the source
    // tree still in place.
    const std::string readme = readText(std::filesystem::path(__FILE__).parent_path() / "../../README.md");
    std::set<std::string> options;
    // A name runs from its two hyphens to the first character that is neither a lower-case letter
    // nor a hyphen, so "--seed N" gives "--seed". At the end of the text the length is too large,
    // and substr cuts it to what is left.
    for (std::size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2))
        options.insert(usage.substr(at, usage.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 2) - at));
    // Guards the loop below, which would pass without checking anything if the scan found no
    // options.
    ASSERT_TRUE(options.count("--shot-at-quit")) << usage;
    // The newline, bar and backtick ask for a table row that starts with the option; a mention
    // elsewhere in the text does not count.
    for (const std::string& option : options)
        EXPECT_NE(readme.find("\n| `" + option), std::string::npos) << option << " is missing from the option table";
}

TEST(Options, ReadingTheCommandLineTouchesNoFile) {
    test::TempDir dir;
    const std::string folder = (dir.path() / "not" / "yet").string();
    std::vector<std::string> words = {"quintavel", "--headless", "--save-dir", folder, "--script", "s.txt"};
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not grow or be changed while argv is in
    // use.
    for (std::string& w : words) argv.push_back(w.data());
    const CommandLine line = parseCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(line.options);
    EXPECT_EQ(line.options->saveDir, folder);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "not"));
}

TEST(Options, StepCountsTakeOnlyAWholeNumberAboveZero) {
    const auto parse = [](std::vector<std::string> words) {
        // The program name goes in before the pointers are taken, since inserting at the front
        // moves the strings.
        words.insert(words.begin(), "quintavel");
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        return parseCommandLine(static_cast<int>(argv.size()), argv.data());
    };
    const CommandLine good = parse({"--autosave-steps", "25", "--quit-after", "90"});
    ASSERT_TRUE(good.options);
    EXPECT_EQ(good.options->autosaveSteps, 25);
    EXPECT_EQ(good.options->quitAfterSteps, 90);
    EXPECT_FALSE(parse({}).options->autosaveSteps) << "the game keeps its own interval unless asked";
    for (const std::string option : {"--autosave-steps", "--quit-after"}) {
        // 99999999999 is a whole number above zero but does not fit a 32-bit int; 12x starts well
        // and must not be read as 12.
        for (const char* bad : {"0", "-3", "1.5", "ten", "", "99999999999", "12x"}) {
            const CommandLine line = parse({option, bad});
            EXPECT_FALSE(line.options) << option << " " << bad;
            EXPECT_EQ(line.exitCode, 2) << option << " " << bad;
        }
        EXPECT_EQ(parse({option}).exitCode, 2) << option;
    }
}

TEST(Headless, AutosaveStepsSetTheStepsBetweenAutosaves) {
    // The first autosave comes at step 60 whatever the interval; by step 75 seven steps make three saves.
    for (const auto& [option, saves] : {std::pair{"", 1.0}, std::pair{" --autosave-steps 7", 3.0}}) {
        test::TempDir dir;
        const auto script = dir.path() / "s.txt";
        std::ofstream(script) << "step 75\n";
        ASSERT_EQ(runProgram("--headless --seed 1" + std::string(option) + " --save-dir " + dir.path().string() +
                             " --script " + script.string()),
                  0);
        const std::optional<IniFile> save = IniFile::load(dir.path() / saveFileName(SaveFile::Save));
        ASSERT_TRUE(save) << option;
        EXPECT_EQ(save->readNumber("Save", kSaveCounterKey, 0), saves) << option;
    }
}

TEST(Headless, AMissingSaveFolderIsMadeAndAFileInItsPlaceIsRefused) {
    test::TempDir dir;
    const auto script = dir.path() / "s.txt";
    std::ofstream(script) << "step 1\n";
    const auto fresh = dir.path() / "not" / "yet";
    EXPECT_EQ(runProgram("--headless --save-dir " + fresh.string() + " --script " + script.string()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(fresh));
    // The script doubles as the save folder, as it is a regular file known to exist.
    const Finished onAFile =
        runCapturing("--headless --save-dir " + script.string() + " --script " + script.string(), dir);
    EXPECT_EQ(onAFile.exitCode, 2);
    EXPECT_NE(onAFile.err.find("is a file, not a folder"), std::string::npos) << onAFile.err;
}

TEST(Headless, CommandsAfterTheGameEndsAreSkipped) {
    test::TempDir dir;
    const auto script = dir.path() / "s.txt";
    const auto after = dir.path() / "after.json";
    // Key 8 ends the game 90 steps later, so step 200 runs past the end and the dump after it must
    // not be carried out, while the program still exits with 0.
    std::ofstream(script) << "step 1\nkey 8\nstep 200\ndump " << after.string() << "\n";
    EXPECT_EQ(runProgram("--headless --save-dir " + dir.path().string() + " --script " + script.string() +
                         " 2>/dev/null"),
              0);
    EXPECT_FALSE(std::filesystem::exists(after));
}

TEST(Headless, DumpIsValidJsonWithNoValuesAndStrayBytes) {
    test::Harness h;
    h.step(1);
    h.g().debugger1 = kNoValue;
    // The byte e9 begins a longer UTF-8 sequence that never follows, so the dump must replace it
    // with U+FFFD, the bytes ef bf bd. The text is added after the step so that it is the last
    // draw.
    h.game().draws.text(Layer::Screen, {.text = "caf\xe9"});
    const Json s = Json::parse(dumpText(h.game()));
    EXPECT_TRUE(s["globals"]["debugger1"].is_null());
    EXPECT_EQ(s["draws"].back()["text"], "caf\xef\xbf\xbd");
}

TEST(Headless, BackKeyEndsTheProgramNinetyStepsLater) {
    test::Harness h;
    h.step(20);
    h.key(8);
    // 89 steps and then one more pin the end to exactly the 90th step after the key.
    h.step(89);
    EXPECT_FALSE(h.game().ended());
    h.step(1);
    EXPECT_TRUE(h.game().ended());
}

TEST(Headless, DigitZeroReturnsTheViewHome) {
    test::Harness h;
    h.game().view.x = 100;
    h.game().view.y = 50;
    // No step is asked for afterwards, so the view must be home by the time key returns, at the
    // same corner a new game starts from.
    h.key(48);
    EXPECT_EQ(h.game().view.x, 2924);
    EXPECT_EQ(h.game().view.y, 1561);
}

}  // namespace
}  // namespace qv
