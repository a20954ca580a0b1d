// Frames packed into the atlas's pages: each inside its page, none over another or its transparent margin, and
// frames of many sizes in any order sharing a page before another is opened.
#include "sdl/sprite_atlas.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qv {
namespace {

struct FrameSize {
    int w, h;
};

class PackedAtlas {
public:
    explicit PackedAtlas(const std::vector<FrameSize>& sizes)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
          metas_(sizes.size(), SpriteMeta{"frame", 1, 0, 0, 0, 0, {}}),
          atlas_(renderer_.get(), metas_, 1) {
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            const FrameSize s = sizes[k];
            sdl::PaintedFrame frame{s.w, s.h, std::vector<std::uint32_t>(static_cast<std::size_t>(s.w) * s.h, ~0u), {}};
            atlas_.add({static_cast<SpriteId>(k), 0, 1, std::move(frame)});
        }
    }
    const sdl::AtlasFrame& frame(std::size_t k) const { return *atlas_.ready(static_cast<SpriteId>(k), 0); }
    std::size_t size() const { return metas_.size(); }

private:
    sdl::SurfacePtr surface_;
    sdl::RendererPtr renderer_;
    std::vector<SpriteMeta> metas_;
    sdl::SpriteAtlas atlas_;
};

std::vector<FrameSize> repeated(std::vector<FrameSize> pattern, int times) {
    std::vector<FrameSize> out;
    for (int k = 0; k < times; ++k) out.insert(out.end(), pattern.begin(), pattern.end());
    return out;
}

// Frames of many sizes in no order, as the painter hands them over.
std::vector<FrameSize> mixed(int count) {
    std::vector<FrameSize> out;
    for (int k = 0; k < count; ++k) out.push_back({40 + (k * 37) % 160, 16 + (k * 53) % 240});
    return out;
}

void expectApartAndInside(const PackedAtlas& atlas) {
    for (std::size_t a = 0; a < atlas.size(); ++a) {
        const sdl::AtlasFrame& fa = atlas.frame(a);
        ASSERT_NE(fa.texture, nullptr) << a;
        int pageW = 0, pageH = 0;
        SDL_QueryTexture(fa.texture, nullptr, nullptr, &pageW, &pageH);
        EXPECT_GE(fa.source.x, 1) << a;
        EXPECT_GE(fa.source.y, 1) << a;
        EXPECT_LE(fa.source.x + fa.source.w, pageW - 1) << a;
        EXPECT_LE(fa.source.y + fa.source.h, pageH - 1) << a;
        // With its margin of one transparent pixel, no frame reaches another.
        const SDL_Rect ra{fa.source.x - 1, fa.source.y - 1, fa.source.w + 2, fa.source.h + 2};
        for (std::size_t b = a + 1; b < atlas.size(); ++b) {
            const sdl::AtlasFrame& fb = atlas.frame(b);
            const SDL_Rect rb{fb.source.x - 1, fb.source.y - 1, fb.source.w + 2, fb.source.h + 2};
            if (fa.texture == fb.texture) {
                EXPECT_FALSE(SDL_HasIntersection(&ra, &rb)) << a << " and " << b;
            }
        }
    }
}

TEST(SpriteAtlas, PacksFramesApartAndInsideTheirPages) {
    const std::vector<std::pair<std::string, std::vector<FrameSize>>> cases{
        {"tall and low in turn", repeated({{100, 400}, {400, 40}}, 30)},
        {"small, then large", repeated({{12, 9}, {30, 30}, {7, 60}}, 40)},
        {"many sizes in no order", mixed(300)},
        {"wider or taller than a page, among others", {{50, 50}, {2100, 40}, {60, 60}, {40, 1100}, {80, 20}}},
        {"a backdrop, houses and roads", repeated({{977, 490}, {150, 75}, {150, 75}, {120, 160}, {138, 86}}, 6)},
    };
    for (const auto& [name, sizes] : cases) {
        SCOPED_TRACE(name);
        expectApartAndInside(PackedAtlas(sizes));
    }
}

TEST(SpriteAtlas, FramesOfManySizesShareAPageBeforeAnotherOpens) {
    // Together, margins and all, they cover two thirds of one page.
    const PackedAtlas atlas(mixed(90));
    for (std::size_t k = 1; k < atlas.size(); ++k) EXPECT_EQ(atlas.frame(k).texture, atlas.frame(0).texture) << k;
}

}  // namespace
}  // namespace qv
