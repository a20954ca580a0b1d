// Every recorded replay in scripts/ plays the game it played when it was recorded: the state's digest every
// thousand frames is the one the file holds.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/replay.h"

namespace qv::test {
namespace {

const std::filesystem::path kReplays = std::filesystem::path(__FILE__).parent_path() / "scripts";

std::vector<std::filesystem::path> replayFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kReplays))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

class ReplayIdentity : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(ReplayIdentity, PlaysTheRecordedGame) {
    std::string error;
    const Replay replay = readReplay(GetParam(), error);
    ASSERT_TRUE(error.empty()) << error;
    const std::vector<Checkpoint> played = replayDigests(replay.seed, replay.script, replay.checkpoints.back().step);
    ASSERT_EQ(played.size(), replay.checkpoints.size()) << "the game ended early";
    // The first checkpoint that differs says when the game went another way.
    const auto [mine, recorded] = std::ranges::mismatch(played, replay.checkpoints);
    EXPECT_TRUE(mine == played.end()) << "the game differs from step " << recorded->step;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ReplayIdentity, ::testing::ValuesIn(replayFiles()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& info) {
                             std::string name = info.param.stem().string();
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace qv::test
