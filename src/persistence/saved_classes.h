// The classes whose objects a save writes into its object sections: each save name and how to make an
// object of it, so a load can turn a section back into an object.
#pragma once

#include <span>
#include <string_view>

#include "platform/room.h"

namespace qv {

struct SavedClass {
    const char* saveName;
    // Creates the object at (x, y); its creation handler runs first, as for any new object.
    Instance& (*create)(Game& game, double x, double y);
};

std::span<const SavedClass> savedClasses();
// The class saved under this name, or none.
const SavedClass* savedClassNamed(std::string_view saveName);

}  // namespace qv
