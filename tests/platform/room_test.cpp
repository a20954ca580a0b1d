// The runtime's promises: timer semantics, the order of one step, safe creation and removal, queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/dump.h"
#include "app/session.h"
#include "art/catalog.h"
#include "platform/room.h"
#include "support/harness.h"

namespace qv {
namespace {

// An instance that writes what happens to it into a shared log.
class Probe : public Instance {
public:
    explicit Probe(std::vector<std::string>* log, std::string name = "p") : log_(log), name_(std::move(name)) {}
    const char* className() const override { return "Probe"; }
    void onTimer(Game&, int n) override {
        note("timer" + std::to_string(n));
        if (onTimerHook) onTimerHook(*this, n);
    }
    void onKeyPress(Game&, int code) override { note("key" + std::to_string(code)); }
    void onPointer(Game& game) override {
        if (game.input.released(0, Button::Left)) note("release");
    }
    void onStep(Game&) override {
        note("step");
        if (onStepHook) onStepHook(*this);
    }
    void onPathStep(Game&) override { note("path"); }
    void drawWorld(Game&, DrawList&) override { note("world"); }
    void drawScreen(Game&, DrawList&) override { note("screen"); }

    const std::string& name() const { return name_; }

    std::function<void(Probe&, int)> onTimerHook;
    std::function<void(Probe&)> onStepHook;

private:
    void note(const std::string& what) { log_->push_back(name_ + ":" + what); }
    std::vector<std::string>* log_;
    std::string name_;
};

class RoomTest : public ::testing::Test {
protected:
    test::Harness h{1};
    std::vector<std::string> log;
    Probe& probe(const std::string& name = "p") { return h.game().room.create<Probe>(h.game(), 0, 0, &log, name); }
    int countOf(const std::string& entry) { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
    // The step (counted from now) in which an entry first appeared, or -1.
    int stepOf(const std::string& entry, int steps) {
        for (int s = 1; s <= steps; ++s) {
            log.clear();
            h.step();
            if (countOf(entry) > 0) return s;
        }
        return -1;
    }
};

TEST_F(RoomTest, TimerFiresOnceExactlyNStepsLater) {
    Probe& p = probe();
    p.setTimer(3, 4);
    EXPECT_EQ(stepOf("p:timer3", 10), 4);
    EXPECT_EQ(stepOf("p:timer3", 10), -1);
    EXPECT_EQ(p.timer(3), -1);
}

TEST_F(RoomTest, ZeroOrMinusOneCancels) {
    for (double cancel : {0.0, -1.0}) {
        Probe& p = probe();
        p.setTimer(0, 3);
        h.step();
        p.setTimer(0, cancel);
        EXPECT_EQ(stepOf("p:timer0", 6), -1) << cancel;
        h.game().room.remove(p);
        h.step();
    }
}

TEST_F(RoomTest, OddTimerValuesFireOnTheStepAfterTheirFractionOrNever) {
    struct Case {
        double value;
        int firesAt;  // -1: never
    };
    for (const Case c : {Case{2.5, 3}, Case{0.5, 1}, Case{-0.5, -1}, Case{-7, -1}}) {
        Probe& p = probe();
        p.setTimer(4, c.value);
        EXPECT_EQ(stepOf("p:timer4", 5), c.firesAt) << c.value;
        if (c.firesAt < 0) {
            EXPECT_EQ(p.timer(4), c.value) << "a cancelled timer still reads as written";
        }
        h.game().room.remove(p);
        h.step();
    }
}

// Overwritten, cancelled and fired timers of one instance leave the others running to their end.
TEST_F(RoomTest, EachTimerRunsOnItsOwn) {
    Probe& p = probe();
    p.setTimer(3, 3);
    p.setTimer(3, 5);
    p.setTimer(2, 4);
    p.setTimer(2, -1);
    p.setTimer(1, 2);
    std::vector<std::string> fired;
    for (int s = 1; s <= 8; ++s) {
        log.clear();
        h.step();
        for (const std::string& e : log)
            if (e.starts_with("p:timer")) fired.push_back(std::to_string(s) + e.substr(1));
    }
    EXPECT_EQ(fired, (std::vector<std::string>{"2:timer1", "5:timer3"}));
}

TEST_F(RoomTest, AnInstanceRemovedInItsOwnTimerDoesNothingMore) {
    Probe& p = probe();
    p.onTimerHook = [this](Probe& self, int) { h.game().room.remove(self); };
    p.setTimer(0, 1);
    p.setTimer(1, 1);
    log.clear();
    h.step();
    EXPECT_EQ(log, std::vector<std::string>{"p:timer0"});
    EXPECT_EQ(h.game().room.count<Probe>(), 0);
}

TEST_F(RoomTest, TimerSetByAHandlerWaitsForTheNextStep) {
    Probe& p = probe();
    // Timer 0 arms timer 5 for one step and re-arms itself: neither may fire again in this step.
    p.onTimerHook = [armed = false](Probe& self, int n) mutable {
        if (n == 0 && !armed) {
            armed = true;
            self.setTimer(5, 1);
            self.setTimer(0, 1);
        }
    };
    p.setTimer(0, 1);
    log.clear();
    h.step();
    EXPECT_EQ(countOf("p:timer0"), 1);
    EXPECT_EQ(countOf("p:timer5"), 0);
    log.clear();
    h.step();
    EXPECT_EQ(countOf("p:timer5"), 1);
    EXPECT_EQ(countOf("p:timer0"), 1);
}

TEST_F(RoomTest, TimersOfOtherObjectsAreReadAndWritten) {
    Probe& a = probe("a");
    Probe& b = probe("b");
    // a writes b's timer during the timer phase, before b's own timers run in that step, and its own higher one;
    // each reads as written until the next step.
    std::vector<double> read;
    a.onTimerHook = [&](Probe& self, int) {
        b.setTimer(2, 1);
        self.setTimer(4, 3);
        read = {b.timer(2), self.timer(4)};
    };
    a.setTimer(0, 1);
    EXPECT_EQ(stepOf("b:timer2", 1), -1);
    EXPECT_EQ(read, (std::vector<double>{1, 3}));
    EXPECT_EQ(a.timer(4), 3);
    EXPECT_EQ(stepOf("b:timer2", 1), 1);
    EXPECT_EQ(b.timer(2), -1);
    EXPECT_EQ(a.timer(4), 2);
}

// A running timer reads as the steps it has left, as one subtraction of one a step leaves it, also where a double
// can no longer count single steps (an autosave turned off is the largest double).
TEST_F(RoomTest, ARunningTimerReadsAsTheStepsItHasLeft) {
    constexpr double kWhole = 9007199254740992.0;  // 2^53
    const std::vector<double> values{7, 3.25, 1e9, kWhole, kWhole + 2, kWhole + 4, kWhole + 6, 2 * kWhole, 1e300,
                                     std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity()};
    std::vector<Probe*> probes;
    for (double v : values) {
        probes.push_back(&probe());
        probes.back()->setTimer(6, v);
    }
    std::vector<double> expected = values;
    for (int s = 1; s <= 9; ++s) {
        h.step();
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (expected[k] > 0) expected[k] = expected[k] - 1 <= 0 ? -1 : expected[k] - 1;
            EXPECT_EQ(probes[k]->timer(6), expected[k]) << std::setprecision(17) << values[k] << " after " << s;
            EXPECT_EQ(probes[k]->timers()[6], expected[k]);
        }
    }
}

// Within the timer phase a timer the phase has passed (of an earlier instance, or a lower one of the same) reads
// as counted down in this step, one it has not reached yet as before it; a removed instance's timers stand still.
TEST_F(RoomTest, TheTimerPhaseCountsInCreationOrderLowestFirst) {
    Probe& a = probe("a");
    Probe& b = probe("b");
    Probe& c = probe("c");
    Probe& d = probe("d");
    std::vector<double> seen;
    b.onTimerHook = [&](Probe& self, int) {
        seen = {a.timer(1), self.timer(1), self.timer(3), c.timer(1)};
        h.game().room.remove(d);
    };
    // Read while the step still holds it: the removed instance is gone once the step ends.
    double removedTimer = 0;
    a.onStepHook = [&](Probe&) { removedTimer = d.timer(1); };
    for (Probe* p : {&a, &b, &c, &d})
        for (int n : {1, 3}) p->setTimer(n, 10);
    b.setTimer(2, 1);
    h.step();
    EXPECT_EQ(seen, (std::vector<double>{9, 9, 10, 10}));
    EXPECT_EQ(c.timer(1), 9) << "once the phase is over every timer has counted";
    EXPECT_EQ(b.timer(3), 9);
    EXPECT_EQ(removedTimer, 10) << "removed before the phase came to it";
}

TEST_F(RoomTest, OneStepRunsThePhasesInOrder) {
    probe().setTimer(0, 1);
    h.pointerAtScreen({10, 10});
    h.press(Button::Left);
    log.clear();
    InputEvent keyDown;
    keyDown.kind = InputEvent::Kind::KeyDown;
    keyDown.amount = 65;
    InputEvent release;
    release.kind = InputEvent::Kind::Release;
    h.game().input.queue(keyDown);
    h.game().input.queue(release);
    h.step();
    const std::vector<std::string> expected{"p:key65", "p:release", "p:step", "p:path", "p:world", "p:screen"};
    EXPECT_EQ(log, expected);
    probe("q").setTimer(0, 1);
    log.clear();
    h.step();
    EXPECT_EQ(log.front(), "q:timer0");
    log.clear();
    h.game().step(false);
    EXPECT_EQ(countOf("p:world"), 0) << "a frame nobody looks at draws no world";
    EXPECT_EQ(countOf("p:screen"), 1) << "but its screen handlers, which hold the panels' clicks, still run";
}

TEST_F(RoomTest, CreationAndRemovalNeverDisturbALoop) {
    Probe& a = probe("a");
    Probe& b = probe("b");
    bool spawned = false;
    a.onStepHook = [&](Probe&) {
        h.game().room.remove(b);  // b takes part in nothing more this step
        if (!spawned) {
            spawned = true;
            probe("c");  // c joins the later phases of this step, not the one that made it
        }
    };
    log.clear();
    h.step();
    EXPECT_EQ(countOf("b:step"), 0);
    EXPECT_EQ(countOf("b:world"), 0);
    EXPECT_EQ(countOf("c:step"), 0);
    EXPECT_EQ(countOf("c:path"), 1);
    EXPECT_EQ(countOf("c:world"), 1);
    EXPECT_EQ(h.game().room.count<Probe>(), 2);
}

TEST_F(RoomTest, QueriesFindNearestAtPointAndOverlap) {
    Room& room = h.game().room;
    Probe& a = room.create<Probe>(h.game(), 100, 100, &log);
    Probe& b = room.create<Probe>(h.game(), 300, 100, &log);
    a.setMask(art::spr_cell);  // a 60 x 60 box around the position
    b.setMask(art::spr_cell);
    EXPECT_EQ(room.nearest<Probe>({250, 0}), &b);
    EXPECT_EQ(room.at<Probe>({120, 120}), &a);
    EXPECT_EQ(room.at<Probe>({200, 100}), nullptr);
    EXPECT_EQ(room.overlapping<Probe>(a), nullptr);
    EXPECT_EQ(room.overlapping<Probe>(a, 150, 0), &b);
    room.remove(b);
    EXPECT_EQ(room.overlapping<Probe>(a, 150, 0), nullptr) << "removed instances are never found";
    EXPECT_EQ(room.count<Probe>(), 1);
}

// The search for instances that never move finds the same as the overlap test while instances come, go and
// change shape, inside a step and across the steps that drop the removed ones.
TEST_F(RoomTest, TheFixedInstanceSearchFollowsCreationRemovalAndShape) {
    Room& room = h.game().room;
    const auto fixedAt = [&](double x) {
        Probe& p = room.create<Probe>(h.game(), x, 100, &log);
        p.setMask(art::spr_cell);
        return &p;
    };
    const auto hits = [&](double x) { return room.anyFixedOverlapping<Probe>(Box{x, 90, x + 1, 91}); };
    Probe* right = fixedAt(500);
    Probe* left = fixedAt(100);
    EXPECT_TRUE(hits(80));
    EXPECT_TRUE(hits(520));
    EXPECT_FALSE(hits(300));
    fixedAt(300);
    EXPECT_TRUE(hits(300)) << "an instance made after the last search";
    room.remove(*left);
    EXPECT_FALSE(hits(80)) << "a removed instance, before its step ends";
    h.step();
    EXPECT_FALSE(hits(80));
    right->setMask(kNoSprite);
    EXPECT_FALSE(hits(520)) << "a shape given up";
    EXPECT_TRUE(hits(300));

    // A larger shape widens the search, however it comes: the cell's box reaches 30 from the position, the
    // station's 62.
    right->setMask(art::spr_station_empty);
    EXPECT_TRUE(hits(560)) << "a shape written between steps";
    right->setMask(kNoSprite);
    Probe* grower = fixedAt(700);
    std::vector<bool> grown;
    grower->onStepHook = [&](Probe& self) {
        grown.push_back(hits(760));
        self.setMask(art::spr_station_empty);
        grown.push_back(hits(760));
    };
    h.step();
    grower->onStepHook = nullptr;
    EXPECT_EQ(grown, (std::vector<bool>{false, true})) << "a shape grown during a step";
    Probe* later = fixedAt(900);
    std::vector<bool> seen;
    later->onStepHook = [&](Probe&) { seen.push_back(hits(960)); };
    h.step();
    later->setMask(art::spr_station_empty);
    h.step();
    EXPECT_EQ(seen, (std::vector<bool>{false, true})) << "a shape grown between steps, searched only in the next";
}

// The search for the instance standing exactly on a point: the first made of those there, after moves inside and
// between steps, and never one removed or without a position.
TEST_F(RoomTest, TheExactPlaceSearchFindsTheFirstMadeStandingThere) {
    Room& room = h.game().room;
    const auto at = [&](double x, double y, const std::string& name) -> Probe& {
        return room.create<Probe>(h.game(), x, y, &log, name);
    };
    const auto found = [&] {
        const Probe* p = room.movingExactlyAt<Probe>({300, 200});
        return p ? p->name() : std::string("none");
    };
    Probe& first = at(300, 200, "first");
    Probe& second = at(300, 200, "second");
    at(300, 200.5, "beside");
    at(300.5, 200, "behind");
    EXPECT_EQ(found(), "first");
    std::vector<std::string> seen;
    first.onStepHook = [&](Probe& self) {
        self.moveTo({250, 200});
        seen.push_back(found());
    };
    h.step();
    first.onStepHook = nullptr;
    EXPECT_EQ(seen, std::vector<std::string>{"second"}) << "a move inside a step";
    first.x = 300;
    EXPECT_EQ(found(), "first") << "a position written between steps";
    first.y = std::nan("");
    EXPECT_EQ(found(), "second") << "a position that is no number stands nowhere";
    room.remove(second);
    EXPECT_EQ(found(), "none") << "removed instances are never found";
}

// The search for instances that move finds what the plain overlap test finds: after a move inside a step, after
// a position written between steps, among several (the first made), and never an instance without a position.
TEST_F(RoomTest, TheMovingInstanceSearchSeesEveryMove) {
    Room& room = h.game().room;
    const auto at = [&](double x, const std::string& name) -> Probe& {
        Probe& p = room.create<Probe>(h.game(), x, 100, &log, name);
        p.setMask(art::spr_cell);
        return p;
    };
    const Box probeBox{600, 90, 601, 91};
    const auto found = [&] {
        Probe* moving = room.movingOverlappingBox<Probe>(probeBox);
        EXPECT_EQ(moving, room.overlappingBox<Probe>(probeBox)) << "both searches find the same";
        return moving ? moving->name() : std::string("none");
    };
    Probe& mover = at(100, "mover");
    Probe& later = at(1000, "later");
    std::vector<std::string> seen;
    mover.onStepHook = [&](Probe& self) {
        seen.push_back(found());
        self.moveTo({610, 100});
        seen.push_back(found());
    };
    h.step();
    mover.onStepHook = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "mover"})) << "a move inside a step";

    mover.x = 100;
    EXPECT_EQ(found(), "none") << "a position written between steps";
    later.x = 590;
    EXPECT_EQ(found(), "later");
    mover.x = 620;
    EXPECT_EQ(found(), "mover") << "of two, the one made first, though further along x";

    mover.x = std::nan("");
    EXPECT_EQ(found(), "later") << "a position that is no number is in no box";
    h.step();
    mover.x = 605;
    EXPECT_EQ(found(), "mover") << "and found again once it has a position";
    room.remove(mover);
    EXPECT_EQ(found(), "later") << "removed instances are never found";
}

