// The save writer: saves reach the folder whole, at most one waits while another is written, a failing file
// keeps every old file and is reported once per run of failures, and a new game's discard lets no old save back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <chrono>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <thread>
#include <vector>

#include "persistence/save_writer.h"
#include "platform/folder_lock.h"
#include "platform/safe_write.h"
#include "support/harness.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using Tags = std::vector<std::string>;

// Each file of the save tagged `tag` says which save and which file it is.
SaveTexts tagged(const std::string& tag) {
    SaveTexts save;
    for (std::size_t file = 0; file < kSaveFileCount; ++file) save.files[file] = tag + " " + kSaveFileNames[file];
    return save;
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The tag of the save each file comes from, in writing order ("-" for a file that holds none of ours).
Tags tagsIn(const fs::path& folder) {
    Tags tags;
    for (const char* name : kSaveFileNames) {
        const std::string text = contentOf(folder / name);
        const std::size_t space = text.find(' ');
        const bool ours = space != std::string::npos && text.substr(space + 1) == name;
        tags.push_back(ours ? text.substr(0, space) : "-");
    }
    return tags;
}

Tags all(const std::string& tag) { return Tags(kSaveFileCount, tag); }

bool anyTemporaryFileIn(const fs::path& folder) {
    return std::any_of(fs::directory_iterator(folder), fs::directory_iterator(),
                       [](const fs::directory_entry& entry) { return entry.path().extension() == ".tmp"; });
}

// Hands the saves over, waits for them, and returns what the writer printed on stderr meanwhile.
std::string stderrOfSaves(SaveWriter& writer, std::initializer_list<const char*> tags) {
    testing::internal::CaptureStderr();
    for (const char* tag : tags) writer.write(tagged(tag));
    writer.waitUntilWritten();
    return testing::internal::GetCapturedStderr();
}

long linesIn(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// Holds the writer's first save once its files are on disk, before any is put in place, until released.
class Gate {
public:
    RenameWatcher watcher() {
        return [this](std::size_t renamed) {
            std::unique_lock lock(mutex_);
            if (renamed != 0 || used_) return;
            used_ = held_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return !held_; });
        };
    }
    void waitUntilHeld() {
        std::unique_lock lock(mutex_);
        ASSERT_TRUE(changed_.wait_for(lock, std::chrono::seconds(10), [this] { return held_; }))
            << "the first save never began";
    }
    void release() {
        const std::lock_guard lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool used_ = false, held_ = false;
};

TEST(SaveWriter, SavesReachTheFolderWholeAndInOrder) {
    TempDir dir;
    SaveWriter writer(dir.path());
    SaveTexts big = tagged("first");
    big[SaveFile::Objects].append(300'000, 'x');  // longer than a single write() is sure to take
    writer.write(big);
    writer.waitUntilWritten();
    EXPECT_EQ(contentOf(dir.path() / "Objects.ini"), big[SaveFile::Objects]);
    EXPECT_EQ(tagsIn(dir.path())[0], "first");

    EXPECT_EQ(stderrOfSaves(writer, {"second", "third", "fourth"}), "");
    EXPECT_EQ(tagsIn(dir.path()), all("fourth"));
    EXPECT_GE(writer.savesWritten(), 2u);
    EXPECT_LE(writer.savesWritten(), 4u);
    EXPECT_FALSE(writer.takeFailure());
    EXPECT_FALSE(anyTemporaryFileIn(dir.path()));
}

TEST(SaveWriter, AFailingFileStopsItsSaveAndIsReportedOncePerRunOfFailures) {
    TempDir dir;
    SaveWriter writer(dir.path());
    writer.write(tagged("old"));
    writer.waitUntilWritten();
    const fs::path blocked = dir.path() / "Save.ini";
    const auto blockSaveFile = [&] {
        fs::remove(blocked);
        fs::create_directory(blocked);
    };

    blockSaveFile();
    const std::string printed = stderrOfSaves(writer, {"new", "newer"});
    EXPECT_EQ(linesIn(printed), 1) << printed;
    EXPECT_NE(printed.find(blocked.string()), std::string::npos) << printed;
    EXPECT_EQ(tagsIn(dir.path()), (Tags{"old", "old", "-", "old", "old", "old", "old"})) << "a save is all or nothing";
    EXPECT_TRUE(fs::is_directory(blocked)) << "a folder in the way is not ours to remove";
    EXPECT_TRUE(writer.takeFailure());
    EXPECT_FALSE(writer.takeFailure()) << "a failure is told once";
    EXPECT_EQ(writer.savesWritten(), 1u);

    fs::remove(blocked);
    EXPECT_EQ(stderrOfSaves(writer, {"whole"}), "");
    EXPECT_EQ(tagsIn(dir.path()), all("whole"));
    EXPECT_FALSE(writer.takeFailure());

    // After a save that got through, the next failure is news again.
    blockSaveFile();
    EXPECT_EQ(linesIn(stderrOfSaves(writer, {"again"})), 1);
    EXPECT_TRUE(writer.takeFailure());
    EXPECT_EQ(writer.savesWritten(), 2u);
    EXPECT_FALSE(anyTemporaryFileIn(dir.path()));
    EXPECT_FALSE(fs::exists(dir.path() / kCommitRecordName));
}

// The game's lock goes with a save folder removed while it runs. The save that makes the folder again locks it
// again, so a second game cannot start on it; a folder a second game made again and holds is that game's, and
// saves wait until it is gone.
TEST(SaveWriter, AFolderMadeAgainIsLockedAgainBeforeASaveGoesIn) {
    TempDir dir;
    const fs::path folder = dir.path() / "save";
    fs::create_directory(folder);
    const FolderLock atStart(folder);  // as the game takes it when it starts
    SaveWriter writer(folder);
    EXPECT_EQ(stderrOfSaves(writer, {"first"}), "") << "the folder the game locked is saved into as it stands";

    fs::remove_all(folder);
    const std::string remade = stderrOfSaves(writer, {"second"});
    EXPECT_EQ(tagsIn(folder), all("second"));
    EXPECT_EQ(linesIn(remade), 1) << remade;
    EXPECT_NE(remade.find("locked again"), std::string::npos) << remade;
    EXPECT_EQ(FolderLock(folder).state(), FolderLock::State::InUse) << "a second game is kept out";

    fs::remove_all(folder);
    fs::create_directory(folder);
    {
        const FolderLock second(folder);
        ASSERT_EQ(second.state(), FolderLock::State::Held);
        std::ofstream(folder / "Save.ini") << "the second game's";
        const std::string refused = stderrOfSaves(writer, {"third"});
        EXPECT_EQ(stderrOfSaves(writer, {"fourth"}), "") << "said once";
        EXPECT_NE(refused.find("in use by another running game"), std::string::npos) << refused;
        EXPECT_TRUE(writer.takeFailure());
        EXPECT_EQ(contentOf(folder / "Save.ini"), "the second game's");
        EXPECT_EQ(tagsIn(folder)[1], "-");
    }
    EXPECT_NE(stderrOfSaves(writer, {"fifth"}).find("locked again"), std::string::npos);
    EXPECT_EQ(tagsIn(folder), all("fifth"));
    EXPECT_FALSE(writer.takeFailure());
    EXPECT_EQ(FolderLock(folder).state(), FolderLock::State::InUse);
}

TEST(SaveWriter, AtMostOneSaveWaitsAndTheNewestTakesItsPlace) {
    TempDir dir;
    Gate gate;
    SaveWriter writer(dir.path(), gate.watcher());
    writer.write(tagged("held"));
    gate.waitUntilHeld();
    for (int n = 0; n < 100; ++n) writer.write(tagged("waiting" + std::to_string(n)));
    gate.release();
    writer.waitUntilWritten();
    EXPECT_EQ(writer.savesWritten(), 2u) << "the one being written, then only the newest";
    EXPECT_EQ(tagsIn(dir.path()), all("waiting99"));
}

TEST(SaveWriter, DiscardingLetsNoOldSaveBackAfterANewGameClearsTheFolder) {
    TempDir dir;
    // The first save is held with its files on disk and none put in place yet: the later saves surely wait.
    Gate gate;
    SaveWriter writer(dir.path(), gate.watcher());
    writer.write(tagged("held"));
    gate.waitUntilHeld();
    writer.write(tagged("dropped"));
    writer.write(tagged("dropped-too"));

    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // lets the discard drop the waiting saves
        gate.release();
    });
    writer.discardPending();
    EXPECT_EQ(writer.savesWritten(), 1u) << "the save in progress is finished before the discard returns";
    releaser.join();
    EXPECT_EQ(tagsIn(dir.path()), all("held"));

    // A new game deletes the save files; nothing handed over before may bring them back.
    for (const char* name : kSaveFileNames) fs::remove(dir.path() / name);
    writer.waitUntilWritten();
    EXPECT_EQ(writer.savesWritten(), 1u);
    EXPECT_TRUE(fs::is_empty(dir.path()));

    // A temporary file of ours left in the folder goes too.
    std::ofstream(temporaryFileFor(dir.path() / "Objects.ini")) << "half a save";
    writer.discardPending();
    EXPECT_TRUE(fs::is_empty(dir.path()));

    writer.write(tagged("fresh"));
    writer.waitUntilWritten();
    EXPECT_EQ(tagsIn(dir.path()), all("fresh"));
}

TEST(SaveWriter, TheNewestSaveHandedOverIsWrittenBeforeTheWriterGoes) {
    TempDir dir;
    {
        SaveWriter writer(dir.path());
        for (const char* tag : {"one", "two", "three"}) writer.write(tagged(tag));
    }
    EXPECT_EQ(tagsIn(dir.path()), all("three"));
    EXPECT_FALSE(anyTemporaryFileIn(dir.path()));
}

}  // namespace
}  // namespace qv::test
