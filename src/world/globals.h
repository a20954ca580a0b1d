// The globals every object shares, each a 64-bit real, and the one list that says for each its new-game value
// and whether "Save.ini" keeps it, under which key and where.
#pragma once

#include <array>
#include <cstddef>

namespace qv {

// Where "Save.ini" keeps a global: nowhere (it lives for the session only), as its first key (the count of
// saved objects), or among the keys before or after GameState's day and night timers.
enum class SavedAt { Nowhere, Head, BeforeTimers, AfterTimers };
// What a load that finds no key gives: 0, or the new-game value where 0 would corrupt the game (no money, every
// fuel unlocked and its achievement paid again, achievements half won).
enum class WhenMissing { Zero, NewGame };

// X(name, new-game value, where it is saved, save key, a missing key's value). The saved ones run in
// "Save.ini"'s key order; the dump shows every one under its name.
#define QV_GLOBALS(X)                                              \
    X(savedinstances, 0, Head, "savedinstances", Zero)             \
    X(money, 3000000, BeforeTimers, "money", NewGame)              \
    X(days, 0, BeforeTimers, "days", Zero)                         \
    X(gasoline, 10, BeforeTimers, "gasoline", NewGame)             \
    X(diesel, -1, BeforeTimers, "diesel", NewGame)                 \
    X(biofuel, -1, BeforeTimers, "biofuel", NewGame)               \
    X(eco, -1, BeforeTimers, "eco", NewGame)                       \
    X(hydro, -1, BeforeTimers, "hydro", NewGame)                   \
    X(daytime, 0, BeforeTimers, "daytime", Zero)                   \
    X(achi1, 0, AfterTimers, "achi1", NewGame)                     \
    X(achi2, 0, AfterTimers, "achi2", NewGame)                     \
    X(achi3, 0, AfterTimers, "achi3", NewGame)                     \
    X(achi4, 0, AfterTimers, "achi4", NewGame)                     \
    X(achi5, 0, AfterTimers, "achi5", NewGame)                     \
    X(achi6, 0, AfterTimers, "achi6", NewGame)                     \
    X(achi7, 0, AfterTimers, "achi7", NewGame)                     \
    X(achi8, 0, AfterTimers, "achi8", NewGame)                     \
    X(achi9, 0, AfterTimers, "achi9", NewGame)                     \
    X(achi10, 0, AfterTimers, "achi10", NewGame)                   \
    X(sound, 1, AfterTimers, "sound", Zero)                        \
    X(daysetting, 0, AfterTimers, "daysetting", Zero)              \
    X(tutorial, 1, AfterTimers, "tutorial", Zero)                  \
    X(helpy, 1, AfterTimers, "helpy", Zero)                        \
    X(stationcounter, 0, AfterTimers, "stationcounter", Zero)      \
    X(stationlistnumber, 0, AfterTimers, "stationlistnumber", Zero) \
    X(xxx, 0, AfterTimers, "xxx", Zero)                            \
    X(yyy, 0, AfterTimers, "yyy", Zero)                            \
    X(stopcount, 0, AfterTimers, "stopcount", Zero)                \
    X(passangers, 0, AfterTimers, "passangers", Zero)              \
    X(on, 1, AfterTimers, "on", Zero)                              \
    X(empty1, 0, AfterTimers, "empty1", Zero)                      \
    X(empty2, 0, AfterTimers, "empty2", Zero)                      \
    X(empty3, 0, AfterTimers, "empty3", Zero)                      \
    X(empty4, 0, AfterTimers, "empty4", Zero)                      \
    X(empty5, 0, AfterTimers, "empty5", Zero)                      \
    X(empty6, 0, AfterTimers, "empty6", Zero)                      \
    X(viewwidth, 0, AfterTimers, "width", Zero) /* the view's top-left corner */ \
    X(viewheight, 0, AfterTimers, "height", Zero)                  \
    X(roadbuild, 0, Nowhere, "", Zero)                             \
    X(demolish, 0, Nowhere, "", Zero)                              \
    X(repair, 0, Nowhere, "", Zero)                                \
    X(newstation, 0, Nowhere, "", Zero)                            \
    X(newlamp, 0, Nowhere, "", Zero)                               \
    X(settings, 0, Nowhere, "", Zero)                              \
    X(newgame, 0, Nowhere, "", Zero)                               \
    X(clicked, 0, Nowhere, "", Zero)                               \
    X(stationclicked, 0, Nowhere, "", Zero)                        \
    X(selected, 0, Nowhere, "", Zero)                              \
    X(editable, 0, Nowhere, "", Zero)                              \
    X(scrolling, 0, Nowhere, "", Zero)                             \
    X(tiletoadd, 0, Nowhere, "", Zero)                             \
    X(info, 0, Nowhere, "", Zero)                                  \
    X(showing, 0, Nowhere, "", Zero)                               \
    X(debugger1, 0, Nowhere, "", Zero)                             \
    X(debugger2, 0, Nowhere, "", Zero)                             \
    X(mousescrollspeed, 0, Nowhere, "", Zero)                      \
    X(scrn_num, 0, Nowhere, "", Zero)

struct Globals {
#define QV_GLOBAL_FIELD(name, value, at, key, missing) double name = value;
    QV_GLOBALS(QV_GLOBAL_FIELD)
#undef QV_GLOBAL_FIELD

    // Every global back to its new-game value.
    void reset() { *this = Globals{}; }
};

// One global of the list: its name (the dump's), where its value lives and how "Save.ini" keeps it.
struct GlobalEntry {
    const char* name;
    double Globals::*value;
    SavedAt at;
    const char* key;
    WhenMissing missing;
};

inline constexpr auto kGlobalList = std::to_array<GlobalEntry>({
#define QV_GLOBAL_ENTRY(name, value, at, key, missing) \
    {#name, &Globals::name, SavedAt::at, key, WhenMissing::missing},
    QV_GLOBALS(QV_GLOBAL_ENTRY)
#undef QV_GLOBAL_ENTRY
});

}  // namespace qv
