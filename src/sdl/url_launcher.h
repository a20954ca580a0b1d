// UrlLauncher: opens addresses through SDL's URL opener, which starts the system's handler directly, never
// through a shell, so an address cannot smuggle in a command.
#pragma once

#include "platform/launcher.h"

namespace qv::sdl {

class UrlLauncher final : public Launcher {
public:
    bool open(const std::string& address) override;
};

}  // namespace qv::sdl
