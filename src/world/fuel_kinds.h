// The five fuel kinds and the global stock of refills each one keeps (-1 while the kind is locked).
#pragma once

#include <array>

#include "world/globals.h"

namespace qv {

enum class FuelKind { Gasoline, Diesel, Biofuel, Eco, Hydro };

struct FuelKindInfo {
    FuelKind kind;
    const char* name;
    double Globals::*stock;  // refills in stock, -1 while locked
};

inline constexpr std::array<FuelKindInfo, 5> kFuelKinds{{
    {FuelKind::Gasoline, "gasoline", &Globals::gasoline},
    {FuelKind::Diesel, "diesel", &Globals::diesel},
    {FuelKind::Biofuel, "biofuel", &Globals::biofuel},
    {FuelKind::Eco, "eco", &Globals::eco},
    {FuelKind::Hydro, "hydro", &Globals::hydro},
}};

inline constexpr const FuelKindInfo& fuelKind(FuelKind kind) { return kFuelKinds[static_cast<int>(kind)]; }
inline double& fuelStock(Globals& g, FuelKind kind) { return g.*fuelKind(kind).stock; }
inline bool fuelLocked(const Globals& g, FuelKind kind) { return g.*fuelKind(kind).stock < 0; }

}  // namespace qv
