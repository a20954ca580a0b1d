// Saves survive a crash: a child plays the busy town, autosaving every few steps, and is killed with SIGKILL at
// a random moment while it writes; a fresh start then finishes what the kill cut short and loads it. Every file
// must come from one save, the set must load whole and agree with itself, and lose at most the saves still being
// written: its money is that of the last save the child saw written whole, or of one taken after it.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "buses/bus.h"
#include "persistence/game_loader.h"
#include "persistence/save_folder_load.h"
#include "persistence/save_repair.h"
#include "platform/ini.h"
#include "stations/station.h"
#include "support/child_process.h"
#include "support/harness.h"
#include "ui/achievements.h"

extern char** environ;

namespace qv::test {
namespace {

constexpr int kShards = 10;         // run side by side, each its own test
constexpr int kKillsPerShard = 5;   // fifty kills in all
constexpr int kAutosaveSteps = 10;
constexpr int kBuses = 30, kStations = 30;  // the busy town's fleet and stations

// What the child said before it died.
struct ChildReport {
    std::map<std::size_t, double> moneyOfSave;  // save number -> its money
    std::size_t written = 0;                    // saves written whole, as last reported

    void read(const std::string& line) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        std::size_t n = 0;
        double money = 0;
        if (word == "taken" && words >> n >> word >> money) moneyOfSave[n] = money;
        if (word == "written" && words >> n) written = n;
    }
};

// The child with its stdout on a pipe, read line by line.
class Child {
public:
    explicit Child(const std::filesystem::path& folder) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string program = QV_CRASH_CHILD, dir = folder.string(), steps = std::to_string(kAutosaveSteps);
        char* argv[] = {program.data(), dir.data(), steps.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }

    // Reads what the child printed within the time given; false once its output is closed and read (it died).
    bool readFor(std::chrono::milliseconds wait, ChildReport& report) {
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(wait.count())) <= 0) return true;
        char chunk[4096];
        const ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0) return false;
        pending_.append(chunk, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
            report.read(pending_.substr(0, end));
        return true;
    }

    // Kills it without warning and waits until it is gone.
    void killNow() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
};

// Lets the child play until it has written `saves` saves (it keeps none from before the town stood), then
// waits a moment more and kills it. False when the child died or stalled on its own.
bool playThenKill(Child& child, ChildReport& report, std::size_t saves, std::chrono::microseconds lastWait) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (report.written < saves) {
        if (std::chrono::steady_clock::now() > giveUp || !child.readFor(std::chrono::milliseconds(50), report))
            return false;
    }
    std::this_thread::sleep_for(lastWait);
    child.killNow();
    // What it said before it died is still in the pipe.
    while (child.readFor(std::chrono::milliseconds(0), report)) {
    }
    return true;
}

// The cell of the road a station stands by, which its stops name.
Cell stationStopCell(const Station& s) {
    return {static_cast<int>(s.stationx) + 1, static_cast<int>(s.stationy) + 1};
}

void expectLoadsWhole(const std::filesystem::path& folder, const ChildReport& report) {
    // The set is loaded the way the game room loads one in its third step, into a game that found no save of
    // its own, so its money can be read before any bus earns in the step of the load.
    TempDir noSave;
    Session session(GameOptions{.seed = 99, .saveDir = noSave.path()});
    session.step(3, Session::Frames::None);
    finishInterruptedSave(folder);
    const SaveFolderFiles files = readSaveFolder(folder);
    for (std::size_t f = 0; f < kSaveFileCount; ++f)
        EXPECT_TRUE(files.files[f]) << kSaveFileNames[f] << " is unusable";
    // Every file comes from one save: the start never has two to make agree.
    std::vector<double> counters;
    for (const auto& file : files.files)
        if (file) counters.push_back(file->readNumber("Save", kSaveCounterKey, -1));
    EXPECT_EQ(std::ranges::count(counters, counters.empty() ? -1 : counters.front()), counters.size())
        << "the files come from more than one save";
    Game& game = session.game();
    loadGame(game, files);
    EXPECT_EQ(game.room.count<Bus>(), kBuses);
    EXPECT_GE(game.room.count<Station>(), kStations - 1) << "one station comes and goes as the child plays";
    EXPECT_EQ(findInconsistencies(game), std::vector<std::string>{});

    std::vector<Cell> stationCells;
    game.room.each<Station>([&](Station& s) { stationCells.push_back(stationStopCell(s)); });
    game.room.each<Bus>([&](Bus& bus) {
        for (int k = 1; k <= kRouteStops; ++k) {
            const Point stop = bus.stop(k);
            const bool unset = stop.x == 0 && stop.y == 0;
            EXPECT_TRUE(unset || std::ranges::count(stationCells, cellOfGrid(stop)) == 1)
                << "a bus keeps stop " << k << " at " << stop.x << ", " << stop.y << " where no station stands";
        }
    });

    std::vector<double> allowed;
    for (const auto& [save, money] : report.moneyOfSave)
        if (save >= report.written) allowed.push_back(money);
    EXPECT_EQ(std::ranges::count(allowed, game.g.money), 1)
        << "loaded money " << game.g.money << "; written whole: " << report.written << " of "
        << report.moneyOfSave.size() << " taken";
}

class CrashSaveTest : public ::testing::TestWithParam<int> {};

TEST_P(CrashSaveTest, AGameKilledWhileItSavesLoadsItsLastSave) {
    const char* chosen = std::getenv("QV_CRASH_SEED");
    const unsigned seed = chosen ? static_cast<unsigned>(std::strtoul(chosen, nullptr, 10)) : std::random_device{}();
    SCOPED_TRACE("QV_CRASH_SEED=" + std::to_string(seed) + " picks this shard's kill points again");
    std::mt19937 random(seed + static_cast<unsigned>(GetParam()));
    std::uniform_int_distribution<std::size_t> saves(1, 30);
    std::uniform_int_distribution<int> lastWait(0, 5000);
    for (int kill = 0; kill < kKillsPerShard; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        TempDir folder;
        ChildReport report;
        {
            Child child(folder.path());
            ASSERT_TRUE(child.started());
            const std::size_t target = saves(random);
            ASSERT_TRUE(playThenKill(child, report, target, std::chrono::microseconds(lastWait(random))))
                << "the child died or stalled before it was killed";
        }
        expectLoadsWhole(folder.path(), report);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, CrashSaveTest, ::testing::Range(0, kShards));

// The child plays on for as long as it is let live: past the buses worn out on the cracks, whose wrecks draw the
// view away from its station, and past the notice of ten days in business.
TEST(CrashSaveChildTest, KeepsChurningItsStationForTenDaysAndMore) {
    TempDir folder, scratch;
    const Finished run = runChild({QV_CRASH_CHILD, folder.path().string(), "10000", "120000"}, scratch.path());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::optional<IniFile> save = IniFile::load(folder.path() / "Save.ini");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->readNumber("Save", "achi5", 0), kAchievementAcknowledged) << "ten days in business were reached";
}

}  // namespace
}  // namespace qv::test
