// INI files: what is written reads back, damaged values fall back, and a save never leaves a half file.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/ini.h"
#include "platform/safe_write.h"
#include "support/harness.h"

namespace qv {
namespace {

TEST(Ini, WrittenValuesReadBack) {
    test::TempDir dir;
    IniFile out;
    out.writeNumber("Save", "money", 3000000);
    out.writeNumber("Save", "alpha", 0.05);
    out.writeNumber("Save", "debt", -1);
    out.writeText("instance_0", "object", "TownLabel");
    // A whole grid as one value: far longer than a line buffer of a few hundred bytes, with ';' inside.
    std::string grid;
    for (int k = 0; k < 48 * 49; ++k) grid += "-4;1010 ";
    out.writeText("Save", "0", grid);
    ASSERT_TRUE(out.save(dir.path() / "Save.ini"));
    EXPECT_FALSE(std::filesystem::exists(temporaryFileFor(dir.path() / "Save.ini")));

    const auto in = IniFile::load(dir.path() / "Save.ini");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->readNumber("Save", "money", 0), 3000000);
    EXPECT_EQ(in->readNumber("Save", "alpha", 0), 0.05);
    EXPECT_EQ(in->readNumber("Save", "debt", 0), -1);
    EXPECT_EQ(in->readText("instance_0", "object", ""), "TownLabel");
    EXPECT_EQ(in->readText("Save", "0", ""), grid.substr(0, grid.size() - 1)) << "only the end's blank is trimmed";
    EXPECT_TRUE(in->hasSection("instance_0"));
    EXPECT_FALSE(in->hasSection("instance_1"));
    EXPECT_EQ(formatNumber(3000000), "3000000");
}

TEST(Ini, MissingFilesKeysAndDamagedNumbersFallBack) {
    test::TempDir dir;
    EXPECT_FALSE(IniFile::load(dir.path() / "nothing.ini"));
    std::filesystem::create_directory(dir.path() / "folder.ini");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(IniFile::load(dir.path() / "folder.ini"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("folder.ini: Is a directory"), std::string::npos);
    std::ofstream(dir.path() / "bad.ini") << "[Save]\nmoney=lots\ndays=nan\nhydro=12abc\nthis line is damaged\nsound=1\n";
    const auto in = IniFile::load(dir.path() / "bad.ini");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->readNumber("Save", "money", 7), 7);
    EXPECT_EQ(in->readNumber("Save", "days", 7), 7);
    EXPECT_EQ(in->readNumber("Save", "hydro", 7), 7) << "a number followed by garbage is no number";
    EXPECT_EQ(in->readNumber("Save", "missing", 7), 7);
    EXPECT_EQ(in->readNumber("Save", "sound", 0), 1) << "a damaged line does not lose the lines after it";
}

IniFile moneyFile(double money) {
    IniFile ini;
    ini.writeNumber("Save", "money", money);
    return ini;
}

double savedMoney(const std::filesystem::path& file) {
    const auto ini = IniFile::load(file);
    return ini ? ini->readNumber("Save", "money", 0) : -1;
}

TEST(Ini, AFailedSaveKeepsTheOldFile) {
    test::TempDir dir;
    const auto file = dir.path() / "Save.ini";
    ASSERT_TRUE(moneyFile(1).save(file));
    // A folder standing where the new file is written before it replaces the old one.
    std::filesystem::create_directory(temporaryFileFor(file));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(moneyFile(2).save(file));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_EQ(savedMoney(file), 1);

    std::filesystem::remove(temporaryFileFor(file));
    ASSERT_TRUE(moneyFile(3).save(file)) << "the save works again once the way is clear";
    EXPECT_EQ(savedMoney(file), 3);
}

TEST(Ini, ASaveThatRunsOutOfRoomLeavesNoPartOfItself) {
    test::TempDir dir;
    const auto file = dir.path() / "Save.ini";
    ASSERT_TRUE(moneyFile(1).save(file));
    IniFile big = moneyFile(2);
    big.writeText("Save", "0", std::string(100000, '7'));

    // A disk that fills up after a few bytes: a file size limit in a child process, so the test keeps its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(big.save(file) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported no failure";
    EXPECT_EQ(savedMoney(file), 1);
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename(), "Save.ini") << "left behind: " << e.path();

    testing::internal::CaptureStderr();
    EXPECT_FALSE(big.save("/dev/full"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("/dev/full: No space left"), std::string::npos);
}

}  // namespace
}  // namespace qv
