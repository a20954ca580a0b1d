// Where a game saves when the player names no folder: the menu's game in the user's data folder, wherever it
// is started from; a game run from the build tree in its working folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <optional>

#include "app/save_folder.h"
#include "install_files.h"
#include "support/child_process.h"
#include "support/harness.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// The test's own environment with HOME and XDG_DATA_HOME as given (an unset one left out), so the sanitizers'
// settings reach the game too.
std::vector<std::string> environmentWith(const fs::path& home, const std::optional<std::string>& xdgDataHome) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        if (!text.starts_with("HOME=") && !text.starts_with("XDG_DATA_HOME=")) entries.emplace_back(text);
    }
    entries.push_back("HOME=" + home.string());
    if (xdgDataHome) entries.push_back("XDG_DATA_HOME=" + *xdgDataHome);
    return entries;
}

// A fresh user: an empty home, an empty folder to start in, and a script that plays to the first autosave.
struct User {
    TempDir dir;
    fs::path home = dir.path() / "home";
    fs::path startedIn = dir.path() / "empty";
    fs::path script = dir.path() / "to-first-autosave.txt";
    User() {
        fs::create_directories(home);
        fs::create_directories(startedIn);
        std::ofstream(script) << "step 70\n";
    }
    Finished run(std::vector<std::string> command, const std::optional<std::string>& xdgDataHome) const {
        command.insert(command.end(), {"--headless", "--script", script.string()});
        return runChild(command, dir.path(), {},
                        {.workingFolder = startedIn, .environment = environmentWith(home, xdgDataHome)});
    }
};

TEST(SaveFolderRule, TheMenusGameSavesInTheUsersDataFolderWhereverItStarts) {
    const struct {
        const char* what;
        std::optional<std::string> xdgDataHome;  // an absolute one is under the user's folder
        std::vector<std::string> arguments;
        fs::path saves;  // under the user's folder
    } cases[] = {
        {"XDG_DATA_HOME, made when missing", "data/not/yet", {}, "data/not/yet/quintavel"},
        {"a relative XDG_DATA_HOME is ignored", "relative/data", {}, "home/.local/share/quintavel"},
        {"no XDG_DATA_HOME", std::nullopt, {}, "home/.local/share/quintavel"},
        {"a folder the player names", "data", {"--save-dir", "chosen"}, "chosen"},
    };
    for (const auto& c : cases) {
        const User user;
        std::optional<std::string> xdg = c.xdgDataHome;
        if (xdg && !xdg->starts_with("relative")) xdg = (user.dir.path() / *xdg).string();
        std::vector<std::string> command = menuCommand();
        ASSERT_FALSE(command.empty()) << "the install tree has no menu entry";
        for (const std::string& a : c.arguments) command.push_back(a == "chosen" ? (user.dir.path() / a).string() : a);
        const Finished run = user.run(command, xdg);
        EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.errors;
        EXPECT_TRUE(fs::is_regular_file(user.dir.path() / c.saves / "Save.ini")) << c.what << "\n" << run.errors;
        EXPECT_TRUE(fs::is_empty(user.startedIn)) << c.what << ": nothing written where it was started";
    }
}

TEST(SaveFolderRule, AGameRunFromTheBuildTreeSavesInItsWorkingFolder) {
    const User user;
    const Finished run = user.run({QV_BINARY}, (user.dir.path() / "data").string());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(fs::is_regular_file(user.startedIn / "Save.ini")) << run.errors;
    EXPECT_FALSE(fs::exists(user.dir.path() / "data"));
    EXPECT_FALSE(fs::exists(user.home / ".local"));
}

TEST(SaveFolderRule, TheDataFolderComesFromAbsolutePathsOnly) {
    const struct {
        bool fromBuildTree;
        const char* xdgDataHome;
        const char* home;
        std::optional<fs::path> folder;
    } cases[] = {
        {true, "/data", "/home/u", "."},
        {false, "/data", "/home/u", "/data/quintavel"},
        {false, "data", "/home/u", "/home/u/.local/share/quintavel"},
        {false, "", "/home/u", "/home/u/.local/share/quintavel"},
        {false, nullptr, "/home/u", "/home/u/.local/share/quintavel"},
        {false, nullptr, "home/u", std::nullopt},
        {false, "", nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(defaultSaveFolder(c.fromBuildTree, c.xdgDataHome, c.home), c.folder)
            << c.fromBuildTree << " " << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " "
            << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
}  // namespace qv::test
