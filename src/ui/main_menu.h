// The MainMenu: the six side buttons that switch one map tool or the settings bar on at a time, the help card
// of the active tool, the settings bar, the tutorial and the pause and speed control; all of it but the keys
// happens in its screen-layer draw.
#pragma once

#include "platform/room.h"
#include "ui/settings_bar.h"
#include "ui/speed_control.h"
#include "ui/tutorial.h"

namespace qv {

class MainMenu : public Closable {
public:
    const char* className() const override { return "MainMenu"; }
    void onCreate(Game& game) override;
    // Drawn and tested after the world tools have seen this step's release.
    void drawScreen(Game& game, DrawList& out) override;
    void onTimer(Game& game, int timer) override { settingsBar_.onTimer(game, *this, timer); }
    // The speed keys; Esc closes the topmost thing open, or switches the active tool off when nothing is.
    void onKeyPress(Game& game, int code) override;
    // The tutorial's close control, or the settings bar's.
    bool closeOnEscape(Game& game, long stamp) override;

private:
    void drawSideButtons(Game& game, DrawList& out) const;
    void drawHelpCard(Game& game, DrawList& out) const;
    void testSideButtons(Game& game);

    long stamp_ = 0;  // the side buttons and the help card stand from the room's start, under later panels

    Tutorial tutorial_;
    SettingsBar settingsBar_;
    SpeedControl speedControl_;
};

}  // namespace qv
