// The forty town names; a town label shows name number `szoveg` (frame n by day, n + 40 by night).
#pragma once

#include <array>
#include <string_view>

namespace qv::art {

inline constexpr std::array<std::string_view, 40> kTownNames{
    "Ambervale",    "Birchmere",      "Copperleigh",   "Dunmarrow",   "Elderbrook",  "Fallowmere",
    "Glimmerton",   "Hazelford",      "Ivywick",       "Juniper Cove", "Kestrel Hill", "Larkspur",
    "Meadowrun",    "Northwyn",       "Oakhollow",     "Pebbleton",   "Quillby",     "Rosecombe",
    "Saffron Reach", "Thistledown",   "Umberly",       "Velvetmoor",  "Willowmere",  "Yarrowby",
    "Zephyr Bay",   "Appleridge",     "Bellwether",    "Clover Downs", "Driftwood",  "Emberly",
    "Foxglove",     "Goldcrest",      "Honeybrook",    "Inkwater",    "Lanternby",   "Marigold",
    "Nettlefield",  "Otterwell",      "Primrose Vale", "Quintara",
};

}  // namespace qv::art
