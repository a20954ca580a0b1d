/*
 * Hands an address to SDL and returns whether that worked, with SDL's reason on stderr if not.
 */
#include "sdl/url_launcher.h"

#include <SDL.h>

#include <cstdio>

namespace qv::sdl {

bool UrlLauncher::open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    std::fprintf(stderr, "quintavel: cannot open %s: %s\n", address.c_str(), SDL_GetError());
    return false;
}

}  // namespace qv::sdl
