// INI files: what the writer writes reads back in the order it was written, damaged text costs only its own
// lines, and a file written safely never leaves a half file.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>

#include "platform/ini.h"
#include "platform/safe_write.h"
#include "support/harness.h"
#include "support/ini_text.h"

namespace qv {
namespace {

// Takes the values all the way through the disk: IniWriter builds the text, writeFileSafely puts
// it in place and IniFile::load parses it again, so a mismatch between writer and reader shows up
// here.
TEST(Ini, WrittenValuesReadBack) {
    test::TempDir dir;
    IniWriter out;
    out.section("Save");
    out.number("money", 3000000);
    out.number("alpha", 0.05);
    out.number("debt", -1);
    // A whole grid as one value: far longer than a line buffer of a few hundred bytes, with ';' inside.
    std::string grid;
    // 2352 repeats of 8 characters make 18816 bytes. The last one is a blank, so the expected
    // value below is one character shorter.
    for (int k = 0; k < 48 * 49; ++k) grid += "-4;1010 ";
    out.text("0", grid);
    out.section("instance_0");
    out.text("object", "TownLabel");
    ASSERT_TRUE(writeFileSafely(dir.path() / "Save.ini", out.take()));
    EXPECT_FALSE(std::filesystem::exists(temporaryFileFor(dir.path() / "Save.ini")));

    const auto in = IniFile::load(dir.path() / "Save.ini");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->readNumber("Save", "money", 0), 3000000);
    // Compared with exact equality on purpose: the written text has to parse to the same double,
    // not to a near one.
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
    // Capturing starts after the missing file was tried, so the message checked below can come
    // from the folder alone.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(IniFile::load(dir.path() / "folder.ini"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("folder.ini: Is a directory"), std::string::npos);
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // load opens the file.
    std::ofstream(dir.path() / "bad.ini") << "[Save]\nmoney=lots\ndays=nan\nhydro=12abc\nthis line is damaged\nsound=1\n";
    const auto in = IniFile::load(dir.path() / "bad.ini");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->readNumber("Save", "money", 7), 7);
    EXPECT_EQ(in->readNumber("Save", "days", 7), 7);
    EXPECT_EQ(in->readNumber("Save", "hydro", 7), 7) << "a number followed by garbage is no number";
    EXPECT_EQ(in->readNumber("Save", "missing", 7), 7);
    EXPECT_EQ(in->readNumber("Save", "sound", 0), 1) << "a damaged line does not lose the lines after it";
}

TEST(Ini, SectionsAndKeysKeepTheOrderTheyWereWrittenIn) {
    IniWriter out;
    out.section("Save");
    out.number("savedinstances", 7);
    out.number("money", 100);
    out.number("days", 3);
    out.section("instance_1");
    out.text("name", "obj_bus_01");
    out.section("instance_0");
    out.text("name", "obj_cityname00");
    const std::string text = out.take();
    // The whole text is compared, so blanks around '=' or empty lines between sections would fail
    // too. instance_1 stands before instance_0 because it was opened first; sorted sections would
    // swap them.
    EXPECT_EQ(text,
              "[Save]\nsavedinstances=7\nmoney=100\ndays=3\n"
              "[instance_1]\nname=obj_bus_01\n"
              "[instance_0]\nname=obj_cityname00\n");
    EXPECT_EQ(test::iniText(IniFile::parse(text, "Save.ini")), text) << "reading keeps the order too";

    // A file read in one order keeps it, a key read twice keeps its first place and last value.
    const IniFile read = IniFile::parse("[b]\nz=1\ny=2\n[a]\nx=3\n[b]\nz=4\nw=5\n", "test.ini");
    // [b] comes twice in the input and is merged into its first place: z=4 replaces z=1 ahead of
    // y, w=5 is appended after y, and [a] stays second.
    EXPECT_EQ(test::iniText(read), "[b]\nz=4\ny=2\nw=5\n[a]\nx=3\n");
    ASSERT_NE(read.find("b", "w"), nullptr);
    EXPECT_EQ(*read.find("b", "w"), "5");
    // w exists in [b] but not in [a], so a lookup must not stray into another section. An unknown
    // section gives a null pointer as well.
    EXPECT_EQ(read.find("a", "w"), nullptr);
    EXPECT_EQ(read.find("c", "x"), nullptr);
}

