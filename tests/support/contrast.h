// Measures how well lettering stands out in a picture of the game: the contrast ratio of the lettering in a box
// against what lies behind it, as WCAG defines contrast (1:1 to 21:1; 4.5:1 is the least body text should have).
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace qv::test {

struct Pixel {
    int r = 0, g = 0, b = 0;
};

// A PNG read whole into memory.
class Picture {
public:
    // Nothing when the file cannot be read as a picture.
    static std::optional<Picture> load(const std::filesystem::path& file);
    int width() const { return width_; }
    int height() const { return height_; }
    Pixel at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

private:
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

// A box of pixels, left and top inclusive, right and bottom exclusive.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The relative luminance of a colour (0 black to 1 white) and the contrast ratio of two luminances.
double luminance(Pixel p);
double contrastRatio(double a, double b);

// The contrast of the lettering in the box against its background: the background is the median luminance of
// the box's rim (so draw the box a little larger than the letters, on plain ground), the lettering the pixel
// inside that stands out from it most, which the strokes of any letter larger than a few pixels reach in full.
double letteringContrast(const Picture& picture, PixelBox box);

}  // namespace qv::test
