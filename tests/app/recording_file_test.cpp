// A recording reaches its file whole when the game ends, and a file that cannot take it is reported.
#include "app/recording_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/harness.h"

namespace qv {
namespace {

// A file that cannot be opened gives an empty string, just like an empty file, so the comparisons
// in the tests are what tell the two apart.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The key code travels in `amount`, and the parsed script hands it back as the command's `count`.
InputEvent keyDown(int code) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.amount = code;
    return e;
}

TEST(RecordingFile, TheScriptAppearsWholeWhenTheGameEnds) {
    test::TempDir dir;
    const auto file = dir.path() / "input.txt";
    // The unnamed stream closes at the end of this statement, so the old text is on disk before
    // the recording is constructed.
    std::ofstream(file) << "an older recording\n";
    RecordingFile recording(file, 1024, 768);
    ASSERT_TRUE(recording.ok());
    recording.step();
    recording.event(keyDown(65), 1024, 768);
    recording.step();
    EXPECT_EQ(contentOf(file), "an older recording\n") << "nothing replaces the old file before the end";
    ASSERT_TRUE(recording.finish());

    const ParsedScript script = parseScript(contentOf(file));
    EXPECT_TRUE(script.errors.empty());
    ASSERT_EQ(script.commands.size(), 3u);  // step 1, key 65, step 1
    EXPECT_EQ(script.commands[1].kind, ScriptCommand::Kind::Key);
    EXPECT_EQ(script.commands[1].count, 65);
}

TEST(RecordingFile, AFileThatCannotTakeItIsReported) {
    test::TempDir dir;
    // Capturing starts before the constructor runs, because the message is expected from
    // construction itself.
    testing::internal::CaptureStderr();
    const RecordingFile nowhere(dir.path() / "missing" / "input.txt", 1024, 768);
    EXPECT_FALSE(nowhere.ok()) << "a path that cannot be written is known before the game starts";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("missing/input.txt"), std::string::npos);

    // On Linux this device opens normally but refuses written data with "no space left", so `ok()`
    // holds and the failure only shows once `finish()` has run.
    RecordingFile full("/dev/full", 1024, 768);
    ASSERT_TRUE(full.ok());
    testing::internal::CaptureStderr();
    full.step();
    EXPECT_FALSE(full.finish());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("/dev/full: No space left"), std::string::npos);
}

}  // namespace
}  // namespace qv
