// Records the full company's replay: plays a new game of the busy town's seed the way a player would (roads to
// the garage and the fuel station, lights, cracks, thirty stations and thirty buses routed in the route editor),
// keeps the fleet fuelled and serviced for twenty thousand frames, and writes the script with the digests its
// replay gives. Run it once when a replay is added; a change of the game never re-records one.
//   record_busy_company OUT.txt
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>

#include "buses/bus.h"
#include "buses/bus_selector.h"
#include "roads/crack.h"
#include "roads/road_shapes.h"
#include "support/busy_town.h"
#include "support/harness.h"
#include "support/replay.h"
#include "ui/achievements.h"
#include "ui/key_sequence.h"
#include "ui/tutorial.h"

namespace {

using qv::Cell;
using qv::Point;

constexpr long kLastStep = 20000;
constexpr int kMaintenanceEvery = 200;
constexpr double kGasolineBatchPrice = 500000;
constexpr double kServiceBelow = 50;
// Road from the streets' west column to the fuel station's and the garage's road stubs.
constexpr std::array<Cell, 6> kLinks{{{23, 27}, {24, 27}, {25, 27}, {23, 29}, {24, 29}, {25, 29}}};
// The top bar's fuel figures open the fuel panel; its gasoline button buys a batch and its close circle closes.
constexpr Point kFuelFigures{780, 28};
constexpr Point kGasolineButton{170, 730};
constexpr Point kFuelPanelClose{953, 530};

// The session and the script text of everything played into it.
class Transcript {
public:
    explicit Transcript(qv::Session& session) : session_(session) {}
    void play(const std::string& script) {
        for (const qv::ScriptCommand& c : qv::parseScript(script).commands) qv::test::playUndrawn(session_, c);
        text_ += script;
    }
    void steps(long n) {
        if (n > 0) play("step " + std::to_string(n) + "\n");
    }
    qv::Game& game() { return session_.game(); }
    const std::string& text() const { return text_; }

private:
    qv::Session& session_;
    std::string text_;
};

// A click on the screen layer, after which the pointer rests mid-screen, where it scrolls no edge.
std::string clickScreen(Point p) { return busy::clickScreen(p) + "pointer 0 screen 512 384\n"; }

std::string key(int code) {
    return "key " + std::to_string(code) + "\nstep 1\nkeyup " + std::to_string(code) + "\nstep 1\n";
}

qv::Bus* newestBus(qv::Game& game) {
    qv::Bus* newest = nullptr;
    game.room.each<qv::Bus>([&](qv::Bus& b) { newest = &b; });
    return newest;
}

qv::Bus* selectedBus(qv::Game& game) {
    qv::Bus* found = nullptr;
    game.room.each<qv::Bus>([&](qv::Bus& b) {
        if (b.selected == 1) found = &b;
    });
    return found;
}

bool idle(qv::Game& game) { return game.g.selected == 0 && game.g.clicked == 0 && game.g.stationclicked == 0; }

// An achievement's notice lies over everything until its button is clicked.
void acknowledgeNotices(Transcript& t) {
    for (int k = 0; k < 10 && t.game().g.info == 1; ++k)
        t.play(clickScreen({(qv::kAchievementAcknowledge.left + qv::kAchievementAcknowledge.right) / 2, (qv::kAchievementAcknowledge.top + qv::kAchievementAcknowledge.bottom) / 2}) + "step 5\n");
}

// Clicks the middle of the bus's picture, as a player clicks a bus; true when that selected it.
bool select(Transcript& t, const qv::Bus& bus) {
    acknowledgeNotices(t);
    const qv::Box p = bus.picture(t.game().sprites());
    t.play(busy::clickAt("world", {(p.left + p.right) / 2, (p.top + p.bottom) / 2}));
    return selectedBus(t.game()) == &bus;
}

void closePanel(Transcript& t) {
    t.play(clickScreen(qv::kCloseControl.centre));
    t.steps(12);  // the selection waits for the panel to go
}

bool buildTown(Transcript& t) {
    qv::Game& game = t.game();
    std::string zoomOut = "pointer 0 screen 512 384\n";
    for (int k = 0; k < busy::kZoomOuts; ++k) zoomOut += "wheel down\nstep 1\n";
    std::vector<Cell> roads = busy::streetCells();
    roads.insert(roads.end(), kLinks.begin(), kLinks.end());
    t.play(zoomOut + clickScreen(qv::kRoadButton.centre) + busy::clicksOn(roads) +
           clickScreen(qv::kRoadButton.centre));

    std::vector<Cell> junctions;
    std::vector<Cell> crackable;
    for (const Cell c : busy::streetCells()) {
        const double code = game.dsroad.read(c.i, c.j);
        if (qv::trafficLightForRoad(code) && junctions.size() < busy::kLights) junctions.push_back(c);
        if (qv::isRoadCode(code) && code != 16) crackable.push_back(c);
    }
    t.play(clickScreen(qv::kTrafficLightButton.centre) + busy::clicksOn(junctions) +
           clickScreen(qv::kTrafficLightButton.centre));
    // Every other crackable street cell, so cracks lie all over the town.
    std::vector<Cell> cracks;
    for (std::size_t k = 0; k < crackable.size() && cracks.size() < busy::kCracks; k += 2) cracks.push_back(crackable[k]);
    t.play("create ManualCrackPlacer\n" + busy::clicksOn(cracks) + "destroy ManualCrackPlacer\nstep 1\n");
    std::cerr << "lights " << game.room.count<qv::TrafficLight>() << ", cracks " << game.room.count<qv::Crack>() << "\n";
    return game.room.count<qv::TrafficLight>() == busy::kLights && game.room.count<qv::Crack>() == busy::kCracks;
}

bool routeFleet(Transcript& t, const std::vector<Cell>& stations) {
    qv::Game& game = t.game();
    std::vector<Cell> starts;
    for (const Cell c : busy::streetCells())
        if (game.dshouse.read(c.i, c.j) == qv::kRoadOccupied) starts.push_back(c);
    // A start where no other bus is near, so a click on it selects the new bus.
    const auto clearStart = [&]() -> std::optional<Cell> {
        for (auto it = starts.begin(); it != starts.end(); ++it) {
            const Point at = qv::gridCentre(*it);
            bool clear = true;
            game.room.each<qv::Bus>([&](const qv::Bus& b) { clear = clear && std::hypot(b.x - at.x, b.y - at.y) > 150; });
            if (!clear) continue;
            const Cell c = *it;
            starts.erase(it);
            return c;
        }
        return std::nullopt;
    };
    for (std::size_t n = 0; n < busy::kBuses; ++n) {
        const std::optional<Cell> start = clearStart();
        if (!start) {
            std::cerr << "no clear start for bus " << n << "\n";
            return false;
        }
        t.play("create BusPlacer\n" + busy::clicksOn({*start}) + "destroy BusPlacer\nstep 1\n");
        qv::Bus* bus = newestBus(game);
        // A bus driving by may be drawn over it; it is let go and the click tried again.
        for (int tries = 0; bus && !select(t, *bus) && tries < 10; ++tries)
            if (game.g.selected == 1) closePanel(t);
        if (!bus || bus->selected != 1) {
            std::cerr << "bus " << n << " on " << start->i << ", " << start->j << " was not selected\n";
            return false;
        }
        // The view stops following the bus once the editor is open: its stops are chosen among the stations
        // then in view, clear of the side buttons, the top bar and the bus panel.
        t.play(clickScreen(qv::kRouteEditorControl.centre));
        std::vector<Cell> inView;
        for (const Cell c : stations) {
            const Point at = qv::windowToScreen(game.input.area(),
                                                qv::worldToWindow(game.view, game.input.area(), qv::cellCentre(c)));
            if (at.x > 110 && at.x < 910 && at.y > 90 && at.y < 540) inView.push_back(c);
        }
        if (inView.empty()) {
            std::cerr << "no station in view for bus " << n << "\n";
            return false;
        }
        // A notice that shows meanwhile lies over stations, which take no pick under it: it is acknowledged and
        // the station clicked again.
        for (int k = 1; k <= busy::kStopsPerRoute; ++k) {
            const double before = game.g.stopcount;
            for (int tries = 0; tries < 3 && game.g.stopcount == before; ++tries) {
                acknowledgeNotices(t);
                t.play(busy::clicksOn({inView[(n * 7 + k * 5) % inView.size()]}));
            }
        }
        t.play(clickScreen(qv::kRouteEditorControl.centre));
        if (bus->localstops != busy::kStopsPerRoute) {
            std::cerr << "bus " << n << " got " << bus->localstops << " stops\n";
            return false;
        }
        closePanel(t);
    }
    return game.room.count<qv::Bus>() == busy::kBuses;
}

void buyGasoline(Transcript& t) {
    const double before = t.game().g.gasoline;
    t.play("pointer 0 screen " + std::to_string(kFuelFigures.x) + " " + std::to_string(kFuelFigures.y) +
           "\npress 0 left\nstep 1\nrelease 0 left\nstep 30\n");
    t.play("pointer 0 screen " + std::to_string(kGasolineButton.x) + " " + std::to_string(kGasolineButton.y) +
           "\npress 0 left\nstep 1\nrelease 0 left\nstep 1\n");
    t.play("pointer 0 screen " + std::to_string(kFuelPanelClose.x) + " " + std::to_string(kFuelPanelClose.y) +
           "\npress 0 left\nstep 1\nrelease 0 left\nstep 35\n");
    std::cerr << "step " << t.game().steps() << ": gasoline " << before << " -> " << t.game().g.gasoline << "\n";
}

void earnMoney(Transcript& t) {
    std::string keys;
    for (const qv::SequenceKey& k : qv::kHiddenSequence) keys += key(k.code);
    t.play(keys);
    std::cerr << "step " << t.game().steps() << ": money " << t.game().g.money << "\n";
}

// The most worn bus on its way that is not already sent, sent for service with the service-and-continue control.
void serviceOne(Transcript& t) {
    qv::Bus* worn = nullptr;
    t.game().room.each<qv::Bus>([&](qv::Bus& b) {
        const bool onItsWay = b.pathPosition() > 0.1 && b.pathPosition() < 0.9;
        if (onItsWay && b.servicesent == 0 && b.parking == 0 && b.service1 < kServiceBelow &&
            (!worn || b.service1 < worn->service1))
            worn = &b;
    });
    if (!worn) return;
    if (select(t, *worn)) {
        t.play(clickScreen(qv::kServiceContinueControl.centre));
        std::cerr << "step " << t.game().steps() << ": service of a bus at " << worn->service1 << " sent "
                  << worn->servicesent << "\n";
    }
    if (t.game().g.selected == 1) closePanel(t);
}

int busesDriving(qv::Game& game) {
    int n = 0;
    game.room.each<qv::Bus>([&](qv::Bus& b) { n += b.gaslevel > 0 && b.parking != 2 ? 1 : 0; });
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: record_busy_company OUT.txt\n";
        return 2;
    }
    const qv::test::TempDir dir;
    qv::Session session({.seed = busy::kSeed, .saveDir = dir.path()});
    Transcript t(session);
    qv::Game& game = t.game();
    t.steps(busy::kGenerated);
    t.play(clickScreen(qv::kTutorialClose.centre));  // its card would take the clicks under it
    if (!buildTown(t)) return 1;
    const std::vector<Cell> stations = busy::stationSites(game);
    t.play(clickScreen(qv::kStationButton.centre) + busy::clicksOn(stations) +
           clickScreen(qv::kStationButton.centre));
    if (game.room.count<qv::Station>() != busy::kStations) {
        std::cerr << "stations: " << game.room.count<qv::Station>() << "\n";
        return 1;
    }
    if (!routeFleet(t, stations)) return 1;
    std::cerr << "fleet routed by step " << game.steps() << "\n";

