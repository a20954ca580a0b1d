/*
 * Shows the text in SDL's simple error box, without a parent window.
 */
#include "sdl/message_box.h"

#include <SDL.h>

namespace qv {

void showErrorBox(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quintavel", text.c_str(), nullptr);
}

}  // namespace qv
