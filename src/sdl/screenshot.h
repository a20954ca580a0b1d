// Writes one frame to a PNG file: from a DrawList with SDL's software renderer (no display needed), or from
// what a window's renderer has drawn.
#pragma once

#include <filesystem>

#include "platform/draw.h"
#include "platform/view.h"

struct SDL_Renderer;

namespace qv {

// Returns false, with the reason on stderr, when the image cannot be made or written. The software renderer and
// the images it has painted are kept for the rest of the run, one for each output size, so later shots cost
// only the drawing and the PNG. A file is written whole or not at all (writeFileSafely).
bool renderToPng(const DrawList& draws, const View& view, int width, int height, const std::filesystem::path& file);

// Saves the renderer's current output (call before presenting it).
bool saveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace qv
