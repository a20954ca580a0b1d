// Frames drawn while the art is still being painted, and zooms between the painted scales.
#include "sdl/frame_renderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "art/catalog.h"
#include "art/map_images.h"

namespace qv {
namespace {

constexpr int kOutW = 1024, kOutH = 768;

// A software-rendered output of the window's default size.
class Output {
public:
    // The software renderer draws into the surface's memory, which is what lets the tests read
    // pixels back without a window.
    Output()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kOutW, kOutH, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {}
    SDL_Renderer* renderer() const { return renderer_.get(); }
    std::uint32_t pixel(int x, int y) const {
        // SDL may batch draw calls; without the flush the surface could still hold the pixels from
        // before them.
        SDL_RenderFlush(renderer_.get());
        // The pitch counts bytes and may exceed the width times four, so the row is found in bytes
        // before the cast to 32-bit pixels.
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    // Whether the rectangle holds the same pixels as in `other`.
    bool sameAs(const Output& other, const SDL_Rect& r) const {
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                if (pixel(x, y) != other.pixel(x, y)) return false;
        return true;
    }
    bool allBlack(const SDL_Rect& r) const {
        // The mask drops alpha, so cleared opaque black and untouched zero pixels both count as
        // black.
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                if ((pixel(x, y) & 0xffffff) != 0) return false;
        return true;
    }

private:
    // The order of these two matters: the renderer is created from the surface and must be
    // destroyed before it, and members are destroyed in reverse order.
    sdl::SurfacePtr surface_;
    sdl::RendererPtr renderer_;
};

// Holds the painter just before it paints one frame of one image, until released.
class PainterGate {
public:
    PainterGate(SpriteId sprite, int frame) : sprite_(sprite), frame_(frame) {}
    // Runs on the painter's side, as the renderer's callback. Other frames pass straight through,
    // without the lock, because sprite_ and frame_ never change after construction.
    void atFrame(SpriteId sprite, int frame) {
        if (sprite != sprite_ || frame != frame_) return;
        std::unique_lock lock(mutex_);
        reached_ = true;
        changed_.notify_all();
        // Waiting gives up the mutex, so release() can get in. The condition guards against
        // spurious wake-ups and lets a painter that arrives after the release go on at once.
        changed_.wait(lock, [this] { return released_; });
    }
    bool waitUntilReached() {
        std::unique_lock lock(mutex_);
        // The time limit turns a painter that never comes into a failed test instead of one that
        // hangs.
        return changed_.wait_for(lock, std::chrono::seconds(20), [this] { return reached_; });
    }
    // The gate stays open from here on, as nothing sets released_ back.
    void release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    SpriteId sprite_;
    int frame_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool reached_ = false, released_ = false;
};

// The side button (12 frames; the painter is held as it begins the one shown) and the top bar, on screen.
DrawList buttonAndBar() {
    DrawList list;
    list.setRecording(true);
    list.image(Layer::Screen, {.sprite = art::spr_sidebutton_01, .frame = 0, .x = 100, .y = 400});
    list.image(Layer::Screen, {.sprite = art::spr_top_menu, .frame = 0, .x = 512, .y = 36});
    return list;
}
// The two areas do not overlap, the bar's ending at y 80 and the button's starting at 350, so each
// image can be judged on its own.
constexpr SDL_Rect kButtonArea{50, 350, 100, 100};
constexpr SDL_Rect kBarArea{0, 0, 1024, 80};

TEST(PaintingWhileDrawing, AFrameShowsAnImageWholeOrNotAtAll) {
    const DrawList list = buttonAndBar();
    const View view{0, 0, 1024, 768};
    Output expected;
    // The renderer lives for this statement only; its picture stays in the Output's surface.
    sdl::FrameRenderer(expected.renderer(), art::sprites(), sdl::AtlasScales::FullAndHalf).draw(list, view);
    // If the reference were blank here, the comparisons below would prove nothing.
    ASSERT_FALSE(expected.allBlack(kButtonArea));
    ASSERT_FALSE(expected.allBlack(kBarArea));

    // Declared before the renderer, whose callback refers to it, so the gate outlives the
    // renderer.
    PainterGate gate(art::spr_sidebutton_01, 0);
    Output seen;
    sdl::FrameRenderer frames(seen.renderer(), art::sprites(), sdl::AtlasScales::FullAndHalf,
                              [&](SpriteId sprite, int frame) { gate.atFrame(sprite, frame); });
    // DrawReady does not wait for the painter. A waiting draw would never return here, with the
    // painter held at the gate.
    frames.draw(list, view, sdl::FrameRenderer::Wait::DrawReady);
    ASSERT_TRUE(gate.waitUntilReached());
    // The top bar arrives while the button's frame is held.
    for (int tries = 0; tries < 2000 && frames.lastFrame().drawn == 0; ++tries) {
        // At most 2000 tries of 5 ms, so about ten seconds before the checks below fail.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        frames.draw(list, view, sdl::FrameRenderer::Wait::DrawReady);
    }
    EXPECT_EQ(frames.lastFrame().drawn, 1);
    EXPECT_EQ(frames.lastFrame().notPainted, 1);
    EXPECT_TRUE(seen.sameAs(expected, kBarArea));
    EXPECT_TRUE(seen.allBlack(kButtonArea)) << "the button showed before it was painted";

    // The release must come before the next draw, which waits for every image.
    gate.release();
    frames.draw(list, view);
    EXPECT_EQ(frames.lastFrame().notPainted, 0);
    EXPECT_TRUE(seen.sameAs(expected, kButtonArea));
    EXPECT_TRUE(seen.sameAs(expected, kBarArea));
}

// A sign, a label or a tutorial page is one frame of an image of many, and only the frames shown are painted.
TEST(PaintingWhileDrawing, OnlyTheFramesShownArePainted) {
    DrawList list;
    list.setRecording(true);
    list.image(Layer::Screen, {.sprite = art::spr_sidebutton_01, .frame = 3, .x = 100, .y = 400});
    // Frame 21 is expected to be painted as frame 5: the number wraps round after 16 frames.
    list.image(Layer::Screen, {.sprite = art::spr_tutorial, .frame = 5 + 16, .x = 500, .y = 400});
    std::mutex mutex;
    std::set<std::pair<SpriteId, int>> painted;
    Output seen;
    sdl::FrameRenderer frames(seen.renderer(), art::sprites(), sdl::AtlasScales::FullAndHalf,
                              [&](SpriteId sprite, int frame) {
                                  // The painter may call this from another thread, so both this
                                  // and the check at the end take the lock.
                                  const std::lock_guard lock(mutex);
                                  painted.emplace(sprite, frame);
                              });
    frames.draw(list, {0, 0, 1024, 768});
    EXPECT_EQ(frames.lastFrame().drawn, 2);
    const std::lock_guard lock(mutex);
    EXPECT_EQ(painted, (std::set<std::pair<SpriteId, int>>{{art::spr_sidebutton_01, 3}, {art::spr_tutorial, 5}}));
}

TEST(PaintingWhileDrawing, AFrameThatWaitsShowsEveryImageHoweverSlowThePainter) {
    const DrawList list = buttonAndBar();
    const View view{0, 0, 1024, 768};
    Output expected;
    sdl::FrameRenderer(expected.renderer(), art::sprites(), sdl::AtlasScales::MatchOutput).draw(list, view);
    Output seen;
    sdl::FrameRenderer slow(seen.renderer(), art::sprites(), sdl::AtlasScales::MatchOutput,
                            [](SpriteId, int) { std::this_thread::sleep_for(std::chrono::milliseconds(3)); });
    // The default draw waits until all its images are painted; the 3 ms for each frame would show
    // up as holes if it did not.
    slow.draw(list, view);
    EXPECT_EQ(slow.lastFrame().drawn, 2);
    EXPECT_TRUE(seen.sameAs(expected, {0, 0, kOutW, kOutH}));
}

// A field of backdrops and houses on the world layer, seen at a zoom.
DrawList someOfTheMap() {
    DrawList list;
    list.setRecording(true);
    // The backdrops form three columns and two rows: k = 4 lands at x 975, y 488. The houses stand
    // in one line from x 300 to 1550.
    for (int k = 0; k < 6; ++k) {
        list.image(Layer::World, {.sprite = art::background_01, .x = 975.0 * (k % 3), .y = 488.0 * (k / 3),
                                  .depth = 1000});
        list.image(Layer::World, {.sprite = art::spr_house_1010 + 2 * k, .x = 300.0 + 250 * k, .y = 400, .depth = 0});
    }
    return list;
}

TEST(ZoomBetweenPaintedScales, AZoomTheWindowStaysAtIsDrawnAsAShotDrawsIt) {
    const DrawList list = someOfTheMap();
    // These widths are 1024 times 1.2, 1.2 squared and 1.2 cubed, which gives scales of about
    // 0.83, 0.69 and 0.58, all between the painted full and half.
    for (const double viewW : {1228.8, 1474.56, 1769.472}) {
        // 0.75 is 768 / 1024, so the view keeps the shape of the output.
        const View view{0, 0, viewW, viewW * 0.75};
        Output shot;
        sdl::FrameRenderer(shot.renderer(), art::sprites(), sdl::AtlasScales::MatchOutput).draw(list, view);
        Output window;
        sdl::FrameRenderer frames(window.renderer(), art::sprites(), sdl::AtlasScales::FullAndHalf);
        frames.draw(list, {0, 0, 1024, 768});  // the window opened at home zoom
        frames.draw(list, view);
        EXPECT_GT(frames.lastFrame().drawn, 0);
        EXPECT_FALSE(window.sameAs(shot, {0, 0, kOutW, kOutH})) << "a passing zoom is drawn from a painted scale";
        // The view must stay the same over these draws: that is how the renderer learns that the
        // zoom is no passing one and paints a set for it.
        for (int k = 0; k < 8; ++k) frames.draw(list, view);
        EXPECT_EQ(frames.lastFrame().standIns, 0) << viewW;
        EXPECT_TRUE(window.sameAs(shot, {0, 0, kOutW, kOutH})) << viewW;
        // The software renderer draws nothing scaled at a zoom that stays, so only the sets of this zoom and of
        // the screen layer are kept.
        EXPECT_EQ(frames.paintedScales(), (std::vector<double>{kOutW / viewW, 1.0})) << viewW;
    }
}

// A window that opens at a zoom between the painted scales paints its images at that zoom alone, from its first
// frame on.
TEST(ZoomBetweenPaintedScales, AWindowOpenedAtAZoomDrawsItsFirstFrameAsAShotDrawsIt) {
    const DrawList list = someOfTheMap();
    const View view{0, 0, 1228.8, 921.6};
    Output shot;
    sdl::FrameRenderer(shot.renderer(), art::sprites(), sdl::AtlasScales::MatchOutput).draw(list, view);
    Output window;
    sdl::FrameRenderer frames(window.renderer(), art::sprites(), sdl::AtlasScales::FullAndHalf);
    // Unlike in the test above, no draw at another zoom comes first, so this single draw has to be
    // exact already.
    frames.draw(list, view);
    EXPECT_EQ(frames.lastFrame().standIns, 0);
    EXPECT_TRUE(window.sameAs(shot, {0, 0, kOutW, kOutH}));
}

// The backdrop and a road, by day or by night, on the world layer.
DrawList groundAt(bool night) {
    DrawList list;
    list.setRecording(true);
    // Day and night differ in their sprites only, with equal places and depths, so one can stand
    // in for the other pixel by pixel.
    list.image(Layer::World, {.sprite = night ? art::background_02 : art::background_01, .depth = 1000});
    list.image(Layer::World, {.sprite = art::roadSprite(5, night), .x = 300, .y = 200});
    return list;
}

TEST(PaintingWhileDrawing, AtNightfallTheMapShowsItsDayImagesUntilTheNightOnesArePainted) {
    const View view{0, 0, 1024, 768};
    Output day, night;
    sdl::FrameRenderer(day.renderer(), art::sprites(), sdl::AtlasScales::FullAndHalf).draw(groundAt(false), view);
    sdl::FrameRenderer(night.renderer(), art::sprites(), sdl::AtlasScales::FullAndHalf).draw(groundAt(true), view);
    constexpr SDL_Rect kAll{0, 0, kOutW, kOutH};
    ASSERT_FALSE(day.sameAs(night, kAll));

    // Only the night backdrop is held; the day images are painted unhindered.
    PainterGate gate(art::background_02, 0);
    Output seen;
    sdl::FrameRenderer frames(seen.renderer(), art::sprites(), sdl::AtlasScales::FullAndHalf,
                              [&](SpriteId sprite, int frame) { gate.atFrame(sprite, frame); });
    frames.draw(groundAt(false), view, sdl::FrameRenderer::Wait::DrawReady);
    // Draws until the day map is whole, as only images already painted can stand in later.
    for (int tries = 0; tries < 2000 && frames.lastFrame().notPainted > 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        frames.draw(groundAt(false), view, sdl::FrameRenderer::Wait::DrawReady);
    }
    ASSERT_EQ(frames.lastFrame().notPainted, 0);

    const DrawList nightfall = groundAt(true);
    frames.draw(nightfall, view, sdl::FrameRenderer::Wait::DrawReady);
    ASSERT_TRUE(gate.waitUntilReached());
    frames.draw(nightfall, view, sdl::FrameRenderer::Wait::DrawReady);
    EXPECT_EQ(frames.lastFrame().notPainted, 0) << "the map never shows holes once it was whole";
    // At least one and not exactly one, because the night road may or may not be painted by now.
    EXPECT_GE(frames.lastFrame().standIns, 1);
    // This corner lies away from the road at 300, 200, so it shows the backdrop whichever road
    // image was used.
    EXPECT_TRUE(seen.sameAs(day, {0, 0, 200, 100})) << "the day backdrop stands in for the night one";

    gate.release();
    frames.draw(nightfall, view);
    EXPECT_EQ(frames.lastFrame().standIns, 0);
    EXPECT_TRUE(seen.sameAs(night, kAll));
}

TEST(MapImages, EveryNightImageStandsForTheDayImageOfItsName) {
    const auto name = [](SpriteId id) { return std::string(art::kSprites[static_cast<std::size_t>(id)].name); };
    for (const SpriteId night : art::mapImages(true)) {
        const SpriteId day = art::dayImageOf(night);
        std::string expected = name(night);
        // A name such as x_night or x_n is cut back to x, the name its day image must have.
        for (const std::string suffix : {"_night", "_n"})
            if (expected.ends_with(suffix)) expected.erase(expected.size() - suffix.size());
        // This night image carries no suffix, so its partner has to be named by hand.
        if (night == art::background_02) expected = "background_01";
        EXPECT_EQ(name(day), expected);
        // Catches a night image without a suffix that is mapped to itself, which the comparison of
        // names alone would let through.
        EXPECT_NE(day, night) << name(night);
    }
    // Day images map to themselves, so dayImageOf can be asked about either kind.
    for (const SpriteId day : art::mapImages(false)) EXPECT_EQ(art::dayImageOf(day), day) << name(day);
}

}  // namespace
}  // namespace qv
