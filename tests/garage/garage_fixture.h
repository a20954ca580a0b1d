// Shared set-up for the garage tests: a game whose sounds are noted, the view on the garage, the panel opened
// by a right release over the building, and its controls clicked at the centres of their areas.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "art/sounds.h"
#include "buses/bus.h"
#include "garage/garage.h"
#include "support/harness.h"
#include "ui/achievements.h"
#include "world/game.h"
#include "world/side_buttons.h"

namespace qv::test {

// Notes every sound the game starts; none of them keeps playing.
class NotedAudio final : public Audio {
public:
    void play(SoundId s) override { started.push_back(s); }
    bool playing(SoundId) const override { return false; }
    int starts(SoundId s) const { return static_cast<int>(std::count(started.begin(), started.end(), s)); }
    std::vector<SoundId> started;
};

class GarageTest : public ::testing::Test {
protected:
    // The garage hall stands on column 20 of the block, rows 28 to 30; its middle bay's roof is hit here.
    static constexpr Cell kHallCell{20, 29};
    static Point overHall() {
        const Point c = cellCentre(kHallCell);
        return {c.x, c.y - 30};
    }

    void SetUp() override {
        h.step(32);
        h.centreViewOn({23, 28});
        // Won already: the fleets and fuels bought here would win achievements, whose rewards change the money.
        for (const Achievement& a : kAchievements) g().*a.state = kAchievementAcknowledged;
    }

    Game& game() { return h.game(); }
    Globals& g() { return h.g(); }
    Garage& garage() { return *h.game().room.first<Garage>(); }

    void rightClickAt(Point world) {
        h.pointerAtWorld(world);
        h.rightClick();
    }
    void rightClickGarage() { rightClickAt(overHall()); }
    void click(Point screen) { h.leftClickScreen(screen); }
    void click(const ScreenRect& r) { click(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}); }
    void clickStand(int k, double top) { click(garage::standArea(k, top)); }
    void clickClose(Point centre) { click(centre); }

    // Opens the panel and lets the row of stands slide in.
    void openGarage() {
        rightClickGarage();
        ASSERT_EQ(garage().menu, garage::Stands);
        h.step(30);
    }
    // Waits out the shop's delay: two ticks of its 30-step timer.
    void waitForShop() {
        ASSERT_TRUE(h.stepUntil(70, [&] { return garage().count == 0; }));
    }
    // Buys the model into stand k from the row of stands: the stand, the entry, the stand again; the panel then
    // slides to the management of the new bus.
    Bus* buy(int stand, int model) {
        clickStand(stand, garage::kStandsTopInRow);
        EXPECT_EQ(garage().menu, garage::Shop);
        waitForShop();
        click(garage::shopEntryArea(model));
        clickStand(stand, garage::kStandsTopShop);
        h.step(31);
        return garage().busInStand(game(), stand);
    }
    // Lets the management controls answer: 30 steps after the stand click that opened them.
    void waitForControls() {
        ASSERT_TRUE(h.stepUntil(70, [&] { return garage().buttontimer == 0; }));
    }
    // Every fuel kind bought, as the fuel station will do.
    void unlockEveryFuel() {
        for (double Globals::*stock : {&Globals::diesel, &Globals::biofuel, &Globals::eco, &Globals::hydro})
            g().*stock = 10;
    }

    std::vector<DrawCommand> drawnImages(SpriteId sprite) {
        std::vector<DrawCommand> found;
        for (const DrawCommand& d : game().draws.commands())
            if (d.kind == DrawKind::Image && d.sprite == sprite) found.push_back(d);
        return found;
    }
    // The text drawn at a screen point, or "(none)".
    std::string textAt(Point p) {
        for (const DrawCommand& d : game().draws.commands())
            if (d.layer == Layer::Screen && d.kind == DrawKind::Text && d.x == p.x && d.y == p.y) return d.text;
        return "(none)";
    }
    std::vector<DrawCommand> drawnTexts(const std::string& words) {
        std::vector<DrawCommand> found;
        for (const DrawCommand& d : game().draws.commands())
            if (d.kind == DrawKind::Text && d.text == words) found.push_back(d);
        return found;
    }
    NotedAudio audio;
    Harness h{7, audio};
};

}  // namespace qv::test
