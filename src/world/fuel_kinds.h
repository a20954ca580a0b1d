// The five fuel kinds, the global stock of refills each one keeps (-1 while the kind is locked) and what the
// fuel station charges for them.
#pragma once

#include <array>

#include "world/globals.h"

namespace qv {

enum class FuelKind { Gasoline, Diesel, Biofuel, Eco, Hydro };

struct FuelKindInfo {
    FuelKind kind;
    const char* name;
    double Globals::*stock;  // refills in stock, -1 while locked
    double unlockPrice;      // paid once, leaving one refill in stock; 0 for the kind that is never locked
    double batchPrice;       // a batch of kFuelBatch refills
};

inline constexpr double kFuelBatch = 8;

inline constexpr std::array<FuelKindInfo, 5> kFuelKinds{{
    {FuelKind::Gasoline, "gasoline", &Globals::gasoline, 0, 500000},
    {FuelKind::Diesel, "diesel", &Globals::diesel, 1000000, 750000},
    {FuelKind::Biofuel, "biofuel", &Globals::biofuel, 1000000, 1000000},
    {FuelKind::Eco, "eco", &Globals::eco, 1000000, 750000},
    {FuelKind::Hydro, "hydro", &Globals::hydro, 1000000, 800000},
}};

inline constexpr const FuelKindInfo& fuelKind(FuelKind kind) { return kFuelKinds[static_cast<int>(kind)]; }
inline double& fuelStock(Globals& g, FuelKind kind) { return g.*fuelKind(kind).stock; }
inline bool fuelLocked(const Globals& g, FuelKind kind) { return g.*fuelKind(kind).stock < 0; }
// Only the kinds with an unlock price start locked and show a lock while their stock is below 0.
inline constexpr bool fuelLockable(FuelKind kind) { return fuelKind(kind).unlockPrice > 0; }

}  // namespace qv