TEST(Ini, AWrittenValueReadsBackExactly) {
    // Line breaks and NUL bytes would split or cut the line, blanks at the ends would be lost on reading: the
    // written value drops them, so what is read is what was meant, and no key is lost.
    IniWriter out;
    out.section("Save");
    // The length is given because the text holds a NUL. 15 also counts the literal's own
    // terminator, so the last blank is followed by a NUL, and both have to go for "Kisvarda" to
    // come out.
    out.text("name", std::string("  Kis\nvar\r\0da ", 15));
    // The line is split at its first '=', and ';' or '#' starts a comment at the start of a line,
    // not inside a value.
    out.text("json", "[[1,2];[3]] # not a comment = still the value");
    out.text("empty", "");
    out.number("after", 1);
    const IniFile back = IniFile::parse(out.take(), "Save.ini");
    const std::pair<const char*, const char*> expected[] = {
        {"name", "Kisvarda"}, {"json", "[[1,2];[3]] # not a comment = still the value"}, {"empty", ""}, {"after", "1"}};
    for (const auto& [key, value] : expected) {
        // find tells a key with an empty value from a key that is absent; readText with an empty
        // fallback would give "" for both.
        ASSERT_NE(back.find("Save", key), nullptr) << key;
        EXPECT_EQ(*back.find("Save", key), value) << key;
    }
}

TEST(Ini, DamagedLinesAreSkippedWithOneLineNamingTheFirst) {
    // Lines count from 1: [broken is 3, the one without '=' is 4, the one with no key is 5 and the
    // one with the NUL is 6, which makes four damaged. Comments and the empty line are not
    // counted. The length 12 carries the text past its NUL.
    const std::string text = std::string("\xEF\xBB\xBF[Save]\r\nmoney=5\r\n[broken\nno equals sign\n=7\n") +
                             std::string("days=1\0junk\n", 12) + "; a comment\n# another\n\n  sound = 1  \n";
    testing::internal::CaptureStderr();
    const IniFile ini = IniFile::parse(text, "Save.ini");
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message, "quintavel: Save.ini: 4 damaged lines skipped, the first is line 3\n");
    EXPECT_EQ(ini.readNumber("Save", "money", 0), 5) << "a byte order mark and CRLF line ends are read";
    EXPECT_EQ(ini.readNumber("Save", "sound", 0), 1);
    EXPECT_EQ(ini.find("Save", "days"), nullptr) << "a line holding a NUL is damaged as a whole";
    // The unclosed [broken opens no section, which is why sound, further down, still belongs to
    // [Save].
    EXPECT_EQ(ini.sections().size(), 1u);

    testing::internal::CaptureStderr();
    IniFile::parse("[Save]\nmoney\n", "Objects.ini");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "quintavel: Objects.ini: damaged line 2 skipped\n");
}

TEST(Ini, BinaryJunkNeitherCrashesNorHangs) {
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(12);
    std::string junk(1 << 20, '\0');
    for (char& c : junk) c = static_cast<char>(random() & 0xFF);
    // Lines that almost parse, among the noise.
    for (std::size_t at = 0; at + 8 < junk.size(); at += 4099) junk.replace(at, 8, "\n[s]\nk=v");
    testing::internal::CaptureStderr();
    const IniFile ini = IniFile::parse(junk, "Objects.ini");
    const std::string message = testing::internal::GetCapturedStderr();
    // However many lines are damaged, one summary line is printed, so a megabyte of junk cannot
    // flood stderr.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_TRUE(ini.hasSection("s"));
    const std::string written = test::iniText(ini);
    // Whatever was salvaged from the noise must be stable: written out and read again, it gives
    // the same text.
    EXPECT_EQ(test::iniText(IniFile::parse(written, "again")), written);
}

TEST(Ini, AFileLargerThanAnySaveIsRefusedUnread) {
    test::TempDir dir;
    const auto file = dir.path() / "Objects.ini";
    std::ofstream(file) << "[Save]\nmoney=1\n";
    // One byte over the limit, so the check also pins where the boundary lies.
    std::filesystem::resize_file(file, IniFile::kLargestFile + 1);  // sparse: costs no disk
    testing::internal::CaptureStderr();
    EXPECT_FALSE(IniFile::load(file));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Objects.ini: larger than 32 MiB"), std::string::npos);

    // Shrinking keeps the first 15 bytes, the two good lines. The other 985 are NULs without a
    // line break and form one damaged third line.
    std::filesystem::resize_file(file, 1000);
    testing::internal::CaptureStderr();
    const auto small = IniFile::load(file);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(small);
    EXPECT_EQ(small->readNumber("Save", "money", 0), 1) << "a trail of NUL bytes costs only its line";
}

