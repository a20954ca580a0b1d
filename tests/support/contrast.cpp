/*
 * Decodes an image into a flat, row-by-row array of colours and works out how far the inside of a
 * box differs from its edge. Loading converts whatever surface SDL_image returns to one 32-bit
 * layout, so a single set of shifts reads it. The measuring then goes from pixels to luminances to
 * ratios without SDL.
 */
#include "support/contrast.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace qv::test {

std::optional<Picture> Picture::load(const std::filesystem::path& file) {
    SDL_Surface* read = IMG_Load(file.string().c_str());
    if (!read) return std::nullopt;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(read);
    if (!argb) return std::nullopt;
    Picture p;
    p.width_ = argb->w;
    p.height_ = argb->h;
    p.pixels_.reserve(static_cast<std::size_t>(p.width_) * p.height_);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad them beyond its width.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            p.pixels_.push_back({static_cast<int>((row[x] >> 16) & 0xff), static_cast<int>((row[x] >> 8) & 0xff),
                                 static_cast<int>(row[x] & 0xff)});
    }
    SDL_FreeSurface(argb);
    return p;
}

double luminance(Pixel p) {
    const auto linear = [](int c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
}

// The order of the arguments doesn't matter, and 0.05 keeps black from dividing by zero: white on
// black gives 1.05 / 0.05 = 21.
double contrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double letteringContrast(const Picture& picture, PixelBox box) {
    // at() checks no bounds, so the box is clipped to the picture first.
    box = {std::max(0, box.left), std::max(0, box.top), std::min(picture.width(), box.right),
           std::min(picture.height(), box.bottom)};
    // A smaller box has no inside once its one-pixel rim is taken off.
    if (box.right - box.left < 3 || box.bottom - box.top < 3) return 1;
    std::vector<double> rim;
    for (int x = box.left; x < box.right; ++x)
        for (const int y : {box.top, box.bottom - 1}) rim.push_back(luminance(picture.at(x, y)));
    // The corners were taken above, so the sides start and end one row in.
    for (int y = box.top + 1; y < box.bottom - 1; ++y)
        for (const int x : {box.left, box.right - 1}) rim.push_back(luminance(picture.at(x, y)));
    // Only the middle element needs its sorted place; a 4 by 3 box has 10 rim pixels, and index 5
    // is used.
    std::nth_element(rim.begin(), rim.begin() + static_cast<std::ptrdiff_t>(rim.size() / 2), rim.end());
    const double background = rim[rim.size() / 2];
    double best = 1;
    for (int y = box.top + 1; y < box.bottom - 1; ++y)
        for (int x = box.left + 1; x < box.right - 1; ++x)
            best = std::max(best, contrastRatio(background, luminance(picture.at(x, y))));
    return best;
}

}  // namespace qv::test
