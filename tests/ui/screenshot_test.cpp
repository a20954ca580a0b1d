// Screenshots on F12: real PNG files in the "screenshots" folder of the save folder, numbered from the lowest
// number no file there has, never over a player's earlier picture, and a game that goes on when one fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/input.h"
#include "platform/safe_write.h"
#include "sdl/screenshot.h"
#include "support/child_process.h"
#include "support/harness.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Reads in binary so the bytes compare unchanged. A file that cannot be opened gives an empty
// string, so two missing files would compare equal; comparisons between pictures are therefore
// paired with a pngSize check.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The width and height a PNG file's header gives, or (0, 0) for anything that is not a PNG.
std::pair<int, int> pngSize(const fs::path& file) {
    const std::string bytes = contents(file);
    // The length test must come first: compare throws when its start lies past the end of the
    // string. 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then 4 each for width and height.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    const auto big = [&](std::size_t at) {
        int v = 0;
        // PNG numbers are big-endian. The bytes 0, 0, 4, 0 build up as 0, 0, 4, 1024. The cast
        // keeps bytes above 127 from counting as negative where char is signed.
        for (std::size_t k = 0; k < 4; ++k) v = v * 256 + static_cast<unsigned char>(bytes[at + k]);
        return v;
    };
    return {big(16), big(20)};
}

// A set sorts the names, so comparisons do not depend on the order the folder is listed in. The
// iterator throws when the folder is missing.
std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { h.step(40); }
    fs::path folder() const { return h.saveDir() / "screenshots"; }
    fs::path shot(int n) const { return folder() / ("screenshot_" + std::to_string(n) + ".png"); }
    void pressF12() { h.key(key::F12); }

    test::Harness h{7};
};

TEST_F(ScreenshotTest, EachPressWritesTheFrameOfItsStepUnderTheNextNumber) {
    ASSERT_FALSE(fs::exists(folder()));
    pressF12();
    EXPECT_EQ(pngSize(shot(0)), std::make_pair(1024, 768)) << "the folder is made when missing";
    const fs::path seen = h.saveDir() / "seen.png";
    // Draws the game's current draw list a second time. No step may come between the press and
    // this call, or the list would belong to a later frame and the bytes would differ.
    ASSERT_TRUE(renderToPng(h.game().draws, h.game().view, 1024, 768, seen));
    EXPECT_EQ(contents(shot(0)), contents(seen)) << "the picture is the frame of the step that saw F12";

    h.step(30);
    pressF12();
    EXPECT_EQ(pngSize(shot(1)), std::make_pair(1024, 768));
    EXPECT_EQ(filesIn(folder()), (std::set<std::string>{"screenshot_0.png", "screenshot_1.png"}));
    // The counter holds the number after the last one written: pictures 0 and 1 leave it at 2.
    EXPECT_EQ(h.g().scrn_num, 2);
}

TEST_F(ScreenshotTest, APlayersEarlierPicturesAreNeverOverwritten) {
    struct Case {
        std::set<int> there;       // numbers the folder already holds
        std::vector<int> written;  // what two presses write
    };
    // With 0 and 2 taken, the first press skips 0 and writes 1, and the second skips 2 and writes
    // 3. With only 1 taken, the gap at 0 is filled first and the second press steps over 1 to 2.
    const Case cases[] = {{{0}, {1, 2}}, {{0, 2}, {1, 3}}, {{1}, {0, 2}}};
    for (const Case& c : cases) {
        fs::remove_all(folder());
        fs::create_directories(folder());
        for (int n : c.there) std::ofstream(shot(n)) << "mine " << n;
        // The cases share one game, so the counter would otherwise carry on from the case before
        // and miss the low gaps the next case expects to be filled.
        h.g().scrn_num = 0;  // as when the game starts
        pressF12();
        pressF12();
        for (int n : c.there) EXPECT_EQ(contents(shot(n)), "mine " + std::to_string(n));
        for (int n : c.written) EXPECT_EQ(pngSize(shot(n)).first, 1024) << "screenshot_" << n;
        // The exact count also catches stray files: two earlier pictures and two presses must give
        // four entries, with no temporary file left behind.
        EXPECT_EQ(filesIn(folder()).size(), c.there.size() + 2);
    }
}

