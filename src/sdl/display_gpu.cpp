#include "sdl/display_gpu.h"

#include <SDL_syswm.h>

#include <cstring>
#include <initializer_list>

#ifdef QV_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace qv::sdl {

namespace {

bool softwareAskedFor() {
    const char* always = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    return always && *always && std::strcmp(always, "0") != 0 && SDL_strcasecmp(always, "false") != 0;
}

#ifdef QV_HAVE_X11
// Mesa reaches the card through DRI3 or DRI2, NVIDIA's driver through its own GLX; a server with none of them
// leaves GL to a software rasterizer in the game's own process.
bool serverRendersDirectly(Display* display) {
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(display, extension, &opcode, &event, &error)) return true;
    }
    return false;
}
#endif

}  // namespace

bool openGlOnGpu(SDL_Window* window) {
    if (softwareAskedFor()) return false;
#ifdef QV_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return serverRendersDirectly(info.info.x11.display);
#else
    (void)window;
#endif
    return true;
}

}  // namespace qv::sdl
