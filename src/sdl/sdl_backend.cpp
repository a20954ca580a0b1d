#include "sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace qv::sdl {

namespace {

// SDL falls back to these when no display answers; a window there is invisible and the game would run unseen.
bool drawsNowhere(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Whether the player chose that driver on purpose (SDL_VIDEODRIVER=offscreen).
bool chosen(const char* driver) {
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted && driver && SDL_strcasecmp(wanted, driver) == 0;
}

std::string whyNoDisplay() {
    const char* display = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) return "DISPLAY is not set";
    std::string why = "nothing answers at";
    if (display && *display) why += std::string(" DISPLAY=") + display;
    if (wayland && *wayland) why += std::string(" WAYLAND_DISPLAY=") + wayland;
    return why;
}

}  // namespace

SdlSystem::SdlSystem() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "quintavel: cannot start SDL: %s\n", SDL_GetError());
        return;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (drawsNowhere(driver) && !chosen(driver)) {
        std::fprintf(stderr,
                     "quintavel: no display to open a window on (%s); play a script without one with "
                     "--headless --script FILE\n",
                     whyNoDisplay().c_str());
        return;
    }
    ready_ = true;
}

SdlSystem::~SdlSystem() { SDL_Quit(); }

}  // namespace qv::sdl
