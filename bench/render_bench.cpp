// How long the software renderer takes to draw a full board of map tiles, zoomed in and zoomed out.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <random>

#include "app/scene.h"
#include "art/catalog.h"
#include "platform/audio.h"
#include "sdl/frame_renderer.h"
#include "sdl/sdl_handles.h"
#include "world/coords.h"
#include "world/game.h"

namespace {

constexpr int kWindowW = 1024;
constexpr int kWindowH = 768;
constexpr double kBackdropDepth = 1000;
constexpr int kFramesToSettle = 20;

// Backdrops under everything, then every cell's floor (road or scenery) and a house on about one in four,
// each at its cell's depth, as a generated map lays them.
void layFullBoard(qv::Game& game) {
    namespace art = qv::art;
    const qv::SpriteMeta& backdrop = art::kSprites[art::background_01];
    for (int row = 0; row * backdrop.height < qv::kWorldHeight; ++row)
        for (int col = 0; col * backdrop.width < qv::kWorldWidth; ++col)
            game.tiles.add(art::background_01, 0, col * backdrop.width, row * backdrop.height, kBackdropDepth);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, 99);
    constexpr std::array<qv::SpriteId, 2> scenery{art::spr_scenery_940, art::spr_scenery_990};
    for (int i = 0; i < qv::kBoardCols; ++i)
        for (int j = 0; j < qv::kBoardRows; ++j) {
            const qv::Point floor = qv::floorTopLeft({i, j});
            const double depth = -(i + j);
            const int roll = pick(random);
            const qv::SpriteId ground = roll < 45 ? art::roadSprite(1 + roll % 16, false) : scenery[roll % 2];
            game.tiles.add(ground, 0, floor.x, floor.y, depth);
            if (roll >= 75) {
                const qv::SpriteId house = art::spr_house_1010 + 2 * (roll % 20);
                const double houseH = art::kSprites[house].height;
                game.tiles.add(house, 0, floor.x, floor.y + qv::kCellH - houseH, depth);
            }
        }
}

class Offscreen {
public:
    Offscreen()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWindowW, kWindowH, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {}
    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    qv::sdl::SurfacePtr surface_;
    qv::sdl::RendererPtr renderer_;
};

// A hidden window drawn with OpenGL, as the game's window is; needs a display (Xvfb will do).
class GlWindow {
public:
    GlWindow() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window_.reset(SDL_CreateWindow("bench", 0, 0, kWindowW, kWindowH, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    }
    ~GlWindow() {
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    qv::sdl::WindowPtr window_;
    qv::sdl::RendererPtr renderer_;
};

template <class Target>
void renderFullBoard(benchmark::State& state) {
    const double viewW = static_cast<double>(state.range(0));
    qv::NullAudio audio;
    qv::Game game(qv::GameOptions{.seed = 7, .windowWidth = kWindowW, .windowHeight = kWindowH}, audio, qv::buildScene);
    layFullBoard(game);
    game.view = {qv::kWorldWidth / 2 - viewW / 2, qv::kWorldHeight / 2 - viewW * 0.375, viewW, viewW * 0.75};
    game.step();

    const Target target;
    if (!target.renderer()) {
        state.SkipWithError("no renderer (OpenGL needs a display)");
        return;
    }
    qv::sdl::FrameRenderer frame(target.renderer(), game.sprites(), qv::sdl::AtlasScales::FullAndHalf);
    // The figure is for a zoom the player stays at: every image painted at the scale the frame draws it from.
    for (int k = 0; k < kFramesToSettle; ++k) {
        frame.draw(game.draws, game.view);
        if (k > 0 && frame.lastFrame().standIns == 0) break;
    }
    for (auto _ : state) {
        frame.draw(game.draws, game.view);
        // Reading one pixel back waits until the frame is really drawn, as presenting it would.
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(target.renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
    state.counters["commands"] = static_cast<double>(game.draws.commands().size());
}

}  // namespace

void BM_SoftwareFullBoard(benchmark::State& state) { renderFullBoard<Offscreen>(state); }
void BM_OpenGlFullBoard(benchmark::State& state) { renderFullBoard<GlWindow>(state); }

// View widths: 1024 is zoomed in (one world pixel a pixel), 2048 zoomed out by half, the others between and beyond.
BENCHMARK(BM_SoftwareFullBoard)->Arg(1024)->Arg(1229)->Arg(1600)->Arg(2048)->Arg(4800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGlFullBoard)->Arg(1024)->Arg(1229)->Arg(1600)->Arg(2048)->Arg(4800)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
