// The warnings list: one line for each trouble a bus ran into (worn out, no way to its stop, the fuel station or
// the garage, no fuel in stock, lost), newest first, five at a time on the right of the screen. The first of a
// line's two buttons moves the view to its bus and selects it where a click on the map could; its cross dismisses
// it. Only the two buttons take clicks: one on the text reaches the map under it, as it did before there were
// warnings. It only reads the buses and is no object of the room, so a game played without looking at it goes
// exactly as before, to the last instance number; the top bar, which stands on screen from the start, carries it.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "buses/bus_troubles.h"
#include "platform/room.h"
#include "world/controls.h"

namespace qv {

class Bus;

namespace warning_layout {
inline constexpr int kShown = 5;
// At the right edge, below the side buttons and above the close controls of the panels that rise from the
// bottom, so the buttons share no point with a control of the game's own. The text ends short of the middle of
// the screen, where the view holds the bus a line leads to, and the newest line is the lowest, below that bus;
// older lines stack above it.
inline constexpr double kLineHeight = 22;
inline constexpr double kPitch = 24;
inline constexpr double kNewestTop = 460;
inline constexpr double kTop = kNewestTop - (kShown - 1) * kPitch;
inline constexpr double kBottom = kNewestTop + kLineHeight;
inline constexpr double kButton = 22;
inline constexpr double kGap = 2;
inline constexpr double kRight = 1022;
inline constexpr double kButtonsLeft = kRight - 2 * kButton - kGap;
inline constexpr double kTextLeft = 548;
inline constexpr double kTextRight = kButtonsLeft - kGap;

constexpr double lineTop(int k) { return kNewestTop - k * kPitch; }
constexpr ScreenRect show(int k) { return {kButtonsLeft, lineTop(k), kButtonsLeft + kButton, lineTop(k) + kLineHeight}; }
constexpr ScreenRect dismiss(int k) { return {kRight - kButton, lineTop(k), kRight, lineTop(k) + kLineHeight}; }
constexpr ScreenRect text(int k) { return {kTextLeft, lineTop(k), kTextRight, lineTop(k) + kLineHeight}; }
// Line k's two buttons are entries 2k and 2k + 1, so the first n lines are the table's first 2n entries.
// Built by construction, not by assignment: clang cannot assign a variant in a constant expression.
template <std::size_t... K>
constexpr std::array<HitArea, sizeof...(K)> lineControls(std::index_sequence<K...>) {
    constexpr auto area = [](std::size_t entry) {
        const int line = static_cast<int>(entry / 2);
        return entry % 2 == 0 ? HitArea{show(line)} : HitArea{dismiss(line)};
    };
    return {{area(K)...}};
}
inline constexpr auto kControls = lineControls(std::make_index_sequence<2 * kShown>{});
}  // namespace warning_layout

struct Warning {
    int bus;             // instance id of the bus
    BusTrouble trouble;
    std::string text;    // the line as the player reads it
    Point at;            // grid-space point where the bus stood when the trouble began
};

class WarningList {
public:
    // Part of the screen draw of the panel that carries the list, with that panel's gesture stamp: notes the
    // troubles that began since the last step and forgets the ones that are over, then acts on the lines'
    // controls (after the world has seen the same release) and draws them.
    void update(Game& game, const Instance& carrier, long stamp, DrawList& out);

    // Every warning not dismissed, newest first; only the first five are shown.
    const std::vector<Warning>& warnings() const { return warnings_; }
    // Whether the list stands aside for a panel that covers its place (the garage's shop, the achievements, the
    // finance panel).
    static bool hidden(Game& game);

private:
    void note(Game& game);
    void act(Game& game, const Instance& carrier, int shown);
    void goTo(Game& game, const Warning& w);

    using Ongoing = std::pair<int, BusTrouble>;  // a bus's instance id and its trouble
    std::vector<Warning> warnings_;
    std::vector<Ongoing> ongoing_;  // troubles said once and not over yet, in order
    std::vector<Ongoing> now_;      // this step's, kept to spare an allocation every step
};

// The line a warning shows: the bus by its model and the station it heads for, then what happened.
std::string warningText(Game& game, const Bus& bus, BusTrouble trouble);

}  // namespace qv
