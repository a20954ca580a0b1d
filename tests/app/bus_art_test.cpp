// The bus images and the bus collision shapes: every frame by day and night, models a player can tell apart,
// and boxes that let buses pass head-on, queue without touching and wait at the lights of their own lane.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/buses.h"
#include "art/catalog.h"
#include "art/painter.h"
#include "buses/bus_models.h"

namespace qv::art {
namespace {

constexpr int kModels = 8;
constexpr int kHeadings = 4;

// The push of a blocked bus and the hold flag can move a bus at up to 1.3 a step, more than any top speed.
constexpr double kFastestStep = 1.3;

double lookAhead(int model) { return kBusModels[static_cast<std::size_t>(model - 1)].blockLookAhead; }

// Every look-ahead of the model table, each once.
std::vector<double> lookAheads() {
    std::vector<double> all;
    for (const BusModel& m : kBusModels) all.push_back(m.blockLookAhead);
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

const SpriteMeta& meta(SpriteId id) { return kSprites[static_cast<std::size_t>(id)]; }

// ---- Images -------------------------------------------------------------------------------------------

int visiblePixels(const Bitmap& b) {
    int n = 0;
    for (std::size_t k = 3; k < b.rgba.size(); k += 4) n += b.rgba[k] > 0;
    return n;
}

// The share of the pixels either image covers where the two look different once laid over a road: some
// channel apart by more than 40 of 255.
double difference(const Bitmap& a, const Bitmap& b) {
    constexpr std::array<double, 3> kRoad{74, 77, 85};
    int covered = 0, different = 0;
    for (std::size_t p = 0; p + 3 < a.rgba.size(); p += 4) {
        if (a.rgba[p + 3] == 0 && b.rgba[p + 3] == 0) continue;
        ++covered;
        bool apart = false;
        for (std::size_t c = 0; c < 3; ++c) {
            const auto over = [&](const Bitmap& m) {
                const double alpha = m.rgba[p + 3] / 255.0;
                return m.rgba[p + c] * alpha + kRoad[c] * (1 - alpha);
            };
            apart = apart || std::abs(over(a) - over(b)) > 40;
        }
        different += apart;
    }
    return covered == 0 ? 0 : static_cast<double>(different) / covered;
}

TEST(BusArt, EveryModelHasFourHeadingFramesByDayAndNight) {
    for (int model = 1; model <= kModels; ++model) {
        for (const bool night : {false, true}) {
            const SpriteId id = busSprite(model, night);
            const std::string name = "spr_bus_0" + std::to_string(model) + (night ? "_n" : "");
            ASSERT_EQ(meta(id).name, name);
            ASSERT_EQ(meta(id).frames, kHeadings) << name;
            EXPECT_TRUE(meta(id).mask.empty()) << name << " is an image; the bus's shape comes from its heading";
            for (int frame = 0; frame < kHeadings; ++frame) {
                const Bitmap b = paintFrame(id, frame);
                ASSERT_EQ(b.width, static_cast<int>(std::ceil(meta(id).width))) << name;
                ASSERT_EQ(b.height, static_cast<int>(std::ceil(meta(id).height))) << name;
                EXPECT_GT(visiblePixels(b), 800) << name << " frame " << frame;
                // Nothing is cut off at the image's edges.
                for (int y = 0; y < b.height; ++y)
                    for (int x = 0; x < b.width; ++x) {
                        const bool edge = x == 0 || y == 0 || x == b.width - 1 || y == b.height - 1;
                        if (!edge) continue;
                        EXPECT_EQ(b.rgba[(static_cast<std::size_t>(y) * b.width + x) * 4 + 3], 0)
                            << name << " frame " << frame << " touches its edge at " << x << ", " << y;
                    }
            }
        }
    }
}

TEST(BusArt, HeadingsAndNightLookDifferent) {
    for (int model = 1; model <= kModels; ++model) {
        for (int frame = 0; frame < kHeadings; ++frame) {
            const Bitmap day = paintFrame(busSprite(model, false), frame);
            EXPECT_GT(difference(day, paintFrame(busSprite(model, true), frame)), 0.3)
                << "model " << model << " frame " << frame << " by night";
            const Bitmap next = paintFrame(busSprite(model, false), (frame + 1) % kHeadings);
            EXPECT_GT(difference(day, next), 0.3) << "model " << model << " frames " << frame << " and next";
        }
    }
}

// At full size and zoomed out to half, each pair of models differs over a good part of what they cover.
TEST(BusArt, EveryTwoModelsDifferAtAGlance) {
    for (const double scale : {1.0, 0.5}) {
        for (const bool night : {false, true}) {
            for (int frame = 0; frame < kHeadings; ++frame) {
                std::array<Bitmap, kModels> look;
                for (int m = 0; m < kModels; ++m) look[m] = paintFrame(busSprite(m + 1, night), frame, scale);
                for (int a = 0; a < kModels; ++a)
                    for (int b = a + 1; b < kModels; ++b)
                        EXPECT_GT(difference(look[a], look[b]), night ? 0.2 : 0.3)
                            << "models " << a + 1 << " and " << b + 1 << " frame " << frame << " scale " << scale
                            << (night ? " by night" : " by day");
            }
        }
    }
}

// ---- Collision shapes ----------------------------------------------------------------------------------

// The heading classes in frame order: toward +x, -y, -x, +y of grid space.
constexpr std::array<Point, kHeadings> kForward{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
Point rightOf(int heading) { return {-kForward[heading].y, kForward[heading].x}; }

Box busBox(int heading, Point at, double ahead = 0) {
    const Point f = kForward[heading];
    return meta(busShape(heading)).mask.moved(at.x + f.x * ahead, at.y + f.y * ahead);
}

// The painted body of a model as a box on the road, from the bodies the painters draw.
Box bodyBox(int model, int heading, Point at) {
    const BusBody& body = kBusBodies[static_cast<std::size_t>(model - 1)];
    const Point f = kForward[heading], r = rightOf(heading);
    const Point c{at.x + r.x * kBusLane, at.y + r.y * kBusLane};
    const double halfX = std::abs(f.x) * body.length / 2 + std::abs(r.x) * body.width / 2;
    const double halfY = std::abs(f.y) * body.length / 2 + std::abs(r.y) * body.width / 2;
    return {c.x - halfX, c.y - halfY, c.x + halfX, c.y + halfY};
}

constexpr Point kCentre{75 * 10 + 37.5, 75 * 12 + 37.5};  // a junction cell's centre, where its light stands
constexpr Point kLine{75 * 10 + 37, 75 * 12 + 37};         // its path point: buses drive on x or y through it

Point along(int heading, double distance, Point through = kLine) {
    return {through.x + kForward[heading].x * distance, through.y + kForward[heading].y * distance};
}

TEST(BusShapes, EachBoxLiesRightOfItsLineAndHoldsTheBody) {
    for (int heading = 0; heading < kHeadings; ++heading) {
        const Box box = busBox(heading, {0, 0});
        const Point r = rightOf(heading);
        // Every corner of the box lies at least 1 to the right of the line through the position.
        for (const Point corner : {Point{box.left, box.top}, Point{box.right, box.bottom}})
            EXPECT_GE(corner.x * r.x + corner.y * r.y, 1) << "heading " << heading;
        for (int model = 1; model <= kModels; ++model) {
            const Box body = bodyBox(model, heading, {0, 0});
            // Across its lane the body stays inside the box; along it only the articulated bus reaches beyond.
            const bool alongX = kForward[heading].x != 0;
            EXPECT_GE(alongX ? body.top : body.left, alongX ? box.top : box.left) << model;
            EXPECT_LE(alongX ? body.bottom : body.right, alongX ? box.bottom : box.right) << model;
        }
    }
}

// Two buses on one line in opposite directions never hold each other up, at any point of the meeting,
// whatever their look-ahead, even with one of them half a unit off the line (put down at a cell's centre).
TEST(BusShapes, BusesMeetingHeadOnPassEachOther) {
    for (int heading = 0; heading < 2; ++heading) {
        const int opposite = heading + 2;
        for (const double offLine : {0.0, 0.5, -0.5}) {
            for (double gap = -120; gap <= 120; gap += 0.5) {
                const Point a = along(heading, 0);
                Point b = along(heading, gap);
                b.x += rightOf(heading).x * offLine;
                b.y += rightOf(heading).y * offLine;
                for (const double ahead : lookAheads()) {
                    EXPECT_FALSE(busBox(heading, a, ahead).overlaps(busBox(opposite, b)))
                        << "heading " << heading << " gap " << gap << " off " << offLine;
                    EXPECT_FALSE(busBox(opposite, b, ahead).overlaps(busBox(heading, a)))
                        << "heading " << heading << " gap " << gap << " off " << offLine;
                }
            }
            for (int m = 1; m <= kModels; ++m)
                for (int n = 1; n <= kModels; ++n)
                    EXPECT_FALSE(bodyBox(m, heading, kLine).overlaps(bodyBox(n, opposite, kLine)))
                        << "bodies of models " << m << " and " << n << " meet side by side";
        }
    }
}

// A bus driving up to a standing one stops at the first step its box, moved ahead, meets the other's box:
// there neither the boxes nor the painted bodies touch, so the follower stands clear and pushes no one.
TEST(BusShapes, ABusBehindAnotherStopsBeforeTouchingIt) {
    for (int heading = 0; heading < kHeadings; ++heading) {
        for (int follower = 1; follower <= kModels; ++follower) {
            for (int leader = 1; leader <= kModels; ++leader) {
                const Point front = along(heading, 0);
                double back = -200;
                const double ahead = lookAhead(follower);
                while (!busBox(heading, along(heading, back), ahead).overlaps(busBox(heading, front))) back += kFastestStep;
                ASSERT_LT(back, 0);
                const Point rear = along(heading, back);
                EXPECT_FALSE(busBox(heading, rear).overlaps(busBox(heading, front)));
                EXPECT_FALSE(bodyBox(follower, heading, rear).overlaps(bodyBox(leader, heading, front)))
                    << "model " << follower << " behind model " << leader << " heading " << heading;
            }
        }
    }
}

// Around a junction, whenever two buses hold each other up their boxes already overlap, so the blocked bus's
// push (it sets the speed of a bus it overlaps) always frees one of them: no two buses wait for each other
// for ever.
TEST(BusShapes, BusesHoldingEachOtherUpAlwaysOverlap) {
    const std::vector<double> aheads = lookAheads();
    for (int ha = 0; ha < kHeadings; ++ha) {
        for (int hb = 0; hb < kHeadings; ++hb) {
            for (double da = -90; da <= 90; da += 1) {
                for (double db = -90; db <= 90; db += 1) {
                    const Point a = along(ha, da), b = along(hb, db);
                    if (busBox(ha, a).overlaps(busBox(hb, b))) continue;
                    for (const double aheadA : aheads)
                        for (const double aheadB : aheads)
                            EXPECT_FALSE(busBox(ha, a, aheadA).overlaps(busBox(hb, b)) &&
                                         busBox(hb, b, aheadB).overlaps(busBox(ha, a)))
                                << "headings " << ha << ", " << hb << " at " << da << ", " << db;
                }
            }
        }
    }
}

// A light holds one entry lane in each of its two phases, and the off state holds none.
struct Phase {
    const char* name;
    SpriteId zone;
    int heldHeading;  // the direction of travel of the lane it holds
};
constexpr std::array<Phase, 2> kPhases{{{"phase 1", spr_traffic_stop_02, 0}, {"phase 2", spr_traffic_stop_01, 3}}};

Box zoneBox(SpriteId zone) { return meta(zone).mask.moved(kCentre.x, kCentre.y); }

// A bus driving into the junction on the held lane is stopped by the zone before its body reaches the cell.
TEST(BusShapes, AStopZoneHoldsTheBusesOfItsLaneOutsideTheJunction) {
    const Box cell{kCentre.x - 37.5, kCentre.y - 37.5, kCentre.x + 37.5, kCentre.y + 37.5};
    for (const Phase& phase : kPhases) {
        const int h = phase.heldHeading;
        for (int model = 1; model <= kModels; ++model) {
            const double ahead = lookAhead(model);
            double distance = -200;
            while (!busBox(h, along(h, distance), ahead).overlaps(zoneBox(phase.zone))) {
                distance += kFastestStep;
                ASSERT_LT(distance, 0) << phase.name << " never holds model " << model;
            }
            EXPECT_FALSE(bodyBox(model, h, along(h, distance)).overlaps(cell)) << phase.name << " model " << model;
            EXPECT_FALSE(busBox(h, along(h, distance)).overlaps(cell)) << phase.name << " model " << model;
        }
    }
}

// No zone stops a bus on the other axis or one leaving the junction, anywhere from a cell before it to a cell
// after it, with any look-ahead; the off zone stops no bus at all.
TEST(BusShapes, AStopZoneLetsEveryOtherLanePass) {
    struct Case {
        const char* name;
        SpriteId zone;
        std::array<bool, kHeadings> passes;
    };
    constexpr std::array<Case, 3> kCases{{{"phase 1", spr_traffic_stop_02, {false, true, true, true}},
                                          {"phase 2", spr_traffic_stop_01, {true, true, true, false}},
                                          {"off", spr_traffic_stop_03, {true, true, true, true}}}};
    for (const Case& c : kCases) {
        for (int heading = 0; heading < kHeadings; ++heading) {
            if (!c.passes[heading]) continue;
            for (double d = -150; d <= 150; d += 0.5)
                for (const double ahead : lookAheads())
                    EXPECT_FALSE(busBox(heading, along(heading, d), ahead).overlaps(zoneBox(c.zone)))
                        << c.name << " holds heading " << heading << " at " << d;
        }
    }
}

}  // namespace
}  // namespace qv::art
