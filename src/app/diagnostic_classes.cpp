/*
 * Ties script names to functions that create or clear instances of a few room classes, through one
 * constant table whose function pointers are instantiated from templates. Both the lookup and the
 * list of names read that table, so a new row reaches both.
 */
#include "app/diagnostic_classes.h"

#include <array>

#include "buses/bus_placer.h"
#include "roads/manual_crack_placer.h"
#include "stations/station_ghost.h"
#include "ui/debug_probe.h"

namespace qv {

namespace {

template <class T>
void createOne(Game& game) {
    game.room.create<T>(game, 0, 0);
}

template <class T>
void destroyAll(Game& game) {
    game.room.removeAll<T>();
}

template <class T>
constexpr DiagnosticClass diagnostic(const char* name) {
    return {name, createOne<T>, destroyAll<T>};
}

constexpr std::array kDiagnosticClasses{
    diagnostic<BusPlacer>("BusPlacer"),
    diagnostic<ManualCrackPlacer>("ManualCrackPlacer"),
    diagnostic<StationGhost>("StationGhost"),
    diagnostic<DebugProbe>("DebugProbe"),
};

}  // namespace

std::span<const DiagnosticClass> diagnosticClasses() { return kDiagnosticClasses; }

// Names must match exactly, case included; the result points into the static table, so nobody
// frees it.
const DiagnosticClass* diagnosticClassNamed(std::string_view name) {
    for (const DiagnosticClass& c : kDiagnosticClasses)
        if (name == c.name) return &c;
    return nullptr;
}

std::string diagnosticClassNames() {
    std::string names;
    for (std::size_t k = 0; k < kDiagnosticClasses.size(); ++k) {
        // Four names join as "A, B, C and D": only at k = 3 does k + 1 reach the size.
        if (k > 0) names += k + 1 == kDiagnosticClasses.size() ? " and " : ", ";
        names += kDiagnosticClasses[k].name;
    }
    return names;
}

}  // namespace qv
