/*
 * Writes a live object as a numbered section and makes a new object from one, with the field list
 * handling the keys after name and position.
 */
#include "persistence/saved_object.h"

#include <string>

#include "persistence/saved_classes.h"
#include "world/game.h"

namespace qv {

bool writeObjectSection(const Instance& inst, long number, IniWriter& out) {
    const char* name = inst.saveName();
    if (!name) return false;
    out.section(kObjectSectionPrefix + std::to_string(number));
    out.text("name", name);
    out.number("x", inst.x);
    out.number("y", inst.y);
    writeSavedFields(inst, out);
    return true;
}

Instance* restoreObject(Game& game, std::string_view name, Point position, const SavedSection& section) {
    const SavedClass* saved = savedClassNamed(name);
    if (!saved) return nullptr;
    Instance& inst = saved->create(game, position.x, position.y);
    // Must follow create, whose creation handler sets starting values that the saved ones then
    // replace.
    restoreFields(inst, section);
    return &inst;
}

}  // namespace qv
