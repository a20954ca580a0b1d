// Writes one frame to a PNG file: from a DrawList with SDL's software renderer (no display needed), or from
// what a window's renderer has drawn.
#pragma once

#include <filesystem>

#include "platform/draw.h"
#include "platform/view.h"

struct SDL_Renderer;

namespace qv {

// Returns false, with the reason on stderr, when the image cannot be made or written.
bool renderToPng(const DrawList& draws, const View& view, int width, int height, const std::filesystem::path& file);

// Saves the renderer's current output (call before presenting it).
bool saveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace qv
