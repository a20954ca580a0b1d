// Save folders the game cannot use: it says so in one line and starts anyway, on a new map.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "support/child_process.h"
#include "support/harness.h"
#include "world/town_label.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// Runs the game headless for 100 steps with the given save folder, as the given user when there is one.
test::Finished runGame(const fs::path& saveDir, const fs::path& scratch, std::optional<uid_t> user) {
    const fs::path script = scratch / "steps.txt";
    std::ofstream(script) << "step 100\n";
    return test::runChild({QV_BINARY, "--headless", "--seed", "1", "--save-dir", saveDir.string(), "--script",
                           script.string()},
                          scratch, {.user = user, .largestFile = std::nullopt});
}

void expectOneLineAbout(const std::string& errors, const std::string& what) {
    EXPECT_NE(errors.find("cannot use"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Terrain2.ini: " + what), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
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
        expectOneLineAbout(run.errors, c.reason);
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
    expectOneLineAbout(run.errors, "Permission denied");
}

TEST(SaveFolder, AnUnusableSavedMapGivesANewMapAndAStraySavedMapIsNamed) {
    test::Harness unusable{7};
    fs::create_symlink("Terrain2.ini", unusable.saveDir() / "Terrain2.ini");
    testing::internal::CaptureStderr();
    unusable.step(31);
    expectOneLineAbout(testing::internal::GetCapturedStderr(), "Too many levels of symbolic links");
    EXPECT_GT(unusable.game().room.count<TownLabel>(), 0) << "a new map is made";

    // Saved maps are not read yet, so a house grid that is there leaves the board empty: the player is told.
    test::Harness stray{7, {{"Terrain2.ini", "\x7f garbage"}}};
    testing::internal::CaptureStderr();
    stray.step(31);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Terrain2.ini holds a saved map"), std::string::npos) << errors;
    EXPECT_NE(errors.find("the board starts empty"), std::string::npos) << errors;
    EXPECT_EQ(stray.game().room.count<TownLabel>(), 0);
}

}  // namespace
}  // namespace qv