// A subclass, as station orientations or light kinds may be: a query for the base finds it too.
class SubProbe : public Probe {
public:
    using Probe::Probe;
    const char* className() const override { return "SubProbe"; }
};

// A frame runs the whole room, or only its interface (paused), or only its simulation (the extra steps of a
// faster speed); the classes of the simulation table are the simulation, with the timers it names.
TEST_F(RoomTest, AStepRunsTheWholeRoomItsInterfaceOrItsSimulation) {
    static constexpr std::array kTable{simulationClass<SubProbe>(1u << 0, true)};
    Room& room = h.game().room;
    room.setSimulation(kTable);
    Probe& face = probe("i");
    Probe& sim = room.create<SubProbe>(h.game(), 0, 0, &log, "s");
    struct Case {
        const char* name;
        StepPart part;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"whole", StepPart::Whole,
         {"i:timer0", "i:timer1", "s:timer0", "s:timer1", "i:key65", "s:key65", "i:step", "s:step", "i:path", "s:path",
          "i:world", "s:world", "i:screen", "s:screen"}},
        {"interface", StepPart::Interface,
         {"i:timer0", "i:timer1", "s:timer1", "i:key65", "s:key65", "i:step", "i:world", "s:world", "i:screen",
          "s:screen"}},
        {"simulation", StepPart::Simulation, {"s:timer0", "s:step", "i:path", "s:path"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Probe* p : {&face, &sim})
            for (int t : {0, 1}) p->setTimer(t, 1);
        InputEvent keyDown;
        keyDown.kind = InputEvent::Kind::KeyDown;
        keyDown.amount = 65;
        h.game().input.queue(keyDown);
        log.clear();
        Game& g = h.game();
        room.step(g, {g.input, g.draws, g.tiles, g.view, true, c.part});
        EXPECT_EQ(log, c.expected);
    }
    EXPECT_EQ(face.timer(0), 1) << "an interface timer waits for the next frame";
    EXPECT_EQ(sim.timer(1), 1);
}