    while (game.steps() < kLastStep) {
        t.steps(std::min<long>(kMaintenanceEvery, kLastStep - game.steps()));
        if (game.steps() >= kLastStep) break;
        acknowledgeNotices(t);
        if (!idle(game)) continue;
        const auto* listener = game.room.first<qv::KeySequenceListener>();
        if (game.g.money < 2 * kGasolineBatchPrice && listener && listener->seqstage == 0) earnMoney(t);
        // A stock for the whole fleet, kept while the money lasts.
        if (game.g.gasoline < busy::kBuses && game.g.money >= 2 * kGasolineBatchPrice) buyGasoline(t);
        serviceOne(t);
        serviceOne(t);
        if (game.steps() % 2000 < kMaintenanceEvery)
            std::cerr << "step " << game.steps() << ": buses " << game.room.count<qv::Bus>() << ", driving "
                      << busesDriving(game) << ", money " << game.g.money << "\n";
    }
    qv::test::Replay replay{.seed = busy::kSeed, .checkpoints = {}, .script = t.text()};
    replay.checkpoints = qv::test::replayDigests(replay.seed, replay.script, kLastStep);
    std::ofstream out(argv[1]);
    out << qv::test::formatReplay(
        "The full company of the busy town: roads to the garage and the fuel station, twelve lights, fifty\n"
        "cracks, thirty stations and thirty buses routed in the route editor, kept fuelled and serviced.",
        replay);
    std::cerr << "buses at the end " << game.room.count<qv::Bus>() << ", driving " << busesDriving(game) << "\n";
    return out ? 0 : 1;
}
