// Sets of files replaced together: a failure at any file keeps every old one, a kill between the renames is
// finished by the next start, a commit record that does not hold is never followed, and the writer goes only
// where it should (through a link the player made, never through one planted at a temporary file's name).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/file_set.h"
#include "platform/safe_write.h"
#include "support/harness.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 6> kNames{"Terrain1.ini", "Terrain2.ini", "Save.ini",
                                            "Objects.ini",  "Array.ini",    "Array2.ini"};
constexpr std::size_t kBig = 200'000;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The texts of one set: each file says which set and which file it is; one file may be made long.
struct Texts {
    explicit Texts(const std::string& tag, std::size_t longFile = kNames.size()) {
        for (std::size_t k = 0; k < kNames.size(); ++k) {
            texts[k] = tag + " " + kNames[k];
            if (k == longFile) texts[k].append(kBig, 'x');
        }
    }
    std::array<NamedText, kNames.size()> files() const {
        std::array<NamedText, kNames.size()> out;
        for (std::size_t k = 0; k < kNames.size(); ++k) out[k] = {kNames[k], texts[k]};
        return out;
    }
    std::array<std::string, kNames.size()> texts;
};

std::optional<std::string> write(const fs::path& folder, const Texts& t, const RenameWatcher& watcher = {}) {
    const auto files = t.files();
    return writeFileSet(folder, files, "7", watcher);
}

// Which set each file comes from ("-" for a file none of ours).
std::vector<std::string> tagsIn(const fs::path& folder) {
    std::vector<std::string> tags;
    for (const char* name : kNames) {
        const std::string text = contentOf(folder / name);
        const std::size_t space = text.find(' ');
        tags.push_back(space == std::string::npos ? "-" : text.substr(0, space));
    }
    return tags;
}

std::vector<std::string> all(const std::string& tag) { return std::vector<std::string>(kNames.size(), tag); }

// Anything a save leaves beside the files when it is done: temporary files or the commit record.
std::vector<std::string> leftovers(const fs::path& folder) {
    std::vector<std::string> found;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() == ".tmp" || name == kCommitRecordName) found.push_back(name);
    }
    return found;
}

// Runs `work` in a child process and returns how it ended: its exit code, or 128 + the signal that ended it.
int inChild(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(work());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(FileSet, AFailureAtAnyFileKeepsEveryOldFile) {
    for (std::size_t failing = 0; failing < kNames.size(); ++failing) {
        SCOPED_TRACE(kNames[failing]);
        // A full disk, as a file-size limit gives it, at the one long file.
        test::TempDir dir;
        ASSERT_EQ(write(dir.path(), Texts("old")), std::nullopt);
        const int ended = inChild([&] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit cap{kBig / 2, kBig / 2};
            if (::setrlimit(RLIMIT_FSIZE, &cap) != 0) return 77;
            const std::optional<std::string> failure = write(dir.path(), Texts("new", failing));
            const bool named = failure && failure->find(kNames[failing]) != std::string::npos &&
                               failure->find("too large") != std::string::npos;
            return named ? 0 : 1;
        });
        EXPECT_EQ(ended, 0) << "the failure names the file and the reason";
        EXPECT_EQ(tagsIn(dir.path()), all("old"));
        EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{});

        // A folder standing where the file goes.
        fs::remove(dir.path() / kNames[failing]);
        fs::create_directory(dir.path() / kNames[failing]);
        EXPECT_NE(write(dir.path(), Texts("new")), std::nullopt);
        std::vector<std::string> expected = all("old");
        expected[failing] = "-";
        EXPECT_EQ(tagsIn(dir.path()), expected);
        EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{});
    }
}

TEST(FileSet, AKillBetweenTheRenamesIsFinishedAtTheNextStart) {
    for (std::size_t renamed = 0; renamed <= kNames.size(); ++renamed) {
        SCOPED_TRACE(std::to_string(renamed) + " renamed before the kill");
        test::TempDir dir;
        ASSERT_EQ(write(dir.path(), Texts("old")), std::nullopt);
        const int ended = inChild([&] {
            write(dir.path(), Texts("new"), [&](std::size_t done) {
                if (done == renamed) ::raise(SIGKILL);
            });
            return 0;
        });
        ASSERT_EQ(ended, 128 + SIGKILL);
        std::vector<std::string> mixed = all("old");
        for (std::size_t k = 0; k < renamed; ++k) mixed[k] = "new";
        EXPECT_EQ(tagsIn(dir.path()), mixed) << "what a start without the record would find";

        testing::internal::CaptureStderr();
        const InterruptedSet finished = finishInterruptedFileSet(dir.path(), kNames);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(finished, renamed < kNames.size() ? InterruptedSet::Finished : InterruptedSet::None);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), renamed < kNames.size() ? 1 : 0) << said;
        EXPECT_EQ(tagsIn(dir.path()), all("new"));
        EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{}) << "the record goes; no temporary file was left";
        EXPECT_EQ(finishInterruptedFileSet(dir.path(), kNames), InterruptedSet::None) << "a second start finds nothing";
    }
}

