// Shots, recordings and last frames that cannot be written: the program says which file and why, exits
// non-zero, and never leaves part of a file behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/safe_write.h"
#include "sdl/screenshot.h"
#include "support/child_process.h"
#include "support/harness.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Writes the text to shots.txt in the test's own directory and runs the real program on it there,
// with a fixed seed, so two runs of one script start alike. The caller's TempDir must outlive the
// call.
test::Finished runScript(const test::TempDir& dir, const std::string& text, const test::ChildLimits& limits = {}) {
    const fs::path script = dir.path() / "shots.txt";
    // The unnamed stream closes at the end of this statement, so the whole script is on disk
    // before the child reads it.
    std::ofstream(script) << text;
    return test::runChild({QV_BINARY, "--headless", "--seed", "1", "--save-dir", dir.path().string(), "--script",
                           script.string()},
                          dir.path(), limits);
}

TEST(Shot, AFullDeviceFailsTheScriptWithTheReason) {
    const test::TempDir dir;
    // Linux opens /dev/full without complaint and fails the writes with ENOSPC, so the error must
    // be caught while writing and not at the open.
    const test::Finished run = runScript(dir, "step 40\nshot /dev/full\nstep 10\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("cannot write /dev/full: No space left on device"), std::string::npos) << run.errors;
}

TEST(Shot, ADiskThatFillsUpLeavesNoPartOfThePicture) {
    const test::TempDir dir;
    const fs::path shot = dir.path() / "frame.png";
    // Room for the script's output files to start, not for a whole picture.
    const test::Finished run = runScript(dir, "step 40\nshot " + shot.string() + "\n", {.user = std::nullopt, .largestFile = 4096});
    // A platform that refuses the limit gives no evidence either way, so the test is skipped and
    // does not fail.
    if (run.exitCode == test::kLimitsRefused) GTEST_SKIP() << "cannot cap file sizes here";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("cannot write " + shot.string() + ": File too large"), std::string::npos) << run.errors;
    // rfind with start 0 returns 0 just when the name begins with frame.png, so a temporary file
    // named after the picture with a suffix counts as left behind too.
    for (const fs::directory_entry& e : fs::directory_iterator(dir.path()))
        EXPECT_NE(e.path().filename().string().rfind("frame.png", 0), 0u) << "left behind: " << e.path();
}

TEST(Shot, AShotThatFailsKeepsTheOldPicture) {
    test::Harness h{1};
    h.step(40);
    const fs::path shot = h.saveDir() / "frame.png";
    const auto take = [&] { return renderToPng(h.game().draws, h.game().view, 1024, 768, shot); };
    ASSERT_TRUE(take());
    const auto size = fs::file_size(shot);
    // A directory on the temporary file's path keeps it from being opened for writing, which makes
    // the second shot fail while the first picture stays in place.
    fs::create_directory(temporaryFileFor(shot));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(take());
    EXPECT_NE(testing::internal::GetCapturedStderr().find(shot.string()), std::string::npos);
    EXPECT_EQ(fs::file_size(shot), size);
    fs::remove(temporaryFileFor(shot));
    ASSERT_TRUE(take());
    EXPECT_EQ(fs::file_size(shot), size) << "the same frame, kept images and all, gives the same picture";
}

TEST(Shot, TheWindowReportsARecordingAndALastFrameItCannotWrite) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const test::TempDir dir;
    const test::Finished run = test::runChild(
        {"/bin/sh", "-c",
         "ASAN_OPTIONS=detect_leaks=0 exec xvfb-run -a -s '-screen 0 1280x800x24' " + std::string(QV_BINARY) +
             " --quit-after 30 --record /dev/full --shot-at-quit /dev/full --save-dir " + dir.path().string()},
        dir.path());
    EXPECT_EQ(run.exitCode, 1);
    // Both outputs go to the same path and give the same line, so finding it once would not show
    // that both failures were reported.
    const auto count = [&](const std::string& s) {
        std::size_t n = 0;
        for (auto at = run.errors.find(s); at != std::string::npos; at = run.errors.find(s, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("cannot write /dev/full: No space left on device"), 2u) << run.errors;
}

}  // namespace
}  // namespace qv