TEST_F(ScreenshotTest, ADanglingLinkCountsAsTaken) {
    fs::create_directories(folder());
    // fs::exists follows links and answers false for this one, so a plain existence test would
    // take number 0 as free and could write through the link to its target.
    fs::create_symlink(h.saveDir() / "nowhere.png", shot(0));
    pressF12();
    EXPECT_FALSE(fs::exists(h.saveDir() / "nowhere.png")) << "nothing written through the link";
    EXPECT_EQ(pngSize(shot(1)).first, 1024);
}

TEST_F(ScreenshotTest, AFolderThatCannotBeMadeIsOneMessageAndTheGameGoesOn) {
    // A plain file holding the folder's name makes creating the folder fail.
    std::ofstream(folder()) << "a file in the way";
    testing::internal::CaptureStderr();
    pressF12();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot make the folder " + folder().string()), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(contents(folder()), "a file in the way");

    const long before = h.game().steps();
    h.step(10);
    EXPECT_EQ(h.game().steps(), before + 10);
    EXPECT_FALSE(h.game().ended());
    // With the obstacle gone, the same game writes number 0, which shows that the failed press did
    // not use that number up.
    fs::remove(folder());
    pressF12();
    EXPECT_EQ(pngSize(shot(0)).first, 1024) << "the next press works once the folder can be made";
}

TEST_F(ScreenshotTest, APictureThatCannotBeWrittenIsOneMessageAndTheNextPressGoesOn) {
    fs::create_directories(folder());
    // Number 0 itself stays free, so it is chosen and the failure comes in the write.
    fs::create_directory(temporaryFileFor(shot(0)));  // the safe writer cannot make its temporary file
    testing::internal::CaptureStderr();
    pressF12();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(shot(0).string()), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FALSE(fs::exists(shot(0)));
    pressF12();
    // The blocking folder is still there, so trying 0 again would fail again. The next press has
    // to move on to 1.
    EXPECT_EQ(pngSize(shot(1)).first, 1024);
}

// A headless run draws only the frames a dump or shot looks at; the step that sees F12 is drawn all the same.
TEST(ScreenshotHeadless, TheStepThatSeesF12IsDrawnWhenNothingElseLooksAtIt) {
    const test::TempDir dir;
    // Each run gets a save folder of its own, so both pictures are number 0. The returned path is
    // not checked here; the size and content checks below would show a missing picture.
    const auto run = [&](const std::string& name, const std::string& script) {
        const fs::path saves = dir.path() / name;
        fs::create_directories(saves);
        const fs::path file = dir.path() / (name + ".txt");
        std::ofstream(file) << script;
        const test::Finished done = test::runChild(
            {QV_BINARY, "--headless", "--seed", "5", "--save-dir", saves.string(), "--script", file.string()},
            dir.path());
        EXPECT_EQ(done.exitCode, 0) << done.errors;
        return saves / "screenshots" / "screenshot_0.png";
    };
    // The two scripts differ only in the shot line, which makes the second run look at the step
    // that sees the key. The closing 25 steps let the game move on after it.
    const fs::path unlooked = run("unlooked", "step 40\nkey 123\nstep 1\nstep 25\n");
    const fs::path shot = dir.path() / "looked.png";
    const fs::path looked = run("looked", "step 40\nkey 123\nstep 1\nshot " + shot.string() + "\nstep 25\n");
    EXPECT_EQ(pngSize(unlooked), std::make_pair(1024, 768));
    EXPECT_EQ(contents(unlooked), contents(looked));
    EXPECT_EQ(contents(looked), contents(shot)) << "the F12 step's own frame";
}

}  // namespace
}  // namespace qv