TEST(FileSet, ACommitRecordThatDoesNotHoldIsNeverFollowed) {
    const fs::path record = kCommitRecordName;
    const struct {
        const char* what;
        std::function<void(const fs::path& folder)> spoil;
        InterruptedSet expected;
    } cases[] = {
        {"a record cut short while it was written",
         [&](const fs::path& folder) {
             const std::string text = contentOf(folder / record);
             std::ofstream(folder / record, std::ios::binary | std::ios::trunc) << text.substr(0, text.size() - 3);
         },
         InterruptedSet::None},
        {"a temporary file changed after the record",
         [](const fs::path& folder) {
             for (const fs::directory_entry& e : fs::directory_iterator(folder))
                 if (e.path().filename().string().starts_with("Objects.ini."))
                     std::ofstream(e.path(), std::ios::app) << "!";
         },
         InterruptedSet::Dropped},
        {"a record that names a file outside the set",
         [&](const fs::path& folder) {
             std::string text = contentOf(folder / record);
             text.replace(text.find("Save.ini"), 8, "Save.ink");
             std::ofstream(folder / record, std::ios::binary | std::ios::trunc) << text;
         },
         InterruptedSet::None},
        {"a record that is a folder", [&](const fs::path& folder) {
             fs::remove(folder / record);
             fs::create_directory(folder / record);
         },
         InterruptedSet::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        ASSERT_EQ(write(dir.path(), Texts("old")), std::nullopt);
        ASSERT_EQ(inChild([&] {
                      write(dir.path(), Texts("new"), [](std::size_t) { ::raise(SIGKILL); });
                      return 0;
                  }),
                  128 + SIGKILL);
        c.spoil(dir.path());
        testing::internal::CaptureStderr();
        EXPECT_EQ(finishInterruptedFileSet(dir.path(), kNames), c.expected);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(tagsIn(dir.path()), all("old"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / record)) && !fs::is_directory(dir.path() / record));
    }
}

TEST(FileSet, WritesGoWhereTheyShouldAndNowhereElse) {
    test::TempDir dir;
    const fs::path folder = dir.path() / "save";
    const fs::path elsewhere = dir.path() / "elsewhere";
    fs::create_directories(elsewhere);
    ASSERT_EQ(write(folder, Texts("old")), std::nullopt);

    // The player keeps Save.ini elsewhere through a link, and has made Array.ini private.
    fs::rename(folder / "Save.ini", elsewhere / "kept.ini");
    fs::create_symlink(elsewhere / "kept.ini", folder / "Save.ini");
    fs::permissions(folder / "Array.ini", fs::perms::owner_read | fs::perms::owner_write);
    // Links planted at this process's temporary file names: a symbolic one and a hard one to outside files.
    std::ofstream(elsewhere / "victim1") << "untouched";
    std::ofstream(elsewhere / "victim2") << "untouched";
    fs::create_symlink(elsewhere / "victim1", temporaryFileFor(folder / "Objects.ini"));
    fs::create_hard_link(elsewhere / "victim2", temporaryFileFor(folder / "Terrain2.ini"));
    // A named pipe where a file goes would hold a writer that opened it for ever.
    fs::remove(folder / "Array2.ini");
    ASSERT_EQ(::mkfifo((folder / "Array2.ini").c_str(), 0600), 0);

    ASSERT_EQ(write(folder, Texts("new")), std::nullopt);
    EXPECT_EQ(tagsIn(folder), all("new"));
    EXPECT_TRUE(fs::is_symlink(folder / "Save.ini")) << "the player's link stays";
    EXPECT_EQ(contentOf(elsewhere / "kept.ini"), "new Save.ini");
    EXPECT_EQ(fs::status(folder / "Array.ini").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(contentOf(elsewhere / "victim1"), "untouched");
    EXPECT_EQ(contentOf(elsewhere / "victim2"), "untouched");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "Array2.ini")));
    EXPECT_EQ(leftovers(folder), std::vector<std::string>{});
    EXPECT_EQ(leftovers(elsewhere), std::vector<std::string>{});

    // A save folder removed while the game runs is made again.
    fs::remove_all(folder);
    ASSERT_EQ(write(folder, Texts("after")), std::nullopt);
    EXPECT_EQ(tagsIn(folder), all("after"));
}

}  // namespace
}  // namespace qv