// A paused frame counts the interface's timers only, an extra step of a faster speed the simulation's only.
TEST_F(RoomTest, ATimerCountsTheStepsOfItsOwnClock) {
    static constexpr std::array kTable{simulationClass<SubProbe>(1u << 0, true)};
    Room& room = h.game().room;
    room.setSimulation(kTable);
    Probe& sim = room.create<SubProbe>(h.game(), 0, 0, &log, "s");
    sim.setTimer(0, 3);
    sim.setTimer(1, 3);
    Game& g = h.game();
    const auto stepPart = [&](StepPart part) { room.step(g, {g.input, g.draws, g.tiles, g.view, true, part}); };
    stepPart(StepPart::Interface);
    stepPart(StepPart::Interface);
    EXPECT_EQ(sim.timer(0), 3);
    EXPECT_EQ(sim.timer(1), 1);
    stepPart(StepPart::Simulation);
    EXPECT_EQ(sim.timer(0), 2);
    EXPECT_EQ(sim.timer(1), 1);
    log.clear();
    stepPart(StepPart::Whole);
    EXPECT_EQ(log.front(), "s:timer1");
    stepPart(StepPart::Interface);
    stepPart(StepPart::Interface);
    EXPECT_EQ(sim.timer(0), 1);
    log.clear();
    stepPart(StepPart::Simulation);
    EXPECT_EQ(log.front(), "s:timer0");
}

