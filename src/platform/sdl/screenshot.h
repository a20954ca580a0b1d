// Writes one frame to a PNG file with SDL's software renderer; needs no display.
#pragma once

#include <filesystem>

#include "platform/draw.h"
#include "platform/view.h"

namespace qv {

bool renderToPng(const DrawList& draws, const View& view, int width, int height, const std::filesystem::path& file);

}  // namespace qv
