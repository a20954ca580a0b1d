// A saved object as its save section holds it: save name, position and saved fields, taken from a live object
// and made into a new one through the table of saved classes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/saved_fields.h"

namespace qv {

struct SavedObject {
    std::string name;
    Point position;
    SavedFields fields;
};

// None for an object of a class that is not saved.
std::optional<SavedObject> captureObject(const Instance& inst);

// Creates an object of the class saved under `name` at the position, then sets its saved fields from the
// source; a name that is no saved class's creates nothing and gives none.
Instance* restoreObject(Game& game, std::string_view name, Point position, const SavedValueSource& source);

}  // namespace qv
