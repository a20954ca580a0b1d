// The local game service: what it keeps in its file across a restart, the best score per player and the top
// places it answers with, replies that arrive only on a later poll, a damaged file that is moved aside for an
// empty service, and one that cannot be read, which the service keeps out of.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/local_game_service.h"
#include "support/harness.h"

namespace qv::test {
namespace {

// Googletest builds a new fixture for every test, so each one works in the folder of its own
// TempDir and no records pass from test to test.
class LocalGameServiceTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return dir.path() / kGameServiceFile; }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a service opens the file. Opening it also empties what was there before.
    void writeFile(const std::string& text) const { std::ofstream(file()) << text; }
    // Read as binary so that the comparison is byte for byte; a file that cannot be opened gives
    // an empty string.
    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The replies of the polls until one comes, and how many polls that took.
    static std::pair<std::vector<ServiceReply>, int> pollUntilAnswered(GameService& s) {
        // Five polls are the limit, so a service that never answers gives an empty list and the
        // count 0, which fails the caller's size check instead of hanging the test.
        for (int polls = 1; polls <= 5; ++polls)
            if (std::vector<ServiceReply> r = s.poll(); !r.empty()) return {r, polls};
        return {{}, 0};
    }
    TempDir dir;
};

TEST_F(LocalGameServiceTest, AchievementsAndBestScoresSurviveARestart) {
    {
        // The inner scope ends the first service before a second one opens the same folder, so
        // what the second knows can only come from the file.
        LocalGameService service(dir.path(), "ann");
        EXPECT_FALSE(service.isUnlocked("ach_quintavel_02"));
        service.unlock("ach_quintavel_02");
        service.uploadScore("most_money", 5000000);
        service.uploadScore("most_money", 4000000);  // a worse game keeps the best
    }
    LocalGameService again(dir.path(), "bob");
    EXPECT_TRUE(again.isUnlocked("ach_quintavel_02"));
    EXPECT_FALSE(again.isUnlocked("ach_quintavel_03"));
    // This score lies between ann's two. Had her later 4000000 replaced her 5000000, bob would now
    // stand first.
    again.uploadScore("most_money", 4500000);
    const std::vector<BoardEntry> board = again.board("most_money");
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].name, "ann");
    EXPECT_EQ(board[0].score, 5000000);
    EXPECT_EQ(board[1].name, "bob");
}

TEST_F(LocalGameServiceTest, RepliesComeOnALaterPollWithTheRequestsIdAndTheTopPlacesInOrder) {
    std::string players;
    // As 7 and 12 share no factor, (k * 7) % 12 takes each value from 0 to 11 once, out of order:
    // p0 has 0, p1 has 700, p2 has 200. The service must sort, and no two places tie.
    for (int k = 0; k < 12; ++k)
        players += (k ? "," : "") + std::string("{\"name\":\"p") + std::to_string(k) +
                   "\",\"score\":" + std::to_string(100 * ((k * 7) % 12)) + "}";
    writeFile("{\"boards\":{\"most_money\":[" + players + "]}}");
    LocalGameService service(dir.path(), "me");
    const ServiceRequest asked = service.requestEntries("most_money", 1, 10);
    EXPECT_NE(asked, kRequestNotStarted);
    const auto [replies, polls] = pollUntilAnswered(service);
    // The first poll after the request comes back empty and the second brings the reply.
    EXPECT_EQ(polls, 2) << "not in the poll of the step that asked";
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].id, asked);
    const Json list = Json::parse(replies[0].entries)["entries"];
    ASSERT_EQ(list.size(), 10u);
    // Ranks count from 1: rank 1 has 1100 and rank 10 has 200, so the scores 100 and 0 of the
    // twelve players are left out.
    for (std::size_t k = 0; k < list.size(); ++k) {
        EXPECT_EQ(list[k]["rank"], k + 1);
        EXPECT_EQ(list[k]["score"], 100 * (11 - static_cast<int>(k)));
    }

    // Uploads are answered through the same poll as entry requests, so a caller tells the replies
    // apart by id and kind.
    const ServiceRequest upload = service.uploadScore("most_money", 3000000);
    const auto [uploaded, uploadPolls] = pollUntilAnswered(service);
    ASSERT_EQ(uploaded.size(), 1u);
    EXPECT_EQ(uploaded[0].id, upload);
    EXPECT_EQ(uploaded[0].kind, ServiceReply::Kind::Upload);
    EXPECT_TRUE(uploaded[0].uploaded);
    EXPECT_NE(upload, asked);
}

