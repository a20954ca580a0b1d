/*
 * Pairs each save name with a function that creates the matching object in the game's room, in a
 * constant table searched from front to back.
 */
#include "persistence/saved_classes.h"

#include <array>

#include "buses/bus.h"
#include "roads/crack.h"
#include "roads/traffic_light.h"
#include "stations/station.h"
#include "stations/station_panel.h"
#include "world/game.h"
#include "world/town_label.h"

namespace qv {

namespace {

template <class T>
Instance& make(Game& game, double x, double y) {
    return game.room.create<T>(game, x, y);
}

// The variant is a template argument, not a parameter, so each light's maker is a plain function
// of the same signature as make<T> and fits the table's function pointer.
template <std::size_t variant>
Instance& makeLight(Game& game, double x, double y) {
    return game.room.create<TrafficLight>(game, x, y, kTrafficLightVariants[variant]);
}

constexpr std::array kSavedClasses{
    SavedClass{TownLabel::kSaveName, make<TownLabel>},
    SavedClass{Station::kSaveNameA, make<StationA>},
    SavedClass{Station::kSaveNameB, make<StationB>},
    SavedClass{StationPanel::kSaveName, make<StationPanel>},
    SavedClass{kTrafficLightVariants[0].saveName, makeLight<0>},
    SavedClass{kTrafficLightVariants[1].saveName, makeLight<1>},
    SavedClass{kTrafficLightVariants[2].saveName, makeLight<2>},
    SavedClass{kTrafficLightVariants[3].saveName, makeLight<3>},
    SavedClass{kTrafficLightVariants[4].saveName, makeLight<4>},
    SavedClass{Crack::kSaveName, make<Crack>},
    SavedClass{Bus::kSaveName, make<Bus>},
};

}  // namespace

std::span<const SavedClass> savedClasses() { return kSavedClasses; }

// Compares the characters, case included, not the pointers. Null means no entry has that name, so
// check before calling create.
const SavedClass* savedClassNamed(std::string_view saveName) {
    for (const SavedClass& c : kSavedClasses)
        if (saveName == c.saveName) return &c;
    return nullptr;
}

}  // namespace qv
