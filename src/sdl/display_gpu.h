// Whether a window's OpenGL would be drawn by a graphics card, asked of the display before any GL driver is
// loaded: merely loading a GL that the CPU draws (Mesa's llvmpipe) maps some 60 MB and starts a thread a core.
#pragma once

#include <SDL.h>

namespace qv::sdl {

// False where the display can offer only a GL drawn in software: an X server without direct rendering (Xvfb,
// a remote display) or LIBGL_ALWAYS_SOFTWARE set. True wherever it cannot tell, as on systems other than X11.
bool openGlOnGpu(SDL_Window* window);

}  // namespace qv::sdl
