// INI files: what is written reads back, damaged values fall back, and a save never leaves a half file.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ini.h"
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
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Save.ini.tmp"));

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
    std::ofstream(dir.path() / "bad.ini") << "[Save]\nmoney=lots\ndays=nan\nhydro=12abc\nthis line is damaged\nsound=1\n";
    const auto in = IniFile::load(dir.path() / "bad.ini");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->readNumber("Save", "money", 7), 7);
    EXPECT_EQ(in->readNumber("Save", "days", 7), 7);
    EXPECT_EQ(in->readNumber("Save", "hydro", 7), 7) << "a number followed by garbage is no number";
    EXPECT_EQ(in->readNumber("Save", "missing", 7), 7);
    EXPECT_EQ(in->readNumber("Save", "sound", 0), 1) << "a damaged line does not lose the lines after it";
}

TEST(Ini, AFailedSaveKeepsTheOldFile) {
    test::TempDir dir;
    IniFile first;
    first.writeNumber("Save", "money", 1);
    ASSERT_TRUE(first.save(dir.path() / "Save.ini"));
    IniFile second;
    second.writeNumber("Save", "money", 2);
    EXPECT_FALSE(second.save(dir.path() / "missing-folder" / "Save.ini"));
    EXPECT_EQ(IniFile::load(dir.path() / "Save.ini")->readNumber("Save", "money", 0), 1);
}

}  // namespace
}  // namespace qv
