// crash_save_child FOLDER AUTOSAVE_STEPS [STEPS]: builds the busy town with its stations and fleet, then plays it
// on, autosaving into FOLDER every few steps, until it is killed, or given STEPS until it has played that many
// steps more, when it ends with 0. Every step brings in one unit of money, so each save's money tells it apart,
// and one station comes and goes. On stdout, flushed at once: "taken N money M"
// as save N is taken (M its money) and "written N" as the saves written whole reach N.
#include <charconv>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/session.h"
#include "persistence/save_keeper.h"
#include "stations/station_menu.h"
#include "stations/station_upgrade.h"
#include "support/busy_town.h"
#include "ui/achievements.h"

namespace {

// Hands the game's saves to the keeper once the town stands (building it would queue hundreds), reports each,
// and keeps at most two waiting: the writer is then always at work, so a kill lands in the middle of a save.
class ReportingSaves final : public qv::SaveKeeping {
public:
    explicit ReportingSaves(const std::filesystem::path& folder) : keeper_(folder) {}

    void saveNow(qv::Game& game) override {
        if (!playing_) return;
        if (keeper_.savesTaken() >= keeper_.savesWritten() + 2) {
            keeper_.finishWriting();
            reportWritten();
        }
        // Said before the save is handed over: a kill in between leaves a save told of but never written,
        // never one written but not told of.
        std::cout << "taken " << keeper_.savesTaken() + 1 << " money " << game.g.money << std::endl;
        keeper_.saveNow(game);
    }
    void finishWriting() override { keeper_.finishWriting(); }
    void discardPending() override { keeper_.discardPending(); }
    bool takeFailure() override { return keeper_.takeFailure(); }
    std::optional<std::string> moveSaveToPrevious() override { return keeper_.moveSaveToPrevious(); }