class RoomIndexTest : public RoomTest {
protected:
    Room& room() { return h.game().room; }
    Probe& sub(const std::string& name) { return room().create<SubProbe>(h.game(), 0, 0, &log, name); }
    template <class T>
    std::string walk() {
        std::string names;
        room().each<T>([&](T& t) { names += t.name(); });
        return names;
    }
};

// A walk sees what existed when it began, also when it begins inside another walk of the same class.
TEST_F(RoomIndexTest, AWalkVisitsWhatExistedWhenItBegan) {
    probe("a");
    probe("b");
    std::string outer, inner;
    room().each<Probe>([&](Probe& p) {
        outer += p.name();
        if (p.name() != "a") return;
        probe("c");
        room().each<Probe>([&](Probe& q) {
            inner += q.name();
            if (q.name() == "c") probe("d");
        });
    });
    EXPECT_EQ(outer, "ab");
    EXPECT_EQ(inner, "abc");
    EXPECT_EQ(walk<Probe>(), "abcd");
}

// Lists made at different moments for the base and the subclass still follow creation order.
TEST_F(RoomIndexTest, ABaseClassQueryFindsSubclassesInCreationOrder) {
    probe("a");
    sub("B");
    EXPECT_EQ(walk<SubProbe>(), "B");
    probe("c");
    sub("D");
    EXPECT_EQ(walk<Probe>(), "aBcD");
    EXPECT_EQ(walk<SubProbe>(), "BD");
    EXPECT_EQ(room().first<SubProbe>()->name(), "B");
    EXPECT_EQ(room().count<Probe>(), 4);
}

