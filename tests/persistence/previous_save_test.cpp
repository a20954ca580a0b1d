// A new game keeps the company it replaces in previous/: all of its files or, when any cannot move, none, and the
// company kept there before goes only once the new one is in whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include "persistence/previous_save.h"
#include "persistence/save_set.h"
#include "support/harness.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

void writeFiles(const fs::path& folder, const Files& files) {
    fs::create_directories(folder);
    for (const auto& [name, text] : files) std::ofstream(folder / name) << text;
}

// The regular files of a folder and what they hold.
Files filesIn(const fs::path& folder) {
    Files files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[e.path().filename().string()] = text.str();
    }
    return files;
}

Files company(const std::string& tag) {
    Files files;
    for (const char* name : kSaveFileNames) files[name] = tag;
    return files;
}

// Sets or clears a file's immutable flag, which makes even root's rename of it fail; false where it cannot.
bool setImmutable(const fs::path& file, bool on) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    int flags = 0;
    bool set = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    set = set && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0) ::close(fd);
    return set;
}

TEST(PreviousSave, TheSaveMovesWholeAndReplacesThePreviousCompanyOnlyThen) {
    TempDir dir;
    const fs::path previous = dir.path() / kPreviousSaveFolder;
    Files first = company("first");
    first.erase("Array2.ini");  // a save without one of its files moves as it is
    writeFiles(dir.path(), first);
    writeFiles(dir.path(), {{"GameService.json", "the player's, not the company's"}, {"notes.txt", "mine"}});
    ASSERT_EQ(moveSaveToPrevious(dir.path()), std::nullopt);
    EXPECT_EQ(filesIn(previous), first);
    EXPECT_EQ(filesIn(dir.path()),
              (Files{{"GameService.json", "the player's, not the company's"}, {"notes.txt", "mine"}}));

    writeFiles(dir.path(), company("second"));
    ASSERT_EQ(moveSaveToPrevious(dir.path()), std::nullopt);
    EXPECT_EQ(filesIn(previous), company("second")) << "nothing of the first company is mixed in";
    EXPECT_EQ(filesIn(dir.path()).size(), 2u) << "the company's files went, the others stay";
    EXPECT_FALSE(fs::exists(dir.path() / "previous.new"));
    EXPECT_FALSE(fs::exists(dir.path() / "previous.old"));

    // A new game with nothing saved keeps what previous/ holds.
    ASSERT_EQ(moveSaveToPrevious(dir.path()), std::nullopt);
    EXPECT_EQ(filesIn(previous), company("second"));
}

TEST(PreviousSave, AFileThatCannotMoveKeepsEveryFileWhereItWas) {
    for (const char* stuck : kSaveFileNames) {
        SCOPED_TRACE(stuck);
        TempDir dir;
        writeFiles(dir.path() / kPreviousSaveFolder, company("older"));
        writeFiles(dir.path(), company("current"));
        if (!setImmutable(dir.path() / stuck, true)) GTEST_SKIP() << "files cannot be made immutable here";
        const std::optional<std::string> why = moveSaveToPrevious(dir.path());
        setImmutable(dir.path() / stuck, false);
        ASSERT_TRUE(why);
        EXPECT_NE(why->find(stuck), std::string::npos) << *why;
        EXPECT_EQ(filesIn(dir.path()), company("current"));
        EXPECT_EQ(filesIn(dir.path() / kPreviousSaveFolder), company("older"));
        EXPECT_FALSE(fs::exists(dir.path() / "previous.new"));
    }
}

TEST(PreviousSave, AFolderInAFilesPlaceStopsItBeforeAnythingMoves) {
    TempDir dir;
    writeFiles(dir.path(), company("current"));
    fs::remove(dir.path() / "Array.ini");
    fs::create_directory(dir.path() / "Array.ini");  // empty: a plain rename would take it along
    const std::optional<std::string> why = moveSaveToPrevious(dir.path());
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("Array.ini"), std::string::npos);
    Files expected = company("current");
    expected.erase("Array.ini");
    EXPECT_EQ(filesIn(dir.path()), expected);
    EXPECT_TRUE(fs::is_directory(dir.path() / "Array.ini"));
    EXPECT_FALSE(fs::exists(dir.path() / kPreviousSaveFolder));
}

TEST(PreviousSave, WhatANewGameCutShortLeftIsKeptAside) {
    TempDir dir;
    writeFiles(dir.path() / "previous.new", {{"Save.ini", "half a company"}});
    writeFiles(dir.path() / "previous.old", company("long gone"));
    writeFiles(dir.path(), company("current"));
    ASSERT_EQ(moveSaveToPrevious(dir.path()), std::nullopt);
    EXPECT_EQ(filesIn(dir.path() / kPreviousSaveFolder), company("current"));
    EXPECT_EQ(filesIn(dir.path() / "previous.new.damaged"), (Files{{"Save.ini", "half a company"}}));
    EXPECT_FALSE(fs::exists(dir.path() / "previous.old"));
}

}  // namespace
}  // namespace qv::test