    void startPlaying() { playing_ = true; }
    void reportWritten() {
        const std::size_t written = keeper_.savesWritten();
        if (written == reported_) return;
        reported_ = written;
        std::cout << "written " << written << std::endl;
    }

private:
    qv::SaveKeeper keeper_;
    bool playing_ = false;
    std::size_t reported_ = 0;
};

std::string rightClickAt(qv::Point world) {
    return "pointer 0 world " + std::to_string(world.x) + " " + std::to_string(world.y) +
           "\npress 0 right\nstep 1\nrelease 0 right\nstep 1\n";
}

// The first stations go up one, two and three levels through their panels, as a player upgrades them, so the
// saves hold stations of four levels. True when they did.
bool upgradeStations(qv::Session& session) {
    std::vector<qv::StationPanel*> signs;
    session.game().room.each<qv::StationPanel>([&](qv::StationPanel& sign) { signs.push_back(&sign); });
    constexpr int kMostUpgrades = 3;
    if (signs.size() < kMostUpgrades) return false;
    for (int n = 1; n <= kMostUpgrades; ++n) {
        std::string script = rightClickAt(signs[n - 1]->position()) + "step 40\n";
        for (int k = 1; k <= n; ++k) {
            const qv::ScreenRect& b = qv::kStationUpgradeButtons[static_cast<std::size_t>(k - 1)].button;
            script += busy::clickScreen({(b.left + b.right) / 2, (b.top + b.bottom) / 2}) + "step 5\n";
        }
        busy::play(session, script + busy::clickScreen(qv::kStationMenuClose.centre) + "step 40\n");
    }
    for (int n = 1; n <= kMostUpgrades; ++n)
        if (qv::stationLevelOfType(signs[n - 1]->type) != 1 + n) return false;
    return true;
}

// Plays one command of a script as busy::play does, but a step at a time, each bringing in its unit of money.
void playEarning(qv::Session& session, ReportingSaves& saves, const qv::ScriptCommand& c) {
    if (c.kind != qv::ScriptCommand::Kind::Step) {
        session.apply(c);
        return;
    }
    for (int k = 0; k < c.count; ++k) {
        session.step(1, qv::Session::Frames::None);
        session.game().g.money += 1;
        saves.reportWritten();
    }
}
void playEarning(qv::Session& session, ReportingSaves& saves, const std::string& script) {
    for (const qv::ScriptCommand& c : qv::parseScript(script).commands) playEarning(session, saves, c);
}

// The game does things of its own that would take the child's clicks. An achievement won meanwhile shows its
// notice over everything until it is acknowledged, and a press goes by the frame before it, so a step passes
// after the last acknowledgement. A bus worn out on the cracks draws the view to its wreck ten steps before it
// blows up, so a click aimed at a point of the map would land wherever that point has gone. So before each click
// the child acknowledges the notices, and before one aimed at the map it waits until no wreck is coming and
// brings the view home with the 0 key, as a player looks back at the station: the click lands within the ten
// steps any new wreck leaves it.
void clearTheWay(qv::Session& session, ReportingSaves& saves, bool aimedAtMap) {
    qv::Game& game = session.game();
    const qv::ScreenRect& ok = qv::kAchievementAcknowledge;
    while (qv::shownAchievement(game.g))
        playEarning(session, saves,
                    busy::clickScreen({(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2}) + "step 1\n");
    if (!aimedAtMap) return;
    const auto wreckComing = [&game] {
        bool coming = false;
        game.room.each<qv::Bus>([&](qv::Bus& bus) { coming = coming || bus.timer(qv::Bus::FocusView) > 0; });
        return coming;
    };
    while (wreckComing()) playEarning(session, saves, "step 1\n");
    const std::string home = std::to_string(qv::key::Digit0);
    playEarning(session, saves, "key " + home + "\nstep 1\nkeyup " + home + "\nstep 1\n");
}

// Plays a script with the way cleared before each click.
void playClearing(qv::Session& session, ReportingSaves& saves, const std::string& script) {
    using Kind = qv::ScriptCommand::Kind;
    for (const qv::ScriptCommand& c : qv::parseScript(script).commands) {
        if (c.kind == Kind::PointerScreen || c.kind == Kind::PointerWorld)
            clearTheWay(session, saves, c.kind == Kind::PointerWorld);
        playEarning(session, saves, c);
    }
}

// While the town plays, one station is taken down through its panel and put up again with the station tool,
// in turn, so saves differ in their stations, signs, registry rows, buildings and the stops on them, and a
// save cut short mixes two of them.
constexpr int kStepsBetweenChurns = 20;

std::string takeDown(qv::Game& game, qv::Cell site) {
    double row = -1;
    game.room.each<qv::Station>([&](qv::Station& s) {
        if (s.stationx + 1 == site.i && s.stationy + 1 == site.j) row = s.stationszam;
    });
    qv::Point sign;
    game.room.each<qv::StationPanel>([&](qv::StationPanel& p) {
        if (p.sorszam == row) sign = p.position();
    });
    const qv::ScreenRect& b = qv::kStationRemoveButton;
    return rightClickAt(sign) + "step 40\n" + busy::clickScreen({(b.left + b.right) / 2, (b.top + b.bottom) / 2}) +
           "step 40\n";
}

std::string putUp(qv::Cell site) {
    return busy::clickScreen(qv::kStationButton.centre) + busy::clicksOn({site}) +
           busy::clickScreen(qv::kStationButton.centre);
}

// A whole number of at least 1, or nothing.
std::optional<long> positive(std::string_view text) {
    long n = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), n).ec != std::errc{} || n < 1) return {};
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<long> autosaveSteps = argc == 3 || argc == 4 ? positive(argv[2]) : std::nullopt;
    const std::optional<long> playedSteps = argc == 4 ? positive(argv[3]) : std::nullopt;
    if (!autosaveSteps || (argc == 4 && !playedSteps)) {
        std::cerr << "usage: crash_save_child FOLDER AUTOSAVE_STEPS [STEPS]\n";
        return 2;
    }
    std::cout.precision(17);
    qv::Session session(qv::GameOptions{
        .seed = busy::kSeed, .saveDir = argv[1], .autosaveSteps = static_cast<double>(*autosaveSteps)});
    ReportingSaves saves(argv[1]);
    session.game().useSaves(saves);
    session.step(busy::kGenerated, qv::Session::Frames::None);
    std::vector<qv::Cell> stations;
    if (!busy::buildBusyTown(session) || !busy::placeStations(session, stations) ||
        !busy::putFleetOnRoutes(session, stations) || !upgradeStations(session)) {
        std::cerr << "crash_save_child: the busy town did not come out as planned\n";
        return 1;
    }
    saves.startPlaying();
    const qv::Cell churned = stations.back();
    qv::Room& room = session.game().room;
    const long end = playedSteps ? room.stepNumber() + *playedSteps : std::numeric_limits<long>::max();
    for (bool standing = true; room.stepNumber() < end; standing = !standing) {
        playClearing(session, saves, standing ? takeDown(session.game(), churned) : putUp(churned));
        playEarning(session, saves, "step " + std::to_string(kStepsBetweenChurns) + "\n");
        if (room.count<qv::Station>() != busy::kStations - (standing ? 1 : 0)) {
            std::cerr << "crash_save_child: at step " << room.stepNumber() << " the station did not "
                      << (standing ? "go" : "come back") << " as planned\n";
            return 1;
        }
    }
    return 0;
}
