// A game killed between the renames of a save: the next start finishes them before it loads, so it plays on with
// that save whole, never with a mix of it and the one before.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>

#include "persistence/save_set.h"
#include "persistence/save_snapshot.h"
#include "platform/file_set.h"
#include "platform/ini.h"
#include "support/harness.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using Files = std::vector<std::pair<std::string, std::string>>;

Files filesIn(const fs::path& folder) {
    Files files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.emplace_back(e.path().filename().string(), text.str());
    }
    return files;
}

// The folder as a game killed after `renamed` renames of `save` leaves it.
Files killedWhileSaving(const Files& before, const SaveTexts& save, std::size_t renamed) {
    TempDir folder;
    for (const auto& [name, text] : before) std::ofstream(folder.path() / name, std::ios::binary) << text;
    const pid_t child = ::fork();
    if (child == 0) {
        std::array<NamedText, kSaveFileCount> files;
        for (std::size_t k = 0; k < kSaveFileCount; ++k) files[k] = {kSaveFileNames[k], save.files[k]};
        writeFileSet(folder.path(), files, "2", [&](std::size_t done) {
            if (done == renamed) ::raise(SIGKILL);
        });
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    return filesIn(folder.path());
}

TEST(InterruptedSave, TheNextStartPlaysOnWithTheSaveTheKillCutShort) {
    Harness played{7};
    played.step(70);  // the first autosave is on disk
    const Files firstSave = filesIn(played.saveDir());
    played.g().money = 1234567;
    const SaveTexts secondSave = takeSave(played.game(), 2);

    for (const std::size_t renamed : {1u, 3u, 5u}) {
        SCOPED_TRACE(std::to_string(renamed) + " files renamed before the kill");
        testing::internal::CaptureStderr();
        Harness resumed{7, killedWhileSaving(firstSave, secondSave, renamed)};
        resumed.step(4);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("cut short"), std::string::npos) << said;
        EXPECT_EQ(said.find("two saves"), std::string::npos) << said;
        EXPECT_EQ(resumed.g().money, 1234567);
        for (const char* name : kSaveFileNames)
            EXPECT_EQ(IniFile::load(resumed.saveDir() / name)->readNumber("Save", kSaveCounterKey, -1), 2) << name;
    }
}

}  // namespace
}  // namespace qv::test
