// The globals "Save.ini" holds, in the order of its keys, shared by the save and the load so the two cannot
// drift apart. GameState's day and night timers come between "daytime" and "achi1", from its field list.
#pragma once

#include <array>

#include "world/globals.h"

namespace qv {

struct SavedGlobal {
    const char* key;
    double Globals::*value;
    // A missing key reads as 0, except where 0 would corrupt the game: no money, every fuel unlocked (and its
    // achievement paid again), achievements half won. Those keep their new-game value instead.
    bool missingKeepsNewGame = false;
};

inline constexpr const char* kSavedInstancesKey = "savedinstances";

// The keys before GameState's timers, after "savedinstances".
inline constexpr auto kGlobalsBeforeTimers = std::to_array<SavedGlobal>({
    {"money", &Globals::money, true},
    {"days", &Globals::days},
    {"gasoline", &Globals::gasoline, true},
    {"diesel", &Globals::diesel, true},
    {"biofuel", &Globals::biofuel, true},
    {"eco", &Globals::eco, true},
    {"hydro", &Globals::hydro, true},
    {"daytime", &Globals::daytime},
});

// The keys after GameState's timers; "width" and "height" are the view's top-left corner.
inline constexpr auto kGlobalsAfterTimers = std::to_array<SavedGlobal>({
    {"achi1", &Globals::achi1, true},
    {"achi2", &Globals::achi2, true},
    {"achi3", &Globals::achi3, true},
    {"achi4", &Globals::achi4, true},
    {"achi5", &Globals::achi5, true},
    {"achi6", &Globals::achi6, true},
    {"achi7", &Globals::achi7, true},
    {"achi8", &Globals::achi8, true},
    {"achi9", &Globals::achi9, true},
    {"achi10", &Globals::achi10, true},
    {"sound", &Globals::sound},
    {"daysetting", &Globals::daysetting},
    {"tutorial", &Globals::tutorial},
    {"helpy", &Globals::helpy},
    {"stationcounter", &Globals::stationcounter},
    {"stationlistnumber", &Globals::stationlistnumber},
    {"xxx", &Globals::xxx},
    {"yyy", &Globals::yyy},
    {"stopcount", &Globals::stopcount},
    {"passangers", &Globals::passangers},
    {"on", &Globals::on},
    {"empty1", &Globals::empty1},
    {"empty2", &Globals::empty2},
    {"empty3", &Globals::empty3},
    {"empty4", &Globals::empty4},
    {"empty5", &Globals::empty5},
    {"empty6", &Globals::empty6},
    {"width", &Globals::viewwidth},
    {"height", &Globals::viewheight},
});

}  // namespace qv
