// Screenshot: F12 saves the screen as "screenshot_N.png" in the "screenshots" folder of the save folder, N the
// lowest number from `scrn_num` up that no file there has yet, so a player's earlier screenshots are never
// overwritten.
//
// A game service may ask for screenshots of its own (an overlay taking a picture for the player): the next F12
// answers such a request with one more capture, "screenshot_N.png" in the save folder itself (N again the lowest
// free number), whose file it hands to the service with the window's size.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/room.h"

namespace qv {

class Screenshot final : public Instance {
public:
    const char* className() const override { return "Screenshot"; }
    void onCreate(Game& game) override;
    void onStep(Game& game) override;
};

// "screenshot_7.png" for 7.
std::filesystem::path screenshotName(long number);

// The first number from `from` up whose screenshot file is not in the folder, or nothing (with the reason on
// stderr) when the folder cannot be made or looked into.
std::optional<long> nextFreeScreenshot(const std::filesystem::path& folder, long from);

}  // namespace qv
