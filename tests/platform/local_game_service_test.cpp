// The local game service: what it keeps in its file across a restart, the best score per player and the top
// places it answers with, replies that arrive only on a later poll, and a damaged file that gives an empty
// service with a line on stderr.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/json.h"
#include "platform/local_game_service.h"
#include "support/harness.h"

namespace qv::test {
namespace {

class LocalGameServiceTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return dir.path() / kGameServiceFile; }
    void writeFile(const std::string& text) const { std::ofstream(file()) << text; }
    // The replies of the polls until one comes, and how many polls that took.
    static std::pair<std::vector<ServiceReply>, int> pollUntilAnswered(GameService& s) {
        for (int polls = 1; polls <= 5; ++polls)
            if (std::vector<ServiceReply> r = s.poll(); !r.empty()) return {r, polls};
        return {{}, 0};
    }
    TempDir dir;
};

TEST_F(LocalGameServiceTest, AchievementsAndBestScoresSurviveARestart) {
    {
        LocalGameService service(dir.path(), "ann");
        EXPECT_FALSE(service.isUnlocked("ach_quintavel_02"));
        service.unlock("ach_quintavel_02");
        service.uploadScore("most_money", 5000000);
        service.uploadScore("most_money", 4000000);  // a worse game keeps the best
    }
    LocalGameService again(dir.path(), "bob");
    EXPECT_TRUE(again.isUnlocked("ach_quintavel_02"));
    EXPECT_FALSE(again.isUnlocked("ach_quintavel_03"));
    again.uploadScore("most_money", 4500000);
    const std::vector<BoardEntry> board = again.board("most_money");
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].name, "ann");
    EXPECT_EQ(board[0].score, 5000000);
    EXPECT_EQ(board[1].name, "bob");
}

TEST_F(LocalGameServiceTest, RepliesComeOnALaterPollWithTheRequestsIdAndTheTopPlacesInOrder) {
    std::string players;
    for (int k = 0; k < 12; ++k)
        players += (k ? "," : "") + std::string("{\"name\":\"p") + std::to_string(k) +
                   "\",\"score\":" + std::to_string(100 * ((k * 7) % 12)) + "}";
    writeFile("{\"boards\":{\"most_money\":[" + players + "]}}");
    LocalGameService service(dir.path(), "me");
    const ServiceRequest asked = service.requestEntries("most_money", 1, 10);
    EXPECT_NE(asked, kRequestNotStarted);
    const auto [replies, polls] = pollUntilAnswered(service);
    EXPECT_EQ(polls, 2) << "not in the poll of the step that asked";
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].id, asked);
    const Json list = Json::parse(replies[0].entries)["entries"];
    ASSERT_EQ(list.size(), 10u);
    for (std::size_t k = 0; k < list.size(); ++k) {
        EXPECT_EQ(list[k]["rank"], k + 1);
        EXPECT_EQ(list[k]["score"], 100 * (11 - static_cast<int>(k)));
    }

    const ServiceRequest upload = service.uploadScore("most_money", 3000000);
    const auto [uploaded, uploadPolls] = pollUntilAnswered(service);
    ASSERT_EQ(uploaded.size(), 1u);
    EXPECT_EQ(uploaded[0].id, upload);
    EXPECT_EQ(uploaded[0].kind, ServiceReply::Kind::Upload);
    EXPECT_TRUE(uploaded[0].uploaded);
    EXPECT_NE(upload, asked);
}

TEST_F(LocalGameServiceTest, ADamagedFileIsALineOnStderrAndAnEmptyService) {
    for (const char* damaged : {"{\"achievements\": [\"ach_quintavel_01\"", "[1, 2]", "{\"achievements\": 5}",
                                "{\"achievements\": [\"ach_quintavel_01\", 3]}",
                                R"({"achievements": ["ach_quintavel_01"], "boards": {"most_money": [{"name": "a"}]}})",
                                R"({"boards": {"most_money": [{"name": "a", "score": 1.5}]}})", ""}) {
        writeFile(damaged);
        testing::internal::CaptureStderr();
        LocalGameService service(dir.path(), "me");
        EXPECT_NE(testing::internal::GetCapturedStderr().find("damaged"), std::string::npos) << damaged;
        EXPECT_FALSE(service.isUnlocked("ach_quintavel_01")) << damaged;
        EXPECT_TRUE(service.board("most_money").empty()) << damaged;
    }
}

TEST_F(LocalGameServiceTest, AFileThatCannotBeWrittenFailsTheUploadButKeepsThePlaying) {
    LocalGameService service(dir.path() / "gone", "me");
    testing::internal::CaptureStderr();
    service.unlock("ach_quintavel_01");
    service.uploadScore("most_money", 1);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(service.isUnlocked("ach_quintavel_01"));
    const auto [replies, polls] = pollUntilAnswered(service);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0].uploaded);
    EXPECT_TRUE(service.board("most_money").empty()) << "a score not kept is not on the board";
}

TEST_F(LocalGameServiceTest, AScreenshotRequestIsTakenOnce) {
    LocalGameService service(dir.path(), "me");
    EXPECT_FALSE(service.takeScreenshotRequest());
    service.requestScreenshot();
    EXPECT_TRUE(service.takeScreenshotRequest());
    EXPECT_FALSE(service.takeScreenshotRequest());
}

}  // namespace
}  // namespace qv::test
