// A saved object as its save section holds it: "name", "x" and "y", then its class's keys; written from a live
// object, and made into a new one through the table of saved classes.
#pragma once

#include <string_view>

#include "persistence/saved_fields.h"

namespace qv {

inline constexpr const char* kObjectSectionPrefix = "instance_";

// Writes the object's section "instance_<number>"; false, writing nothing, for an object of a class that is not
// saved.
bool writeObjectSection(const Instance& inst, long number, IniWriter& out);

// Creates an object of the class saved under `name` at the position, then sets its saved fields from the
// section; a name that is no saved class's creates nothing and gives none.
Instance* restoreObject(Game& game, std::string_view name, Point position, const SavedSection& section);

}  // namespace qv