TEST(Ini, ParseNumberTakesAFiniteDecimalAndNothingElse) {
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {
        {"12", 12},         {"-0.5", -0.5},        {"1e-300", 1e-300},     {"3000000", 3000000},
        {"0.1", 0.1},       {"12abc", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"-inf", std::nullopt}, {"1e999", std::nullopt}, {"", std::nullopt}, {" ", std::nullopt},
        {" 5", std::nullopt}, {"5 ", std::nullopt}, {"0x10", std::nullopt}, {"1,5", std::nullopt},
    };
    // Blanks are refused here, yet "sound = 1" in a file reads as 1, because the file reader trims
    // the value before it is parsed.
    for (const auto& c : cases) EXPECT_EQ(parseNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(Ini, NumbersAreWrittenPlainlyAndReadBackExactly) {
    EXPECT_EQ(formatNumber(3000000), "3000000");
    EXPECT_EQ(formatNumber(-1), "-1");
    EXPECT_EQ(formatNumber(0.05), "0.05");
    // NaN and infinity have no text that parseNumber accepts, so they are written as 0 and the key
    // stays readable.
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity()), "0");
    for (const double v : {0.1, -0.0, 1e-300, 5e-324, 14101.0, 1e20, -123456789.125, 1.0 / 3,
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()}) {
        const auto back = parseNumber(formatNumber(v));
        ASSERT_TRUE(back) << formatNumber(v);
        // The bits are compared because -0.0 == 0.0 holds, and a lost sign would go unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(v)) << formatNumber(v);
    }
}

// The amount marks which save is on disk; the padding makes the text as long as a test needs.
std::string moneyFile(double money, std::string_view padding = {}) {
    IniWriter out;
    out.section("Save");
    out.number("money", money);
    if (!padding.empty()) out.text("0", padding);
    return out.take();
}

// Gives -1 when the file does not load and 0 when it loads without the key, so neither passes for
// one of the saves, which use 1 to 3.
double savedMoney(const std::filesystem::path& file) {
    const auto ini = IniFile::load(file);
    return ini ? ini->readNumber("Save", "money", 0) : -1;
}

TEST(Ini, AFailedSaveKeepsTheOldFile) {
    test::TempDir dir;
    const auto file = dir.path() / "Save.ini";
    ASSERT_TRUE(writeFileSafely(file, moneyFile(1)));
    // A folder standing where the new file is written before it replaces the old one.
    std::filesystem::create_directory(temporaryFileFor(file));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeFileSafely(file, moneyFile(2)));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_EQ(savedMoney(file), 1);

    std::filesystem::remove(temporaryFileFor(file));
    ASSERT_TRUE(writeFileSafely(file, moneyFile(3))) << "the save works again once the way is clear";
    EXPECT_EQ(savedMoney(file), 3);
}

TEST(Ini, ASaveThatRunsOutOfRoomLeavesNoPartOfItself) {
    test::TempDir dir;
    const auto file = dir.path() / "Save.ini";
    ASSERT_TRUE(writeFileSafely(file, moneyFile(1)));
    const std::string big = moneyFile(2, std::string(100000, '7'));

    // A disk that fills up after a few bytes: a file size limit in a child process, so the test keeps its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ kills a process that writes past its limit. Ignored, it lets the
        // write fail with an error, which writeFileSafely has to report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(writeFileSafely(file, big) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child exits with 0 when the save was refused and 1 when it claimed success; a child
    // killed by a signal fails here instead.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported no failure";
    EXPECT_EQ(savedMoney(file), 1);
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename(), "Save.ini") << "left behind: " << e.path();

    testing::internal::CaptureStderr();
    // On Linux /dev/full can be opened, but each write to it fails as on a full disk.
    EXPECT_FALSE(writeFileSafely("/dev/full", big));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("/dev/full: No space left"), std::string::npos);
}

}  // namespace
}  // namespace qv
