// Cells that meet show no line along their shared border: plain grass and a laid road, drawn at zooms between
// the full- and half-size images, through the screenshot path and through the window's path without a GPU.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "sdl/frame_renderer.h"
#include "sdl/screenshot.h"
#include "support/harness.h"

namespace qv {
namespace {

constexpr int kOutW = 1024, kOutH = 768;
// Colour levels (of 255) a row along a border may stray from the rows inside the cells; the grid lines and
// seams this guards against stood out by 8 to more than 50.
constexpr double kTolerance = 5;

// Only the world layer: the side buttons and cards would cover cells for no gain.
DrawList worldOnly(const DrawList& frame) {
    DrawList world;
    world.setRecording(true);
    for (const DrawCommand& c : frame.commands()) {
        if (c.layer != Layer::World || c.kind != DrawKind::Image) continue;
        world.image(Layer::World, {.sprite = c.sprite, .frame = c.frame, .x = c.x, .y = c.y, .depth = c.depth,
                                   .xscale = c.xscale, .yscale = c.yscale, .angle = c.angle, .alpha = c.alpha,
                                   .tint = c.colour});
    }
    return world;
}

sdl::SurfacePtr argbSurface(SDL_Surface* loaded) {
    sdl::SurfacePtr owned{loaded};
    if (!owned) return owned;
    return sdl::SurfacePtr{SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
}

// What a `shot` writes: the images painted at the very scale the frame shows them.
sdl::SurfacePtr shotOf(const DrawList& draws, const View& view) {
    const test::TempDir dir;
    if (!renderToPng(draws, view, kOutW, kOutH, dir.path() / "shot.png")) return nullptr;
    return argbSurface(IMG_Load((dir.path() / "shot.png").string().c_str()));
}

// What a window without a GPU shows: the full- and half-size images scaled while drawing.
sdl::SurfacePtr windowFrameOf(const DrawList& draws, const View& view) {
    sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kOutW, kOutH, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!surface) return surface;
    const sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    if (!renderer) return nullptr;
    {
        sdl::FrameRenderer frame(renderer.get(), art::sprites(), sdl::AtlasScales::FullAndHalf);
        frame.draw(draws, view);
        SDL_RenderFlush(renderer.get());
    }
    return surface;
}

using Rgb = std::array<double, 3>;

Rgb pixel(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    return {static_cast<double>((p >> 16) & 0xff), static_cast<double>((p >> 8) & 0xff),
            static_cast<double>(p & 0xff)};
}

Box boxOf(const DrawCommand& c) {
    const SpriteMeta& m = art::sprites()[static_cast<std::size_t>(c.sprite)];
    const double x = c.x - m.originX, y = c.y - m.originY;
    return {x, y, x + m.width, y + m.height};
}

bool isBackdrop(SpriteId s) { return s == art::background_01 || s == art::background_02; }
// A road running on, turning or ending, without the zebra crossings of a junction beside its borders.
bool isPlainRoad(SpriteId s) {
    const bool day = s >= art::spr_road_01 && s <= art::spr_road_16;
    const bool night = s >= art::spr_road_01_night && s <= art::spr_road_16_night;
    if (!day && !night) return false;
    const unsigned arms = static_cast<unsigned>(s - (day ? art::spr_road_01 : art::spr_road_01_night));
    return std::popcount(arms) <= 2;
}

// The image laid as a cell's own floor (its top-left at the cell's floor corner), if any.
const DrawCommand* floorOf(const DrawList& world, Cell cell) {
    const Point corner = floorTopLeft(cell);
    for (const DrawCommand& c : world.commands()) {
        if (isBackdrop(c.sprite)) continue;
        const Box b = boxOf(c);
        if (std::abs(b.left - corner.x) < 0.01 && std::abs(b.top - corner.y) < 0.01 &&
            b.right - b.left == kCellW && b.bottom - b.top == kCellH)
            return &c;
    }
    return nullptr;
}

// Only the middle of a border is looked at, away from the corners where other cells meet it.
constexpr double kMiddleFrom = 0.2, kMiddleTo = 0.8;

// The border `upper` shares with the cell below it to the right (di = 1) or to the left (dj = 1): one of
// `upper`'s two lower edges, as world points from its side corner to its bottom corner.
struct Border {
    Cell upper, lower;
    Point from, to;
    Point at(double t) const { return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}; }
};

Border borderBelow(Cell upper, bool toTheRight) {
    const Point c = cellCentre(upper);
    const Cell lower = toTheRight ? Cell{upper.i + 1, upper.j} : Cell{upper.i, upper.j + 1};
    return {upper, lower, {c.x + (toTheRight ? 75 : -75), c.y}, {c.x, c.y + 37.5}};
}

// The colour of each row of pixels parallel to a border, at whole-pixel vertical offsets from it (negative:
// into the upper cell), over the middle of the border. A line along the border moves a whole row; the few
// pixels where a row crosses a tuft of grass or a road marking are trimmed away with the extremes.
constexpr int kReach = 6;
using Profile = std::array<Rgb, 2 * kReach + 1>;

double trimmedMean(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    const std::size_t trim = values.size() / 5;
    double sum = 0;
    for (std::size_t k = trim; k < values.size() - trim; ++k) sum += values[k];
    return sum / static_cast<double>(values.size() - 2 * trim);
}

std::optional<Profile> profileAcross(const SDL_Surface& s, const View& view, const Border& b) {
    const double sx = kOutW / view.w, sy = kOutH / view.h;
    const Point a = b.at(kMiddleFrom), z = b.at(kMiddleTo);
    const int c0 = static_cast<int>(std::ceil((std::min(a.x, z.x) - view.x) * sx));
    const int c1 = static_cast<int>(std::floor((std::max(a.x, z.x) - view.x) * sx));
    if (c1 - c0 < 8) return std::nullopt;
    std::array<std::array<std::vector<double>, 3>, 2 * kReach + 1> rows;
    for (int c = c0; c < c1; ++c) {
        const double wx = view.x + (c + 0.5) / sx;
        const double wy = b.from.y + (b.to.y - b.from.y) * (wx - b.from.x) / (b.to.x - b.from.x);
        const int row = static_cast<int>(std::floor((wy - view.y) * sy));
        if (c < 0 || c >= s.w || row - kReach < 0 || row + kReach >= s.h) return std::nullopt;
        for (int k = -kReach; k <= kReach; ++k) {
            const Rgb p = pixel(s, c, row + k);
            for (int ch = 0; ch < 3; ++ch) rows[k + kReach][ch].push_back(p[ch]);
        }
    }
    Profile profile{};
    for (int k = 0; k < 2 * kReach + 1; ++k)
        for (int ch = 0; ch < 3; ++ch) profile[k][ch] = trimmedMean(rows[k][ch]);
    return profile;
}

// How far the rows on the border stray outside the range of the rows a few pixels into either cell.
double lineStrength(const Profile& p) {
    double worst = 0;
    for (int ch = 0; ch < 3; ++ch) {
        double lo = 1e9, hi = -1e9;
        for (int k = 3; k <= kReach; ++k)
            for (const int side : {-k, k}) {
                lo = std::min(lo, p[side + kReach][ch]);
                hi = std::max(hi, p[side + kReach][ch]);
            }
        for (int k = -1; k <= 1; ++k) {
            const double v = p[k + kReach][ch];
            worst = std::max({worst, lo - v, v - hi});
        }
    }
    return worst;
}

// The strongest line among the borders of one kind, and where it lies.
struct Worst {
    int borders = 0;
    double strength = 0;
    std::string at;
    void add(double line, const Border& b) {
        ++borders;
        if (line <= strength) return;
        strength = line;
        at = std::to_string(b.upper.i) + "," + std::to_string(b.upper.j) + " | " + std::to_string(b.lower.i) + "," +
             std::to_string(b.lower.j);
    }
};

struct Found {
    Worst grass, road;
};

// Every border in view between two plain grass cells or two plain road cells, with nothing else drawn near it.
Found seamsIn(const SDL_Surface& s, const DrawList& world, const View& view) {
    Found found;
    for (int i = 0; i < kBoardCols; ++i)
        for (int j = 0; j < kBoardRows; ++j)
            for (const bool right : {true, false}) {
                const Border b = borderBelow({i, j}, right);
                if (!onBoard(b.lower.i, b.lower.j)) continue;
                const DrawCommand* upperFloor = floorOf(world, b.upper);
                const DrawCommand* lowerFloor = floorOf(world, b.lower);
                const bool grass = !upperFloor && !lowerFloor;
                const bool road = upperFloor && lowerFloor && isPlainRoad(upperFloor->sprite) &&
                                  isPlainRoad(lowerFloor->sprite);
                if (!grass && !road) continue;
                const Point a = b.at(kMiddleFrom), z = b.at(kMiddleTo);
                const Box near{std::min(a.x, z.x) - 4, std::min(a.y, z.y) - 4, std::max(a.x, z.x) + 4,
                               std::max(a.y, z.y) + 4};
                const auto& commands = world.commands();
                const bool crowded = std::any_of(commands.begin(), commands.end(), [&](const DrawCommand& c) {
                    return !isBackdrop(c.sprite) && &c != upperFloor && &c != lowerFloor && boxOf(c).overlaps(near);
                });
                if (crowded) continue;
                if (const std::optional<Profile> p = profileAcross(s, view, b))
                    (grass ? found.grass : found.road).add(lineStrength(*p), b);
            }
    return found;
}

// A road laid with the road tool across open land beside the garage, with a side road joining it.
void layRoad(test::Harness& h) {
    h.step(40);
    h.leftClickScreen({978, 120});
    for (int j = 30; j <= 37; ++j) h.leftClickCell({27, j});
    for (int i = 28; i <= 31; ++i) h.leftClickCell({i, 33});
}

TEST(Seams, CellsMeetWithoutALineAtZoomsBetweenTheImageScales) {
    test::Harness h;
    layRoad(h);
    for (int notch = 1; notch <= 3; ++notch) {
        h.wheel(false);
        // Centred on the junction, wherever the zoom left the view.
        View& view = h.game().view;
        const Point middle = cellCentre({27, 33});
        view.x = middle.x - view.w / 2;
        view.y = middle.y - view.h / 2;
        h.step();
        const DrawList world = worldOnly(h.game().draws);
        for (const bool window : {false, true}) {
            const sdl::SurfacePtr frame = window ? windowFrameOf(world, view) : shotOf(world, view);
            ASSERT_TRUE(frame);
            SCOPED_TRACE(std::string(window ? "window" : "shot") + " of a view " + std::to_string(view.w) + " wide");
            const Found found = seamsIn(*frame, world, view);
            // Enough of both kinds of border in view that a clean result means something.
            EXPECT_GE(found.grass.borders, 100);
            EXPECT_GE(found.road.borders, 5);
            EXPECT_LE(found.grass.strength, kTolerance) << "between grass cells " << found.grass.at;
            EXPECT_LE(found.road.strength, kTolerance) << "between road cells " << found.road.at;
        }
    }
}

}  // namespace
}  // namespace qv
