#include "sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdio>

namespace qv::sdl {

SdlSystem::SdlSystem() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "quintavel: cannot start SDL: %s\n", SDL_GetError());
        return;
    }
    ready_ = true;
}

SdlSystem::~SdlSystem() { SDL_Quit(); }

}  // namespace qv::sdl