// Removed instances are gone for every query at once, also for a class first asked about after the removal,
// and stay gone once the step has dropped them.
TEST_F(RoomIndexTest, ARemovedInstanceIsNeverFound) {
    Probe& a = probe("a");
    sub("B");
    probe("c");
    EXPECT_EQ(walk<Probe>(), "aBc");
    room().remove(a);
    room().remove(*room().first<SubProbe>());
    EXPECT_EQ(walk<Probe>(), "c");
    EXPECT_EQ(walk<SubProbe>(), "");
    EXPECT_EQ(room().first<Probe>()->name(), "c");
    EXPECT_EQ(room().nearest<Probe>({0, 0})->name(), "c");
    h.step();
    probe("e");
    EXPECT_EQ(walk<Probe>(), "ce");
    EXPECT_EQ(room().count<SubProbe>(), 0);
}

// Instances made in a step and removed in the same step take part in nothing and leave nothing behind.
TEST_F(RoomIndexTest, AnInstanceMadeAndRemovedInOneStepLeavesNoTrace) {
    Probe& a = probe("a");
    a.onStepHook = [&](Probe&) {
        if (room().count<Probe>() > 1) return;
        Probe& brief = probe("x");
        EXPECT_EQ(walk<Probe>(), "ax");
        room().remove(brief);
    };
    log.clear();
    h.step();
    EXPECT_EQ(countOf("x:path"), 0);
    EXPECT_EQ(walk<Probe>(), "a");
    h.step();
    EXPECT_EQ(walk<Probe>(), "a");
}

