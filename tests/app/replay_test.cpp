// Replays: a script with a fixed seed plays the same game every time, and ends where a player would expect.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/json.h"
#include "support/harness.h"

namespace qv {
namespace {

const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "scripts";

Json play(const std::filesystem::path& script, int seed, const test::TempDir& dir, const std::string& name) {
    const auto withDump = dir.path() / (name + ".txt");
    const auto dump = dir.path() / (name + ".json");
    {
        std::ifstream in(script);
        std::ofstream out(withDump);
        out << in.rdbuf() << "dump " << dump.string() << "\n";
    }
    const auto saves = dir.path() / name;
    const std::string command = std::string(QV_BINARY) + " --headless --seed " + std::to_string(seed) +
                                " --save-dir " + saves.string() + " --script " + withDump.string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(dump);
    return Json::parse(in, nullptr, false);
}

TEST(Replay, SameSeedAndScriptGiveTheSameGame) {
    const test::TempDir dir;
    const Json first = play(kScripts / "crossing.txt", 11, dir, "first");
    const Json second = play(kScripts / "crossing.txt", 11, dir, "second");
    ASSERT_FALSE(first.is_discarded());
    EXPECT_EQ(first, second);
    EXPECT_NE(first["dshouse"], play(kScripts / "crossing.txt", 12, dir, "other")["dshouse"]) << "seeds differ";
}

TEST(Replay, CrossingScriptEndsWithTheRoadsAndNoLight) {
    const test::TempDir dir;
    const Json s = play(kScripts / "crossing.txt", 1, dir, "end");
    const Json& road = s["dsroad"];
    // The first right release on the crossing took its light (without one it would have taken the road there),
    // the second its right arm (28, 32).
    EXPECT_EQ(road[27][32], 14) << "the crossing became a T closed down-right";
    EXPECT_EQ(road[28][32], 0);
    EXPECT_EQ(road[29][32], 1) << "the far piece lost its only neighbour";
    EXPECT_EQ(road[27][30], 2) << "the other arms stay";
    EXPECT_EQ(s["mproad"][28][32], 0);
    EXPECT_EQ(s["dshouse"][28][32], -4);
    int lights = 0;
    for (const Json& inst : s["instances"]) lights += inst["class"] == "TrafficLight";
    EXPECT_EQ(lights, 0);
    EXPECT_EQ(s["globals"]["demolish"], 1);
    EXPECT_EQ(s["view"]["x"], 2924) << "digit 0 brought the view home after the drag";
}

}  // namespace
}  // namespace qv
