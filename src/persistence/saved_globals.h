// The globals "Save.ini" holds, read from the one list of globals in the file's key order: the save writes and
// the load reads them through it, so a global the list marks as saved is both. GameState's day and night timers
// come between the keys before and after them, from its field list.
#pragma once

#include "world/globals.h"

namespace qv {

// The globals kept at one place of the file, in the file's order.
template <class F>
void forEachSavedGlobal(SavedAt at, F&& f) {
    for (const GlobalEntry& entry : kGlobalList)
        if (entry.at == at) f(entry);
}

// The file's first key: the count of objects "Objects.ini" holds, which the load checks before it trusts it.
inline constexpr GlobalEntry kObjectCount = kGlobalList.front();
static_assert(kObjectCount.at == SavedAt::Head && kObjectCount.value == &Globals::savedinstances);

}  // namespace qv
