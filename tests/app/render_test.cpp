// The frame renderer through renderToPng: depth order, the two layers' mappings, the no-art board outline.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include "sdl/coverage_pieces.h"
#include "sdl/screenshot.h"
#include "support/harness.h"

namespace qv {
namespace {

// The defaulted comparison lets EXPECT_EQ check all three channels at once; alpha is not kept, so
// the tests judge visible colour only.
struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};

// Reads a rendered file back for pixel checks. The surface is converted to one fixed 32-bit
// layout, so `at` can use the same shifts whatever format the PNG was loaded in. The object owns
// the surface and cannot be copied, since two owners would free it twice.
class Png {
public:
    explicit Png(const std::filesystem::path& file) : image_(IMG_Load(file.string().c_str())) {
        if (image_) {
            // If the conversion fails, `image_` becomes null and `loaded()` reports it; the first
            // surface is freed either way.
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(image_, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(image_);
            image_ = converted;
        }
    }
    ~Png() { SDL_FreeSurface(image_); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    bool loaded() const { return image_ != nullptr; }
    // Requires `loaded()` and a position inside the image, as neither is checked. Rows are stepped
    // in bytes by `pitch`, which may be more than four times the width, and only then is the row
    // indexed as 32-bit pixels.
    Rgb at(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(image_->pixels) + y * image_->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
    }

private:
    SDL_Surface* image_;
};

constexpr Colour kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

TEST(Render, GreaterDepthIsDrawnFirstWhateverTheListOrder) {
    const test::TempDir dir;
    DrawList draws;
    draws.rect(Layer::World, {.x = 0, .y = 0, .w = 100, .h = 100, .colour = kRed, .depth = -5});
    draws.rect(Layer::World, {.x = 50, .y = 50, .w = 100, .h = 100, .colour = kBlue, .depth = 10});
    // Same depth: list order decides.
    draws.rect(Layer::World, {.x = 200, .y = 0, .w = 50, .h = 50, .colour = kRed, .depth = 0});
    draws.rect(Layer::World, {.x = 200, .y = 0, .w = 50, .h = 50, .colour = kBlue, .depth = 0});
    ASSERT_TRUE(renderToPng(draws, View{0, 0, 1024, 768}, 1024, 768, dir.path() / "f.png"));
    const Png png(dir.path() / "f.png");
    ASSERT_TRUE(png.loaded());
    // Both squares cover (75, 75). Blue, at depth 10, is painted first and red, at -5, lands on
    // top although it was listed first. (120, 120) lies in the blue square alone, and at (225, 25)
    // the later of two equal depths wins.
    EXPECT_EQ(png.at(75, 75), (Rgb{255, 0, 0}));
    EXPECT_EQ(png.at(120, 120), (Rgb{0, 0, 255}));
    EXPECT_EQ(png.at(225, 25), (Rgb{0, 0, 255}));
}

TEST(Render, WorldGoesThroughTheViewAndTheScreenLayerScalesToTheOutput) {
    const test::TempDir dir;
    DrawList draws;
    // The view shows world (1000, 500) at the top-left, two world pixels to an output pixel.
    draws.rect(Layer::World, {.x = 1100, .y = 600, .w = 200, .h = 100, .colour = kGreen});
    // The screen layer covers 1024 x 768 units whatever the output's size.
    draws.rect(Layer::Screen, {.x = 512, .y = 384, .w = 512, .h = 384, .colour = kBlue});
    // At half scale this covers output pixels 0 to 50 across and 350 to 384 down, so (10, 380)
    // falls inside it.
    draws.rect(Layer::Screen, {.x = 0, .y = 700, .w = 100, .h = 68, .colour = kRed, .alpha = 0.5});
    ASSERT_TRUE(renderToPng(draws, View{1000, 500, 1024, 768}, 512, 384, dir.path() / "f.png"));
    const Png png(dir.path() / "f.png");
    ASSERT_TRUE(png.loaded());
    // The world rectangle starts at ((1100 - 1000) / 2, (600 - 500) / 2) = (50, 50) and ends at
    // (150, 100). The samples sit just inside opposite corners, and (48, 48) sits just outside.
    EXPECT_EQ(png.at(51, 51), (Rgb{0, 255, 0}));
    EXPECT_EQ(png.at(149, 99), (Rgb{0, 255, 0}));
    EXPECT_EQ(png.at(48, 48), (Rgb{0, 0, 0}));
    // Screen unit (512, 384) lands on output pixel (256, 192), so this is the blue rectangle's
    // first pixel and (255, 191) is the one diagonally before it.
    EXPECT_EQ(png.at(256, 192), (Rgb{0, 0, 255}));
    EXPECT_EQ(png.at(255, 191), (Rgb{0, 0, 0}));
    const Rgb half = png.at(10, 380);
    // Half of 255 over black is 127.5; the tolerance allows for rounding in the blend.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.b, 0);
}

TEST(Render, AFrameWithoutWorldImagesShowsTheBoardOutline) {
    const test::TempDir dir;
    DrawList draws;
    // A screen rectangle is no world image, so the outline is still expected; it also ends at row
    // 10, well clear of the row counted below.
    draws.rect(Layer::Screen, {.x = 0, .y = 0, .w = 10, .h = 10, .colour = kRed});
    ASSERT_TRUE(renderToPng(draws, View{3750 - 512, 900, 1024, 768}, 1024, 768, dir.path() / "f.png"));
    const Png png(dir.path() / "f.png");
    ASSERT_TRUE(png.loaded());
    int lit = 0;
    for (int x = 0; x < 1024; ++x) lit += png.at(x, 400) != Rgb{0, 0, 0};
    EXPECT_GT(lit, 5);  // a row crosses many cell edges
}

// Counts pixels of a colour in a box.
int countColour(const Png& png, Rgb colour, int x0, int y0, int x1, int y1) {
    // The far edges x1 and y1 are excluded. Only exact matches count, so glyph edge pixels blended
    // with the background are left out, and the expected minimums are kept low.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += png.at(x, y) == colour;
    return n;
}

TEST(Render, TextIsTintedAndPlacedByItsAlignment) {
    const test::TempDir dir;
    DrawList draws;
    draws.text(Layer::Screen, {.text = "Quintavel", .x = 512, .y = 100, .font = 7, .colour = kRed,
                               .halign = HAlign::Centre, .valign = VAlign::Middle});
    draws.text(Layer::Screen, {.text = "Quintavel", .x = 1000, .y = 700, .font = 1, .colour = kGreen,
                               .halign = HAlign::Right, .valign = VAlign::Bottom});
    ASSERT_TRUE(renderToPng(draws, View{}, 1024, 768, dir.path() / "f.png"));
    const Png png(dir.path() / "f.png");
    ASSERT_TRUE(png.loaded());
    const Rgb red{255, 0, 0}, green{0, 255, 0};
    // Centred: ink on both sides of the anchor, above and below it, and none far away.
    EXPECT_GT(countColour(png, red, 412, 80, 512, 120), 20);
    EXPECT_GT(countColour(png, red, 512, 80, 612, 120), 20);
    // Rows 0 to 59 end 40 pixels above the anchor at y = 100, so red here would mean the text was
    // not centred on it.
    EXPECT_EQ(countColour(png, red, 0, 0, 1024, 60), 0);
    // Right and bottom: the text ends at its anchor.
    EXPECT_GT(countColour(png, green, 900, 680, 1000, 700), 10);
    // The two boxes start one pixel past the anchor (1000, 700), which leaves the anchor's own
    // column and row unchecked.
    EXPECT_EQ(countColour(png, green, 1001, 600, 1024, 768) + countColour(png, green, 0, 701, 1024, 768), 0);
}

TEST(Render, AnUnwritableFileIsAFailureNotACrash) {
    EXPECT_FALSE(renderToPng(DrawList{}, View{}, 64, 64, "/nonexistent-folder/f.png"));
    // The folder is not the obstacle here: a width of zero has to be refused by itself.
    EXPECT_FALSE(renderToPng(DrawList{}, View{}, 0, 64, "/tmp/never.png"));
}

// Pieces cover every pixel that shows and no other, and a piece called opaque is.
TEST(CoveragePieces, CoverExactlyTheVisiblePixels) {
    // Neither side is a multiple of the 8 passed to `coveragePieces`: 37 and 21 both leave 5 over,
    // so the right and bottom edges are exercised too.
    art::Bitmap image{37, 21, std::vector<std::uint8_t>(37 * 21 * 4, 0)};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // A diamond with a soft edge, like a map tile.
            const double d = std::abs(x - 18.0) / 18 + std::abs(y - 10.0) / 10;
            // Along the middle row y = 10, x = 18 gives d = 0 and alpha 255, x = 34 gives 16/18,
            // about 0.89, and alpha 100, and x = 36 gives d = 1 and alpha 0. The corners reach d =
            // 2 and stay clear.
            image.rgba[(y * image.width + x) * 4 + 3] = d < 0.8 ? 255 : d < 1 ? 100 : 0;
        }
    std::vector<int> covered(image.width * image.height, 0);
    for (const sdl::CoveragePiece& p : sdl::coveragePieces(image, 8))
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x) {
                ++covered[y * image.width + x];
                // The check runs one way: a piece marked opaque must hold only alpha 255, while a
                // solid piece left unmarked still passes.
                if (p.opaque) {
                    EXPECT_EQ(image.rgba[(y * image.width + x) * 4 + 3], 255) << x << "," << y;
                }
            }
    for (int k = 0; k < image.width * image.height; ++k) {
        // Overlap is ruled out for clear pixels as well, though one piece may include them. On a
        // soft edge a second blend would show: alpha 100 covers about 39% once, but about 63% if
        // drawn twice.
        EXPECT_LE(covered[k], 1);
        if (image.rgba[k * 4 + 3] != 0) {
            EXPECT_EQ(covered[k], 1) << k;
        }
    }
}

}  // namespace
}  // namespace qv
