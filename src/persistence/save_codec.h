// The grids and registry tables of a save as one text value each, and back, refusing text that holds none.
//
// The texts are JSON lists of numbers: a grid is [[width,height],[cells row by row]], the station registry
// [[row,row,...]] and the town list [[value,...]] (a list whose single element is the whole table). Numbers are
// written as formatNumber writes them, so every finite 64-bit value reads back exactly, negative zero included;
// a value that is no finite number is written as 0, so one bad cell never costs the whole grid at the next load.
// Decoding reads the text once, front to back, keeps nothing but the decoded values, and stops at the first fault.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "world/game.h"
#include "world/grid.h"

namespace qv {

// A value decoded from save text, or the one-line reason the text holds none.
template <class Value>
struct Decoded {
    std::optional<Value> value;
    std::string reason;  // empty when value holds
};

std::string encodeGrid(const CellGrid& grid);
Decoded<CellGrid> decodeGrid(std::string_view text);

std::string encodeStationList(const StationList& list);
Decoded<StationList> decodeStationList(std::string_view text);

std::string encodeCityList(const CityList& list);
Decoded<CityList> decodeCityList(std::string_view text);

}  // namespace qv
