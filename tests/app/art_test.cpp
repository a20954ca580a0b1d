/*
 * Checks the painted art by its pixels: sizes against the catalog, day against night, road arms
 * against their shape codes, and the exported sheets and icon. Most tests paint a bitmap in memory
 * and read it through the two pixel helpers; the export tests write to the disk instead. Several
 * loops step through sprite ids by number, so they rest on the order of the catalog.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "art/catalog.h"
#include "art/export.h"
#include "art/icon.h"
#include "art/painter.h"
#include "art/town_names.h"
#include "support/harness.h"

namespace qv::art {
namespace {

struct Rgba {
    int r, g, b, a;
};

// Rows are stored top to bottom with four bytes a pixel. There is no bounds check, so x and y must
// lie inside the bitmap.
Rgba pixel(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* p = bitmap.rgba.data() + (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

int visiblePixels(const Bitmap& bitmap) {
    int count = 0;
    // Starts at byte 3, the first alpha value, and steps from alpha to alpha; a faint pixel counts
    // as much as a solid one.
    for (std::size_t k = 3; k < bitmap.rgba.size(); k += 4) count += bitmap.rgba[k] > 0;
    return count;
}

// Sprites that serve only as shapes and must paint fully transparent. The range test needs spr_01
// to spr_04 to keep consecutive ids.
bool isCollisionOnly(SpriteId id) {
    return id == spr_traffic_stop_01 || id == spr_traffic_stop_02 || id == spr_traffic_stop_03 ||
           (id >= spr_01 && id <= spr_04) || id == spr_fuel_station;
}

TEST(Art, EveryFrameHasItsCatalogSizeAndShowsSomething) {
    for (SpriteId id = 0; id < kSpriteCount; ++id) {
        const SpriteMeta& meta = kSprites[static_cast<std::size_t>(id)];
        for (int frame = 0; frame < meta.frames; ++frame) {
            const Bitmap b = paintFrame(id, frame);
            // Catalog sizes may be fractional, and the bitmap rounds them up so that no part of
            // the image is lost.
            ASSERT_EQ(b.width, static_cast<int>(std::ceil(meta.width))) << meta.name;
            ASSERT_EQ(b.height, static_cast<int>(std::ceil(meta.height))) << meta.name;
            if (isCollisionOnly(id)) EXPECT_EQ(visiblePixels(b), 0) << meta.name;
            else EXPECT_GT(visiblePixels(b), 20) << meta.name << " frame " << frame;
        }
    }
}

TEST(Art, HalfScalePaintsHalfSize) {
    const Bitmap b = paintFrame(background_01, 0, 0.5);
    EXPECT_EQ(b.width, 488);
    EXPECT_EQ(b.height, 244);
}

TEST(Art, BadIdOrFrameGivesAnEmptyBitmap) {
    // Valid ids end at kSpriteCount - 1, so this is the first one past the catalog.
    EXPECT_EQ(paintFrame(kSpriteCount, 0).width, 0);
    EXPECT_EQ(paintFrame(spr_coin, 8).width, 0);
}

TEST(Art, NightDiffersFromDay) {
    struct Pair {
        SpriteId day;
        int dayFrame;
        SpriteId night;
        int nightFrame;
    };
    std::vector<Pair> pairs{{background_01, 0, background_02, 0}};
    for (int shape = 1; shape <= 16; ++shape) pairs.push_back({roadSprite(shape, false), 0, roadSprite(shape, true), 0});
    // Relies on the catalog listing each day image directly before its night image, from the first
    // scenery up to the name sign.
    for (SpriteId id = spr_scenery_940; id < spr_table_empty; id += 2) pairs.push_back({id, 0, id + 1, 0});
    // Samples names 0, 13, 26 and 39 against night frames 40, 53, 66 and 79.
    for (int frame = 0; frame < 40; frame += 13) pairs.push_back({spr_table_empty, frame, spr_table_empty, frame + 40});
    // A traffic light keeps both looks in one sprite: frames 0 to 5 by day, 6 to 11 by night.
    for (SpriteId id = spr_traffic_lights_01; id <= spr_traffic_lights_05; ++id)
        for (int frame = 0; frame < 6; ++frame) pairs.push_back({id, frame, id + 0, frame + 6});
    for (const Pair& p : pairs)
        EXPECT_NE(paintFrame(p.day, p.dayFrame).rgba, paintFrame(p.night, p.nightFrame).rgba)
            << kSprites[static_cast<std::size_t>(p.day)].name << " frame " << p.dayFrame;
}

TEST(Art, LabelsShowDifferentNames) {
    EXPECT_NE(paintFrame(spr_table_empty, 0).rgba, paintFrame(spr_table_empty, 1).rgba);
    EXPECT_NE(paintFrame(spr_table_empty, 40).rgba, paintFrame(spr_table_empty, 41).rgba);
    // Each name needs one day and one night frame; a name added without its frames fails here.
    EXPECT_EQ(kTownNames.size() * 2, static_cast<std::size_t>(kSprites[spr_table_empty].frames));
}

// A road arm reaches the middle of the diamond edge that faces its neighbour: up is the upper-right
// edge, left the upper-left, right the lower-right, down the lower-left.
TEST(Art, RoadArmsFollowTheShapeCode) {
    struct Probe {
        int bit;  // in code - 1: 8 up, 4 left, 2 right, 1 down
        double u, v;
    };
    // Points just inside each edge, off the centre line (u toward right, v toward down).
    constexpr std::array<Probe, 4> kProbes{{{8, 0.62, 0.03}, {4, 0.03, 0.62}, {2, 0.97, 0.62}, {1, 0.62, 0.97}}};
    // Asphalt is opaque, dark and nearly grey, so a coloured ground or a light road marking does
    // not pass.
    const auto isAsphalt = [](Rgba p) {
        return p.a == 255 && std::max({p.r, p.g, p.b}) < 120 && std::abs(p.r - p.g) < 16 && std::abs(p.g - p.b) < 20;
    };
    for (int code = 1; code <= 16; ++code) {
        const Bitmap b = paintFrame(roadSprite(code, false), 0);
        for (const Probe& probe : kProbes) {
            // Maps the unit square onto the 150 by 75 diamond. The probe for bit 8, (0.62, 0.03),
            // lands on pixel (119, 24), near the upper-right edge.
            const int x = static_cast<int>(75 + 75 * (probe.u - probe.v));
            const int y = static_cast<int>(37.5 * (probe.u + probe.v));
            // Code 11 gives 10, which is 8 + 2: asphalt is expected up and right, and must be
            // absent left and down.
            EXPECT_EQ(isAsphalt(pixel(b, x, y)), ((code - 1) & probe.bit) != 0)
                << "code " << code << " arm bit " << probe.bit;
        }
        // Holds for code 1 too, which has no arms but still paints a centre.
        EXPECT_TRUE(isAsphalt(pixel(b, 60, 37))) << "centre of code " << code;
    }
}

TEST(Art, ExportWritesOnePngPerImage) {
    // A folder of its own, so test runs side by side never clear each other's sheets.
    const qv::test::TempDir temp;
    const auto dir = temp.path() / "sheets";
    ASSERT_TRUE(exportArt(dir));
    for (const SpriteMeta& meta : kSprites) {
        std::ifstream file(dir / (std::string(meta.name) + ".png"), std::ios::binary);
        // Zeroed so that a missing or short file fails the comparison. A PNG starts with a
        // non-text byte, then the letters PNG, hence the skip of one.
        char signature[4] = {};
        file.read(signature, 4);
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << meta.name;
    }
}

TEST(Art, ExportFailsWhereNoFolderCanBeMade) {
    const auto blocker = std::filesystem::temp_directory_path() / "qv_art_export_blocker";
    std::ofstream(blocker) << "a file, not a folder";
    // The parent of the requested folder is a plain file, so it cannot be created. EXPECT rather
    // than ASSERT lets the removal below still run.
    EXPECT_FALSE(exportArt(blocker / "art"));
    std::filesystem::remove(blocker);
}

TEST(Icon, ARoundedBadgeAtEverySizeADesktopAsksFor) {
    for (const int size : {16, 48, 64, 128, 256, 1024}) {
        const Bitmap icon = paintIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        EXPECT_EQ(pixel(icon, 0, 0).a, 0) << size << ": the corners stay clear";
        EXPECT_EQ(pixel(icon, size - 1, size - 1).a, 0) << size;
        EXPECT_EQ(pixel(icon, size / 2, size / 2).a, 255) << size << ": the badge is solid";
        // Rounding may cost less than a fifth of the square: at size 16, more than 204 of 256
        // pixels must show.
        EXPECT_GT(visiblePixels(icon), size * size * 8 / 10) << size;
    }
    testing::internal::CaptureStderr();
    // 15 and 1025 lie just outside the accepted sizes, and 0 is the empty case. The capture has to
    // begin before these calls to catch their messages.
    for (const int size : {0, 15, 1025}) EXPECT_TRUE(paintIcon(size).rgba.empty()) << size;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no icon of 15 pixels"), std::string::npos);
}

}  // namespace
}  // namespace qv::art
