// The diagnostic classes a script may create and destroy by name; no rule of the game ever makes one.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "world/game.h"

namespace qv {

struct DiagnosticClass {
    const char* name;
    void (*create)(Game& game);   // one more instance, following the pointer from the next step
    void (*destroy)(Game& game);  // every instance of the class
};

std::span<const DiagnosticClass> diagnosticClasses();
// The class of that name, or none.
const DiagnosticClass* diagnosticClassNamed(std::string_view name);
// The names a script may use, for messages: "A, B and C".
std::string diagnosticClassNames();

}  // namespace qv