TEST_F(LocalGameServiceTest, ADamagedFileIsMovedAsideWithALineOnStderrAndAnEmptyServiceWritesAFreshOne) {
    // In order: text cut short, a list at the top, a number for the list, a non-string among the
    // names, a board entry without a score, a fractional score and an empty file. Several hold a
    // good achievement before the bad part, and the checks below want none of it kept.
    const std::vector<std::string> damaged{"{\"achievements\": [\"ach_quintavel_01\"", "[1, 2]", "{\"achievements\": 5}",
                                           "{\"achievements\": [\"ach_quintavel_01\", 3]}",
                                           R"({"achievements": ["ach_quintavel_01"], "boards": {"most_money": [{"name": "a"}]}})",
                                           R"({"boards": {"most_money": [{"name": "a", "score": 1.5}]}})", ""};
    for (std::size_t k = 0; k < damaged.size(); ++k) {
        // All rounds share one folder, so the names count up: .damaged for k = 0, then .damaged.1,
        // up to .damaged.6.
        writeFile(damaged[k]);
        // An earlier damaged file keeps its name; this one takes the next.
        const std::string aside = file().string() + ".damaged" + (k ? "." + std::to_string(k) : "");
        // Capturing starts before the service is built because the constructor itself reads the
        // file and reports the damage.
        testing::internal::CaptureStderr();
        LocalGameService service(dir.path(), "me");
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find("damaged"), std::string::npos) << damaged[k];
        EXPECT_NE(told.find(aside), std::string::npos) << told;
        EXPECT_FALSE(service.isUnlocked("ach_quintavel_01")) << damaged[k];
        EXPECT_TRUE(service.board("most_money").empty()) << damaged[k];
        // Building the service only moves the old file away; a new one appears when something is
        // won.
        EXPECT_FALSE(std::filesystem::exists(file())) << damaged[k];
        EXPECT_EQ(readFile(aside), damaged[k]);
    }
    {
        LocalGameService service(dir.path(), "me");
        service.unlock("ach_quintavel_02");
    }
    // A new service on the same folder proves that the unlock reached the file and not just
    // memory.
    EXPECT_TRUE(LocalGameService(dir.path(), "me").isUnlocked("ach_quintavel_02"));
    EXPECT_EQ(readFile(file().string() + ".damaged"), damaged[0]) << "the fresh file leaves the damaged one be";
}

// Something at the file's name that cannot be read may hold the player's records: it stays as it is.
TEST_F(LocalGameServiceTest, AFileThatCannotBeReadIsNeitherMovedNorWrittenOver) {
    namespace fs = std::filesystem;
    const fs::path folder = dir.path() / "folder";
    const fs::path looped = dir.path() / "looped";
    const fs::path locked = dir.path() / "locked";
    for (const fs::path& d : {folder, looped, locked}) fs::create_directory(d);
    fs::create_directory(folder / kGameServiceFile);
    // The relative target is resolved from the link's own folder, so opening it goes round in a
    // circle and fails.
    fs::create_symlink(kGameServiceFile, looped / kGameServiceFile);  // a link to itself
    const std::string records = R"({"achievements": ["ach_quintavel_03"]})";
    std::ofstream(locked / kGameServiceFile) << records;
    // The permissions go only after the records are written, since the stream could not open the
    // file afterwards.
    fs::permissions(locked / kGameServiceFile, fs::perms::none);
    std::vector<fs::path> cases{folder, looped};
    if (!std::ifstream(locked / kGameServiceFile).is_open()) cases.push_back(locked);  // not when run as root
    for (const fs::path& at : cases) {
        // The capture spans construction, unlock and upload, so the test does not fix which of
        // them prints the two messages.
        testing::internal::CaptureStderr();
        LocalGameService service(at, "me");
        service.unlock("ach_quintavel_01");
        service.uploadScore("most_money", 100);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find("cannot read"), std::string::npos) << told;
        EXPECT_NE(told.find("nothing won now is written"), std::string::npos) << told;
        EXPECT_TRUE(service.isUnlocked("ach_quintavel_01")) << "the run goes on with it";
        // A refused upload is still answered, with uploaded false, so a caller waiting for its id
        // is not left hanging. The unlock adds no reply.
        const auto [replies, polls] = pollUntilAnswered(service);
        ASSERT_EQ(replies.size(), 1u) << at;
        EXPECT_FALSE(replies[0].uploaded) << at;
        EXPECT_FALSE(fs::exists(at / (std::string(kGameServiceFile) + ".damaged"))) << at;
    }
    EXPECT_TRUE(fs::is_directory(folder / kGameServiceFile));
    // is_symlink looks at the link itself and does not follow it, so it works on a link that leads
    // nowhere.
    EXPECT_TRUE(fs::is_symlink(looped / kGameServiceFile));
    // Reading is allowed again just so the test can compare the contents.
    fs::permissions(locked / kGameServiceFile, fs::perms::owner_read);
    EXPECT_EQ(readFile(locked / kGameServiceFile), records);
}