TEST_F(RoomIndexTest, ClearEmptiesEveryList) {
    probe("a");
    sub("B");
    EXPECT_EQ(walk<Probe>(), "aB");
    room().clear();
    EXPECT_EQ(walk<Probe>(), "");
    EXPECT_EQ(room().first<SubProbe>(), nullptr);
    sub("C");
    EXPECT_EQ(walk<Probe>(), "C");
    EXPECT_EQ(walk<SubProbe>(), "C");
}

// Game logic runs inside draw handlers (the menu tests its buttons as it draws them), so a step whose frame
// nobody draws must still run them: a replay drawn at every step and one never drawn end in the same game.
TEST(RoomFrames, AGameWithoutFramesPlaysTheSame) {
    const auto script = std::filesystem::path(__FILE__).parent_path().parent_path() / "app" / "scripts" / "crossing.txt";
    std::ifstream in(script);
    std::stringstream text;
    text << in.rdbuf();
    const ParsedScript parsed = parseScript(text.str());
    ASSERT_TRUE(parsed.errors.empty());
    // Past the first nightfall, with cracks drawn from the random source on the way.
    constexpr int kMoreSteps = 8000;
    const auto play = [&](Session::Frames frames) {
        const test::TempDir dir;
        Session session({.seed = 3, .saveDir = dir.path()});
        for (const ScriptCommand& c : parsed.commands) {
            if (c.kind == ScriptCommand::Kind::Step) {
                session.step(c.count, frames);
            } else {
                session.apply(c);
            }
        }
        session.step(kMoreSteps, frames);
        Json state = dumpState(session.game());
        state.erase("draws");
        return state;
    };
    const Json drawn = play(Session::Frames::Every);
    EXPECT_GT(drawn["instances"].size(), 40u);
    EXPECT_EQ(drawn, play(Session::Frames::None));
}

}  // namespace
}  // namespace qv
