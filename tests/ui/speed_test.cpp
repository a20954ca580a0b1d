// Pause and speed: Space and the digits 1, 2, 3, or the strip of buttons at the left edge. A paused game keeps
// its simulation while the player builds; faster speeds run more simulation steps a frame and the same game.
#include <gtest/gtest.h>

#include <sstream>

#include "app/dump.h"
#include "app/input_recorder.h"
#include "buses/bus_fixture.h"
#include "persistence/save_load.h"
#include "stations/station.h"
#include "support/busy_town.h"
#include "support/contrast.h"
#include "support/replay.h"
#include "ui/speed_control.h"
#include "world/game_state.h"
#include "world/station_registry.h"

namespace qv::test {
namespace {

constexpr Cell kStationWest{22, 25}, kStationEast{28, 25};
constexpr std::array<Cell, 2> kBusCells{{{24, 25}, {26, 25}}};

Point centreOf(const ScreenRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// What the simulation holds: every bus, the waiting counts, the day and night cycle and the stations' timers.
// The bus panel's needles are left out: they are the interface's and move once a frame.
Json simulationOf(Game& game) {
    Json out;
    game.room.each<Bus>([&](Bus& b) {
        Json bus = dumpInstance(b);
        for (const char* needle : {"angle1", "angle2", "angle3"}) bus["fields"].erase(needle);
        out["buses"].push_back(std::move(bus));
    });
    for (const auto& row : game.stationlist) out["waiting"].push_back(row[station_col::Waiting]);
    out["days"] = game.g.days;
    out["daytime"] = game.g.daytime;
    out["cycle"] = game.room.first<GameState>()->timers();
    out["stations"] = Json::array();
    game.room.each<Station>([&](Station& s) { out["stations"].push_back(s.timers()); });
    return out;
}

// Two buses between two stations on a straight road, driving.
class SpeedTest : public BusTest {
protected:
    void SetUp() override {
        BusTest::SetUp();
        h.centreViewOn({25, 25});
        layStraightRoad();
        clickButton(kStationButton);
        for (Cell c : {kStationWest, kStationEast}) h.leftClickCell(c);
        clickButton(kStationButton);
        for (Cell c : kBusCells) giveRoute(placeBus(c), {kStationWest, kStationEast});
        h.step(400);
    }
    const GameSpeed& speed() { return h.game().speed; }
};

TEST_F(SpeedTest, APausedGameStandsStillWhileThePlayerBuilds) {
    h.key(key::Space);
    ASSERT_TRUE(speed().paused);
    const Json before = simulationOf(h.game());
    const long stepsBefore = speed().simulationSteps;
    const int stations = h.game().room.count<Station>();

    // Mid-screen below the route, clear of every control.
    layRoadAlong({{23, 27}, {24, 27}, {25, 27}, {26, 27}, {27, 27}});
    clickButton(kStationButton);
    h.leftClickCell({25, 27});
    clickButton(kStationButton);
    h.step(600);

    EXPECT_EQ(speed().simulationSteps, stepsBefore);
    Json after = simulationOf(h.game());
    after["stations"].erase(after["stations"].size() - 1);  // the station placed in the pause
    after["waiting"][2] = before["waiting"][2];              // and its registry row
    EXPECT_EQ(after, before) << Json::diff(before, after).dump();
    EXPECT_NE(road({23, 27}), 0) << "the road laid in the pause stays";
    EXPECT_EQ(h.game().room.count<Station>(), stations + 1) << "and so does the station";

    h.key(key::Space);
    h.step(200);
    EXPECT_FALSE(speed().paused);
    EXPECT_EQ(speed().simulationSteps, stepsBefore + 200) << "the frame of the key was still paused";
    EXPECT_NE(simulationOf(h.game())["buses"], before["buses"]) << "the buses drive on";
}

// Each speed key, and each button of the strip, chooses its speed; a choice resumes a paused game.
TEST_F(SpeedTest, KeysAndButtonsChooseTheSimulationStepsOfAFrame) {
    struct Case {
        const char* how;
        int key;
        std::size_t button;
        int speed;
    };
    const std::array<Case, 3> cases{{{"1", key::Digit1, 0, 1}, {"2", key::Digit2, 1, 2}, {"3", key::Digit3, 2, 4}}};
    for (const Case& c : cases) {
        for (const bool byClick : {false, true}) {
            SCOPED_TRACE(std::string(c.how) + (byClick ? " by click" : " by key"));
            h.key(key::Space);  // paused first: the choice resumes
            ASSERT_TRUE(speed().paused);
            if (byClick)
                h.leftClickScreen(centreOf(kSpeedButtons[c.button]));
            else
                h.key(c.key);
            EXPECT_FALSE(speed().paused);
            EXPECT_EQ(speed().speed, c.speed);
            const long frames = h.game().steps();
            const long steps = speed().simulationSteps;
            h.step(600);
            EXPECT_EQ(h.game().steps() - frames, 600);
            EXPECT_EQ(speed().simulationSteps - steps, 600L * c.speed);
        }
    }
    h.leftClickScreen(centreOf(kPauseButton));
    EXPECT_TRUE(speed().paused) << "the pause button pauses";
    h.leftClickScreen(centreOf(kPauseButton));
    EXPECT_FALSE(speed().paused) << "and resumes";
}

// Contrast of two colours of the draw list as the web's accessibility guidelines measure it, from 1 to 21.
double contrast(Colour a, Colour b) {
    const auto of = [](Colour c) { return luminance({c.r, c.g, c.b}); };
    return contrastRatio(of(a), of(b));
}

// By day and by night each button's label stands out from its face (4.5:1 at least), and the speed that runs
// stands out from the others (3:1), whichever is chosen.
TEST_F(SpeedTest, TheStripIsLegibleByDayAndByNight) {
    struct Button {
        const ScreenRect* area;
        Colour face, label;
    };
    // The face is the last rectangle drawn under the label's point before it; the label is the text there.
    const auto drawn = [&](const ScreenRect& area) {
        Button b{&area, {}, {}};
        const Point at = centreOf(area);
        for (const DrawCommand& c : h.game().draws.commands()) {
            if (c.layer != Layer::Screen) continue;
            if (c.kind == DrawKind::Rect && c.x <= at.x && at.x <= c.x + c.w && c.y <= at.y && at.y <= c.y + c.h)
                b.face = c.colour;
            if (c.kind == DrawKind::Text && c.x == at.x && c.y == at.y) b.label = c.colour;
        }
        return b;
    };
    for (const double daytime : {0.0, 1.0}) {
        for (const int choice : {key::Digit1, key::Digit2, key::Digit3, key::Space}) {
            SCOPED_TRACE((daytime == 1 ? "night, key " : "day, key ") + std::to_string(choice));
            h.key(key::Digit1);
            h.key(choice);
            h.g().daytime = daytime;
            h.step(1);
            std::vector<Button> strip{drawn(kPauseButton)};
            for (const ScreenRect& r : kSpeedButtons) strip.push_back(drawn(r));
            for (const Button& b : strip) EXPECT_GE(contrast(b.face, b.label), 4.5) << b.area->top;
            if (choice == key::Space) continue;
            const Button& chosen = strip[static_cast<std::size_t>(choice - key::Digit1) + 1];
            for (const Button& b : strip) {
                if (&b == &chosen) continue;
                EXPECT_GE(contrast(chosen.face, b.face), 3.0) << b.area->top;
            }
        }
    }
}

// 600 frames at 4x play the full company's simulation as 2 400 frames at 1x do.
TEST(Speed, FourTimesSpeedPlaysTheSameGameInAQuarterOfTheFrames) {
    Harness fast{busy::kSeed};
    Harness slow{busy::kSeed};
    ASSERT_TRUE(busy::buildBusyCompany(fast.session()));
    ASSERT_TRUE(busy::buildBusyCompany(slow.session()));
    fast.key(key::Digit3);
    const long frames = fast.game().steps();
    fast.step(600);
    EXPECT_EQ(fast.game().steps() - frames, 600);
    EXPECT_EQ(fast.game().speed.simulationSteps - slow.game().speed.simulationSteps, 1 + 2400);
    slow.step(1 + 2400);
    EXPECT_EQ(simulationOf(fast.game()), simulationOf(slow.game()));
}

// The window records Space and the speed keys like any key; the headless replay ends where the game did.
TEST(Speed, ARecordingWithPauseAndSpeedReplaysToTheSameGame) {
    const TempDir playedDir, replayedDir;
    Session played({.seed = 3, .saveDir = playedDir.path()});
    std::ostringstream script;
    InputRecorder recorder(script, kScreenWidth, kScreenHeight);
    const auto frames = [&](int n) {
        for (int k = 0; k < n; ++k) {
            played.step();
            recorder.step();
        }
    };
    const auto press = [&](int code) {
        for (const InputEvent::Kind kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
            InputEvent e;
            e.kind = kind;
            e.amount = code;
            recorder.event(e, kScreenWidth, kScreenHeight);
            played.game().input.queue(e);
            frames(1);
        }
    };
    frames(100);
    press(key::Space);
    frames(300);
    press(key::Digit3);
    frames(500);
    press(key::Digit2);
    press(key::Space);
    frames(50);
    press(key::Space);
    frames(200);
    recorder.finish();
    ASSERT_EQ(played.game().speed.speed, 2);
    ASSERT_NE(played.game().speed.simulationSteps, played.game().steps());

    Session replayed({.seed = 3, .saveDir = replayedDir.path()});
    for (const ScriptCommand& c : parseScript(script.str()).commands) playUndrawn(replayed, c);
    Json mine = dumpState(played.game());
    Json theirs = dumpState(replayed.game());
    mine.erase("draws");
    theirs.erase("draws");
    EXPECT_EQ(mine, theirs) << Json::diff(mine, theirs).dump();
}

TEST_F(SpeedTest, BackspaceWhilePausedSavesAndQuitsNinetyFramesLater) {
    h.key(key::Space);
    std::filesystem::remove(h.saveDir() / "Save.ini");
    h.key(key::Back);
    h.step(89);
    EXPECT_FALSE(h.game().ended());
    h.game().saves().finishWriting();
    EXPECT_TRUE(std::filesystem::exists(h.saveDir() / "Save.ini")) << "the save comes with the key";
    h.step(1);
    EXPECT_TRUE(h.game().ended());
    EXPECT_TRUE(speed().paused);
}

TEST_F(SpeedTest, APausedGameStillAutosaves) {
    h.key(key::Space);
    const double saves = h.game().room.first<SaveLoad>()->saveCounter;
    std::filesystem::remove(h.saveDir() / "Save.ini");
    h.step(static_cast<int>(h.game().autosaveSteps()) + 1);
    h.game().saves().finishWriting();
    EXPECT_GT(h.game().room.first<SaveLoad>()->saveCounter, saves);
    EXPECT_TRUE(std::filesystem::exists(h.saveDir() / "Save.ini"));
}

}  // namespace
}  // namespace qv::test