// A pipe or a file too large for any service's records holds none of them: it is set aside as damaged, as a file
// that does not decode is, and the service writes a fresh one. Neither holds the start up or fills the memory.
TEST_F(LocalGameServiceTest, APipeOrAHugeFileIsSetAsideAndAFreshFileWritten) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> plant;
    };
    const std::vector<Case> cases{
        {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a file of 33 MiB",
         [](const fs::path& f) {
             std::ofstream(f) << R"({"achievements": ["ach_quintavel_03"]})";
             fs::resize_file(f, std::uintmax_t{33} << 20);  // sparse: costs no disk
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir folder;
        const fs::path at = folder.path() / kGameServiceFile;
        c.plant(at);
        testing::internal::CaptureStderr();
        LocalGameService service(folder.path(), "me");
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find("damaged"), std::string::npos) << told;
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
        EXPECT_FALSE(service.isUnlocked("ach_quintavel_03"));
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder.path() / (std::string(kGameServiceFile) + ".damaged"))));
        service.unlock("ach_quintavel_01");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at)));
        EXPECT_TRUE(LocalGameService(folder.path(), "me").isUnlocked("ach_quintavel_01"));
    }
}

// A login name of any bytes goes on the board as valid text (the bytes that are no UTF-8 replaced), and the file
// and the replies stay JSON; valid names of any script keep every character.
TEST_F(LocalGameServiceTest, ANameThatIsNoUtf8IsUploadedAsValidText) {
    struct Case {
        std::string login;
        std::string onBoard;
    };
    const std::vector<Case> cases{
        {"J\xf6rg", "J\xef\xbf\xbdrg"},
        {"\xc3\x28x", "\xef\xbf\xbd(x"},
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},  // a lone surrogate half
        {"\xe2\x82", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"J\xc3\xb6rg \xe6\x9d\xb1 \xf0\x9f\x9a\x8c", "J\xc3\xb6rg \xe6\x9d\xb1 \xf0\x9f\x9a\x8c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onBoard);
        const TempDir folder;
        {
            LocalGameService service(folder.path(), c.login);
            service.uploadScore("most_money", 5000);
            service.requestEntries("most_money", 1, 10);
            const auto [replies, polls] = pollUntilAnswered(service);
            ASSERT_EQ(replies.size(), 2u);
            EXPECT_TRUE(replies[0].uploaded);
            EXPECT_TRUE(decodeJson(replies[1].entries));
        }
        const std::vector<BoardEntry> board = LocalGameService(folder.path(), "other").board("most_money");
        ASSERT_EQ(board.size(), 1u) << "the file took the score";
        EXPECT_EQ(board[0].name, c.onBoard);
    }
}

TEST_F(LocalGameServiceTest, AFileThatCannotBeWrittenFailsTheUploadButKeepsThePlaying) {
    // The test never creates this subfolder, so there is nowhere to write the file.
    LocalGameService service(dir.path() / "gone", "me");
    testing::internal::CaptureStderr();
    service.unlock("ach_quintavel_01");
    service.uploadScore("most_money", 1);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    // The two kinds of record differ after a failed write: the achievement counts for the rest of
    // the run, the score is dropped.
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
    // Taking the request also clears it, so one request gives one true answer and the next call is
    // false again.
    EXPECT_TRUE(service.takeScreenshotRequest());
    EXPECT_FALSE(service.takeScreenshotRequest());
}

}  // namespace
}  // namespace qv::test
