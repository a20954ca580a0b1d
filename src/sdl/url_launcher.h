// UrlLauncher: opens addresses in the system's program for them, never through a shell, so an address cannot
// smuggle in a command: on Linux and the BSDs it starts xdg-open with the address as its one argument and
// watches it, since a desktop without a mail program says so only when xdg-open ends; elsewhere SDL's URL opener.
#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/launcher.h"

namespace qv::sdl {

class UrlLauncher final : public Launcher {
public:
    bool open(const std::string& address) override;
    bool failedSinceAsked() override;

private:
    std::vector<pid_t> opening_;  // xdg-open runs not yet ended
};

}  // namespace qv::sdl
