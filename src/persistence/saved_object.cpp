#include "persistence/saved_object.h"

#include "persistence/saved_classes.h"
#include "world/game.h"

namespace qv {

std::optional<SavedObject> captureObject(const Instance& inst) {
    const char* name = inst.saveName();
    if (!name) return std::nullopt;
    return SavedObject{name, inst.position(), captureFields(inst)};
}

Instance* restoreObject(Game& game, std::string_view name, Point position, const SavedValueSource& source) {
    const SavedClass* saved = savedClassNamed(name);
    if (!saved) return nullptr;
    Instance& inst = saved->create(game, position.x, position.y);
    restoreFields(inst, source, game.sprites());
    return &inst;
}

}  // namespace qv
