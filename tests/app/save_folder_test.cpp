// Save folders the game cannot use: it says why once and starts anyway, on a new map; a save it cannot read is
// moved aside, never lost.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/folder_lock.h"
#include "support/child_process.h"
#include "support/harness.h"
#include "world/town_label.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// Runs the game headless for 100 steps with the given save folder, as the given user when there is one.
test::Finished runGame(const fs::path& saveDir, const fs::path& scratch, const test::ChildLimits& limits) {
    const fs::path script = scratch / "steps.txt";
    std::ofstream(script) << "step 100\n";
    return test::runChild({QV_BINARY, "--headless", "--seed", "1", "--save-dir", saveDir.string(), "--script",
                           script.string()},
                          scratch, limits);
}

test::Finished runGame(const fs::path& saveDir, const fs::path& scratch, std::optional<uid_t> user) {
    return runGame(saveDir, scratch, test::ChildLimits{.user = user, .largestFile = std::nullopt});
}

// Every entry of a folder and what it holds, to tell whether a game touched it.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        contents[e.path().filename().string()] = text.str();
    }
    return contents;
}

// The load names the file or folder and the reason in one line, and no line says the same thing twice (the
// autosave that cannot write there and the game service's own file may add a line each).
void expectSaidOnceAbout(const std::string& errors, const std::string& what) {
    EXPECT_NE(errors.find("cannot use"), std::string::npos) << errors;
    EXPECT_NE(errors.find(what), std::string::npos) << errors;
    std::vector<std::string> lines;
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);) {
        EXPECT_EQ(std::ranges::count(lines, line), 0) << "said twice: " << line;
        lines.push_back(line);
    }
    EXPECT_LE(lines.size(), 3u) << errors;
}

TEST(SaveFolder, ASavedMapThatLoopsOrAPathTooLongStartsANewGame) {
    const test::TempDir scratch;
    const fs::path loop = scratch.path() / "loop";
    fs::create_directory(loop);
    fs::create_symlink("Terrain2.ini", loop / "Terrain2.ini");

    // An existing folder whose name leaves no room for a file name inside it.
    fs::path deep = scratch.path();
    while (deep.string().size() < 4090) {
        const std::size_t room = 4090 - deep.string().size() - 1;
        deep /= std::string(std::min<std::size_t>(room, 200), 'd');
        ASSERT_TRUE(fs::create_directory(deep)) << deep.string().size();
    }

    const struct {
        fs::path saveDir;
        const char* reason;
    } cases[] = {{loop, "Too many levels of symbolic links"}, {deep, "File name too long"}};
    for (const auto& c : cases) {
        const test::Finished run = runGame(c.saveDir, scratch.path(), std::nullopt);
        EXPECT_EQ(run.exitCode, 0) << c.reason;
        expectSaidOnceAbout(run.errors, c.reason);
    }
}

TEST(SaveFolder, AFolderTheUserCannotSearchStartsANewGame) {
    const test::TempDir scratch;
    const fs::path locked = scratch.path() / "locked";
    fs::create_directory(locked);
    ::chmod(locked.c_str(), 0600);
    // Rights do not stop root: the game runs as an unprivileged user that owns the folder.
    std::optional<uid_t> user;
    if (::geteuid() == 0) {
        user = kNobody;
        ASSERT_EQ(::chown(locked.c_str(), kNobody, kNobody), 0);
    }
    const test::Finished run = runGame(locked, scratch.path(), user);
    if (run.exitCode == test::kLimitsRefused) GTEST_SKIP() << "cannot run the game as an unprivileged user";
    EXPECT_EQ(run.exitCode, 0);
    expectSaidOnceAbout(run.errors, "Permission denied");
}

TEST(SaveFolder, AnUnusableSavedMapGivesANewMapAndAStraySavedMapIsNamed) {
    test::Harness unusable{7};
    fs::create_symlink("Terrain2.ini", unusable.saveDir() / "Terrain2.ini");
    testing::internal::CaptureStderr();
    unusable.step(31);
    expectSaidOnceAbout(testing::internal::GetCapturedStderr(), "Terrain2.ini: Too many levels of symbolic links");
    EXPECT_GT(unusable.game().room.count<TownLabel>(), 0) << "a new map is made";

    // A house grid that holds no save is kept aside under another name, and a new map is made.
    test::Harness stray{7, {{"Terrain2.ini", "\x7f garbage"}}};
    testing::internal::CaptureStderr();
    stray.step(31);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("cannot be read"), std::string::npos) << errors;
    EXPECT_TRUE(fs::exists(stray.saveDir() / "Terrain2.ini.damaged"));
    EXPECT_GT(stray.game().room.count<TownLabel>(), 0);
}

TEST(SaveFolder, ASecondGameOnAFolderInUseSaysSoAndTouchesNothing) {
    const test::TempDir scratch;
    const fs::path folder = scratch.path() / "save";
    ASSERT_EQ(runGame(folder, scratch.path(), std::nullopt).exitCode, 0);
    std::ofstream(folder / "Save.ini.4242.tmp") << "what a save of the running game is writing";
    const std::map<std::string, std::string> before = contentsOf(folder);
    {
        const FolderLock running(folder);  // held as the running game holds it
        ASSERT_EQ(running.state(), FolderLock::State::Held);
        const test::Finished second = runGame(folder, scratch.path(), std::nullopt);
        EXPECT_EQ(second.exitCode, 1);
        EXPECT_EQ(second.errors,
                  "quintavel: the save folder " + folder.string() + " is in use by another running game\n");
        EXPECT_EQ(contentsOf(folder), before) << "nothing swept, loaded or saved";
    }
    // Once that game is gone, the next one has the folder.
    const test::Finished next = runGame(folder, scratch.path(), std::nullopt);
    EXPECT_EQ(next.exitCode, 0) << next.errors;
    EXPECT_FALSE(fs::exists(folder / "Save.ini.4242.tmp"));
    EXPECT_TRUE(fs::exists(folder / kFolderLockName)) << "the lock file stays, holding nothing";
}

TEST(SaveFolder, AFileSizeLimitFailsTheSaveAndTheGameGoesOn) {
    const test::TempDir scratch;
    const fs::path folder = scratch.path() / "save";
    const test::Finished run = runGame(
        folder, scratch.path(),
        test::ChildLimits{.user = std::nullopt, .largestFile = 1000, .programIgnoresFileSizeSignal = true});
    EXPECT_EQ(run.exitCode, 0) << "not ended by SIGXFSZ: " << run.errors;
    EXPECT_NE(run.errors.find("not saved"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("File too large"), std::string::npos) << run.errors;
    for (const auto& [name, text] : contentsOf(folder))
        EXPECT_TRUE(name == kFolderLockName || name == "GameService.json") << name << " was left behind";
}

}  // namespace
}  // namespace qv
