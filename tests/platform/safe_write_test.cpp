// Whole-file writes: a file is replaced whole or not at all, devices and pipes are written in place, and every
// failure says which path and why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/safe_write.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// What each flush to disk was of (a folder or not), and what the watched file held at that moment.
struct FlushLog {
    const fs::path* watched = nullptr;
    std::vector<std::pair<bool, std::string>> flushes;
};
FlushLog flushLog;

}  // namespace

// Every flush of this test program passes through here on its way to the kernel, so a test sees what a write
// flushed, and whether before or after the new file took the old one's place.
extern "C" int fsync(int fd) {
    if (flushLog.watched) {
        struct stat flushed {};
        ::fstat(fd, &flushed);
        flushLog.flushes.emplace_back(S_ISDIR(flushed.st_mode), contentOf(*flushLog.watched));
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace qv {
namespace {

// Runs a write and returns what it printed on stderr.
std::string stderrOf(bool& result, const fs::path& file, std::string_view bytes, std::string* failure = nullptr) {
    testing::internal::CaptureStderr();
    result = writeFileSafely(file, bytes, failure);
    return testing::internal::GetCapturedStderr();
}

TEST(SafeWrite, ReplacesARegularFileWholeAndLeavesNoTemporaryFile) {
    test::TempDir dir;
    const fs::path file = dir.path() / "Save.ini";
    ASSERT_TRUE(writeFileSafely(file, "first"));
    ASSERT_TRUE(writeFileSafely(file, "second, longer"));
    EXPECT_EQ(contentOf(file), "second, longer");
    EXPECT_FALSE(fs::exists(temporaryFileFor(file)));

    // The new text is on disk before it replaces the old, and the folder, which holds the rename, after.
    flushLog = {.watched = &file, .flushes = {}};
    ASSERT_TRUE(writeFileSafely(file, "third"));
    flushLog.watched = nullptr;
    EXPECT_EQ(flushLog.flushes,
              (std::vector<std::pair<bool, std::string>>{{false, "second, longer"}, {true, "third"}}));

    // Through a link, the file it names is replaced and the link stays a link.
    const fs::path link = dir.path() / "link.ini";
    fs::create_symlink(file, link);
    ASSERT_TRUE(writeFileSafely(link, "through the link"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contentOf(file), "through the link");
}

TEST(SafeWrite, AFileWrittenInPartsAppearsOnlyWhenFinished) {
    test::TempDir dir;
    const fs::path file = dir.path() / "input.txt";
    ASSERT_TRUE(writeFileSafely(file, "old"));
    {
        SafeFileWriter unfinished(file);
        ASSERT_TRUE(unfinished.append("never "));
        EXPECT_EQ(contentOf(file), "old");
    }
    EXPECT_EQ(contentOf(file), "old");
    EXPECT_FALSE(fs::exists(temporaryFileFor(file))) << "a writer dropped unfinished cleans up";

    SafeFileWriter writer(file);
    ASSERT_TRUE(writer.append("step 5\n"));
    ASSERT_TRUE(writer.append("step 7\n"));
    EXPECT_EQ(contentOf(file), "old");
    ASSERT_TRUE(writer.finish());
    EXPECT_EQ(contentOf(file), "step 5\nstep 7\n");
}

TEST(SafeWrite, AFailureNamesThePathAndKeepsTheOldFile) {
    test::TempDir dir;
    const fs::path file = dir.path() / "Save.ini";
    ASSERT_TRUE(writeFileSafely(file, "old"));
    fs::create_directory(temporaryFileFor(file));  // where the temporary file would go
    fs::create_directory(dir.path() / "folder");
    fs::create_symlink("loop", dir.path() / "loop");

    const struct {
        fs::path path;
        const char* reason;
    } cases[] = {
        {file, "Is a directory"},
        {dir.path() / "folder", "folder"},
        {dir.path() / "missing" / "Save.ini", "No such file"},
        {dir.path() / "loop", "symbolic links"},
        {"/dev/full", "No space left"},
    };
    for (const auto& c : cases) {
        bool result = true;
        const std::string message = stderrOf(result, c.path, "new");
        EXPECT_FALSE(result) << c.path;
        EXPECT_NE(message.find(c.path.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;

        // A caller that reports failures itself gets the same line, and stderr hears nothing.
        std::string failure;
        EXPECT_EQ(stderrOf(result, c.path, "new", &failure), "");
        EXPECT_FALSE(result) << c.path;
        EXPECT_EQ("quintavel: " + failure + "\n", message);
    }
    EXPECT_EQ(contentOf(file), "old");
    EXPECT_TRUE(fs::is_directory(temporaryFileFor(file))) << "a folder in the way is not removed";
}

TEST(SafeWrite, TheTemporaryFileIsAlwaysANewFileAndTheOldPermissionsStay) {
    test::TempDir dir;
    const fs::path file = dir.path() / "GameService.json";
    ASSERT_TRUE(writeFileSafely(file, "old"));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path outside = dir.path() / "outside";
    std::ofstream(outside) << "untouched";

    // Links planted where the temporary file goes, as another user of the folder could plant them.
    const std::function<void()> plants[] = {
        [&] { fs::create_symlink(outside, temporaryFileFor(file)); },
        [&] { fs::create_hard_link(outside, temporaryFileFor(file)); },
        [&] { std::ofstream(temporaryFileFor(file)) << "a leftover of a crashed writer"; },
    };
    for (const auto& plant : plants) {
        plant();
        ASSERT_TRUE(writeFileSafely(file, "new"));
        EXPECT_EQ(contentOf(file), "new");
        EXPECT_EQ(contentOf(outside), "untouched");
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporaryFileFor(file))));
    }

    // A pipe where the game's own file goes is replaced by the file, never written into.
    const fs::path pipe = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_TRUE(writeFileSafely(pipe, "a file now", nullptr, NotAFile::Replace));
    EXPECT_EQ(contentOf(pipe), "a file now");
}

TEST(SafeWrite, DevicesAndPipesAreWrittenInPlace) {
    ASSERT_TRUE(writeFileSafely("/dev/null", "nothing"));
    EXPECT_TRUE(fs::is_character_file("/dev/null")) << "a device is never replaced by a file";

    // Standard output redirected into a file: written where it points, after what it holds, and kept a link.
    test::TempDir dir;
    const fs::path redirected = dir.path() / "out.txt";
    std::ofstream(redirected) << "before ";
    const int saved = ::dup(1);
    const int out = ::open(redirected.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(out, 0);
    ::dup2(out, 1);
    const bool written = writeFileSafely("/dev/stdout", "after");
    ::dup2(saved, 1);
    ::close(out);
    ::close(saved);
    EXPECT_TRUE(written);
    EXPECT_EQ(contentOf(redirected), "before after");
    EXPECT_TRUE(fs::is_symlink("/dev/stdout"));

    // A folder under /dev is still a folder of files.
    if (fs::is_directory("/dev/shm")) {
        const fs::path shared = "/dev/shm/quintavel-safe-write-" + std::to_string(::getpid());
        EXPECT_TRUE(writeFileSafely(shared, "in memory"));
        EXPECT_EQ(contentOf(shared), "in memory");
        fs::remove(shared);
    }

    const fs::path pipe = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(writeFileSafely(pipe, "through the pipe"));
    char buffer[64] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 16);
    EXPECT_STREQ(buffer, "through the pipe");
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(pipe));
}

}  // namespace
}  // namespace qv
