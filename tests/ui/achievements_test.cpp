// Achievements and the leaderboard through play: rewards paid once at the next test pass, notices shown one at
// a time and acknowledged by clicks, the top ten filled from the service's replies (and kept when a reply is
// wrong), the panel opened from the settings bar with its upload, and the error box of a failed upload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/catalog.h"
#include "buses/bus.h"
#include "garage/fuel_station.h"
#include "platform/local_game_service.h"
#include "support/harness.h"
#include "ui/achievements.h"
#include "ui/achievements_panel.h"
#include "ui/leaderboard.h"
#include "ui/settings_bar.h"
#include "world/side_buttons.h"

namespace qv::test {
namespace {

constexpr Point centreOf(const ScreenRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A service whose replies the test writes; it remembers what the game asked of it.
class ScriptedService final : public GameService {
public:
    bool isUnlocked(const std::string& id) const override { return std::ranges::find(unlocked, id) != unlocked.end(); }
    // Counted apart from the list, so a test that fills `unlocked` beforehand can still tell how
    // often the game itself called.
    void unlock(const std::string& id) override {
        unlocked.push_back(id);
        ++unlocks;
    }
    // Every request gets the same id, so a reply must carry kDownload to count as the answer to
    // it.
    ServiceRequest requestEntries(const std::string& board, int first, int last) override {
        asked.push_back(board + " " + std::to_string(first) + ".." + std::to_string(last));
        return kDownload;
    }
    ServiceRequest uploadScore(const std::string&, double) override { return uploadStarts; }
    // Hands the queued replies over once and leaves the queue empty, so no reply is delivered
    // twice.
    std::vector<ServiceReply> poll() override { return std::exchange(replies, {}); }
    // A request is reported once; the test must set the flag again for another.
    bool takeScreenshotRequest() override { return std::exchange(screenshotAsked, false); }
    void handScreenshot(const std::filesystem::path& file, int, int) override { handed.push_back(file); }

    void reply(ServiceRequest id, std::string entries) {
        ServiceReply r;
        r.id = id;
        r.entries = std::move(entries);
        replies.push_back(std::move(r));
    }

    static constexpr ServiceRequest kDownload = 41;
    ServiceRequest uploadStarts = kRequestNotStarted;  // what the next upload answers
    std::vector<std::string> unlocked;
    int unlocks = 0;
    std::vector<std::string> asked;
    std::vector<ServiceReply> replies;
    bool screenshotAsked = false;
    std::vector<std::filesystem::path> handed;
};

class AchievementsTest : public ::testing::Test {
protected:
    Globals& g() { return h.g(); }
    // Dereferenced without a check, so the room must hold a leaderboard.
    Leaderboard& board() { return *h.game().room.first<Leaderboard>(); }

    // Returns copies in draw order, so a result stays usable after later steps have drawn a new
    // frame.
    std::vector<DrawCommand> screenImages(SpriteId sprite) {
        std::vector<DrawCommand> found;
        for (const DrawCommand& d : h.game().draws.commands())
            if (d.layer == Layer::Screen && d.kind == DrawKind::Image && d.sprite == sprite) found.push_back(d);
        return found;
    }
    // The texts drawn in one column of the screen, from the top down.
    std::vector<std::string> screenColumn(double x) {
        // Nothing is sorted: the order from the top down is the order in which the column was
        // drawn. The exact comparison works because callers pass the same constant the panel draws
        // with.
        std::vector<std::string> found;
        for (const DrawCommand& d : h.game().draws.commands())
            if (d.layer == Layer::Screen && d.kind == DrawKind::Text && d.x == x) found.push_back(d.text);
        return found;
    }
    bool screenText(const std::string& words) {
        for (const DrawCommand& d : h.game().draws.commands())
            if (d.layer == Layer::Screen && d.kind == DrawKind::Text && d.text == words) return true;
        return false;
    }
    // The frame numbers of the notices drawn in the last frame.
    std::vector<int> noticesShown() {
        std::vector<int> frames;
        for (const DrawCommand& d : screenImages(art::spr_achievments)) frames.push_back(d.frame);
        return frames;
    }
    // Runs to the next test pass, which has happened once the pass's timer stands at its full count again.
    void stepToNextPass() {
        Achievements& a = *h.game().room.first<Achievements>();
        // The remaining count is read afresh on each call, since tests arrive here at different
        // points between two passes.
        h.step(static_cast<int>(a.timer(Achievements::kTestTimer)));
        h.step();
    }
    void acknowledge() {
        // The click runs two steps, one for the press and one for the release, so with the step
        // below a whole acknowledgement takes three.
        h.leftClickScreen(centreOf(kAchievementAcknowledge));
        h.step();
    }
    void openPanel() {
        // The leaderboard button sits on the settings bar, so the bar has to be opened first.
        h.leftClickScreen(kSettingsButton.centre);
        h.step();
        h.leftClickScreen(kLeaderboardButton.centre);
        h.step();
    }

    Harness h{7};
};

TEST_F(AchievementsTest, UnlockingDieselPaysOnceAtTheNextPassAndReportsIt) {
    h.step(200);  // past the first pass, which found nothing
    // Exactly the price of diesel: the purchase leaves 0, so any money seen later is the reward.
    g().money = 1000000;
    h.leftClickScreen({700, 30});  // the top bar's fuel figures open the fuel station
    h.step(45);
    h.pointerAtScreen(centreOf(kFuelButtons[1].area));
    h.press(Button::Left);
    h.release(Button::Left);
    ASSERT_EQ(g().diesel, 1);
    ASSERT_EQ(g().money, 0);
    EXPECT_EQ(g().achi1, 0) << "not before the pass";

    stepToNextPass();
    EXPECT_EQ(g().achi1, kAchievementWon);
    EXPECT_EQ(g().info, 1);
    EXPECT_EQ(g().money, 500000);
    // Frames count from 0 while the achievements count from 1, so achi1 shows frame 0 and achi5
    // shows frame 4.
    EXPECT_EQ(noticesShown(), std::vector<int>{0});
    EXPECT_EQ(screenImages(art::spr_achievments).front().x, 512);
    EXPECT_EQ(screenImages(art::spr_achievments).front().y, 465);
    // A second service object on the same folder knows just what was written to disk, so this
    // proves the unlock was saved and not merely remembered.
    EXPECT_TRUE(LocalGameService(h.saveDir(), "anyone").isUnlocked("ach_quintavel_01"))
        << "the service keeps it in its file";

    // The condition still holds at this pass, so the unchanged money shows that a won achievement
    // is skipped.
    stepToNextPass();
    EXPECT_EQ(g().money, 500000) << "paid once";
    acknowledge();
    EXPECT_EQ(g().achi1, kAchievementAcknowledged);
    EXPECT_EQ(g().info, 0);
    EXPECT_TRUE(noticesShown().empty());
}

TEST_F(AchievementsTest, TwoWonInOnePassPayBothAndTheirNoticesComeOneAtATime) {
    // Twenty days meet the conditions of achi5 and achi6 in the same pass, but not that of achi7.
    g().days = 20;
    stepToNextPass();
    // The starting money plus both rewards, 4 700 000 together.
    EXPECT_EQ(g().money, 3000000 + 1700000);
    EXPECT_EQ(g().achi5, kAchievementWon);
    EXPECT_EQ(g().achi6, kAchievementWon);
    EXPECT_EQ(g().achi7, 0);
    EXPECT_EQ(noticesShown(), std::vector<int>{4}) << "the lowest pending one only";

    // One click settles one notice: achi5 leaves the pending ones, which makes achi6, frame 5, the
    // lowest.
    acknowledge();
    EXPECT_EQ(g().achi5, kAchievementAcknowledged);
    EXPECT_EQ(g().achi6, kAchievementWon);
    EXPECT_EQ(noticesShown(), std::vector<int>{5}) << "the next one shows at once";

    h.leftClickScreen({200, 200});  // beside the button: nothing
    h.step();
    EXPECT_EQ(noticesShown(), std::vector<int>{5});

    acknowledge();
    EXPECT_EQ(g().achi6, kAchievementAcknowledged);
    // `info` falls back to 0 once no notice is left to acknowledge.
    EXPECT_EQ(g().info, 0);
    EXPECT_TRUE(noticesShown().empty());
}

// A notice lies over every panel, the achievements panel opened after it included, and takes the presses on it.
TEST_F(AchievementsTest, ANoticeOverTheOpenPanelIsAcknowledgedByItsOwnButton) {
    // Ten days win achi5 alone, so a single acknowledgement must leave no notice behind.
    g().days = 10;
    stepToNextPass();
    ASSERT_EQ(noticesShown(), std::vector<int>{4});
    openPanel();
    // Without the open bar the press below would meet nothing but the notice, and the test would
    // prove nothing.
    ASSERT_EQ(g().settings, 1);
    acknowledge();
    EXPECT_EQ(g().achi5, kAchievementAcknowledged);
    EXPECT_TRUE(noticesShown().empty());
}

TEST_F(AchievementsTest, NoticesPendingFromALoadedGameWaitForTheNextWin) {
    g().achi3 = kAchievementWon;  // a game saved with its notice unacknowledged; `info` is not saved
    g().eco = 4;
    // This pass wins nothing new, so `info` stays unset and the pending notice is not drawn.
    stepToNextPass();
    EXPECT_TRUE(noticesShown().empty());
    EXPECT_EQ(g().money, 3000000) << "won before, not paid again";

    // Winning achi5 brings the notices up again, and the pending achi3 comes along: frame 2 is
    // lower than frame 4, so it shows first.
    g().days = 10;
    stepToNextPass();
    EXPECT_EQ(noticesShown(), std::vector<int>{2}) << "the older pending notice comes first";
    acknowledge();
    EXPECT_EQ(noticesShown(), std::vector<int>{4});
}

TEST_F(AchievementsTest, AFleetGrowingFromBelowFiveToFifteenWinsAllThreeInOnePassAndKeepsThem) {
    // A pass with the starting fleet comes first, so the whole growth falls between two passes.
    stepToNextPass();
    // Counts on from the buses already in the room, so the fleet ends at 15. They are created
    // directly rather than bought, which leaves the money free of their price.
    for (int k = h.game().room.count<Bus>(); k < 15; ++k) h.game().room.create<Bus>(h.game(), 100.0 * k, 100);
    stepToNextPass();
    EXPECT_EQ(g().achi8, kAchievementWon);
    EXPECT_EQ(g().achi9, kAchievementWon);
    EXPECT_EQ(g().achi10, kAchievementWon);
    // Three rewards of 500 000 on top of the starting money, 4 500 000 in all.
    EXPECT_EQ(g().money, 3000000 + 3 * 500000);

    h.game().room.removeAll<Bus>();
    stepToNextPass();
    EXPECT_EQ(g().achi10, kAchievementWon) << "selling buses takes nothing back";
}

TEST_F(AchievementsTest, AServiceThatHasItAlreadyIsNotAskedAgainYetTheGamePays) {
    ScriptedService service;
    // The service knows the fifth achievement while the game's own achi5 is still 0, as when an
    // earlier game won it. The game goes by its own state for the money and by the service's for
    // the unlock call.
    service.unlocked = {"ach_quintavel_05"};
    h.game().useGameService(service);
    g().days = 20;
    stepToNextPass();
    EXPECT_EQ(service.unlocked, (std::vector<std::string>{"ach_quintavel_05", "ach_quintavel_06"}));
    // The list holds two ids, but one of them was put there by the test.
    EXPECT_EQ(service.unlocks, 1);
    // Both rewards are paid, though just one unlock was reported.
    EXPECT_EQ(g().money, 3000000 + 1700000);
}

std::string entries(int n) {
    std::string list;
    // Scores fall as ranks rise: p1 gets 1000 * 19 = 19000 and p10 gets 1000 * 10 = 10000. With n
    // = 0 the list is empty but still well formed.
    for (int k = 1; k <= n; ++k)
        list += (k > 1 ? "," : "") + std::string("{\"name\":\"p") + std::to_string(k) +
                "\",\"score\":" + std::to_string(1000 * (20 - k)) + ",\"rank\":" + std::to_string(k) + "}";
    return "{\"entries\":[" + list + "]}";
}

class LeaderboardTest : public AchievementsTest {
protected:
    // The service is in place before the room's first step, which asks for the top ten.
    void SetUp() override {
        h.game().useGameService(service);
        h.step();
    }
    // Queues the reply, then runs the one step in which the game must collect and apply it.
    void answer(std::string text, ServiceRequest id = ScriptedService::kDownload) {
        service.reply(id, std::move(text));
        h.step();
    }
    ScriptedService service;
};

TEST_F(LeaderboardTest, TheTopTenIsAskedAtStartAndFillsAtMostTenSlots) {
    EXPECT_EQ(service.asked, std::vector<std::string>{"most_money 1..10"});
    EXPECT_EQ(board().score_get, ScriptedService::kDownload);
    // Twelve entries for ten slots: the last two must be dropped without writing past the tables.
    answer(entries(12));
    EXPECT_EQ(board().steam_name[0], "p1");
    EXPECT_EQ(board().steam_name[9], "p10");
    EXPECT_EQ(board().steam_score[9], 10000);
    EXPECT_EQ(board().steam_rank[9], 10);

    // A second reply under the same id is still accepted. It has three entries, so it overwrites
    // slots 0 to 2 and leaves the others.
    answer(R"({"entries":[{"name":"a","score":5,"rank":1},{"name":"b","score":4,"rank":2},
                          {"name":"c","score":3,"rank":3}]})");
    EXPECT_EQ(board().steam_name[2], "c");
    EXPECT_EQ(board().steam_score[0], 5);
    EXPECT_EQ(board().steam_name[3], "p4") << "the slots after the third keep what they had";
}

TEST_F(LeaderboardTest, RepliesOfAnotherRequestOrOfTheWrongShapeLeaveTheTables) {
    // A good reply fills slots 0 to 2 first, so that any later change to them shows; slot 3 stays
    // empty with rank 0.
    answer(entries(3));
    answer(R"({"entries":[{"name":"other","score":1,"rank":1}]})", ScriptedService::kDownload + 1);
    EXPECT_EQ(board().steam_name[0], "p1") << "another request's reply";
    // The cases run from text that is no JSON at all to a list with one bad entry. The one ending
    // in 7 matters most: its first entry is good, yet \"p1\" must stay in slot 0, so a reply has
    // to be checked as a whole before any slot is written.
    for (const char* wrong : {"", "not json", "[1, 2]", "{\"entries\": 5}", "{\"other\": []}",
                              R"({"entries":[{"name":"a","score":1,"rank":1}, 7]})",
                              R"({"entries":[{"name":3,"score":1,"rank":1}]})",
                              R"({"entries":[{"name":"a","score":"lots","rank":1}]})"}) {
        // Each wrong reply must leave a message on stderr; capturing it also keeps the test's own
        // output readable.
        testing::internal::CaptureStderr();
        answer(wrong);
        EXPECT_NE(testing::internal::GetCapturedStderr(), "") << wrong;
        EXPECT_EQ(board().steam_name[0], "p1") << wrong;
        EXPECT_EQ(board().steam_name[2], "p3") << wrong;
        EXPECT_EQ(board().steam_rank[3], 0) << wrong;
    }
}

TEST_F(LeaderboardTest, ThePanelShowsThePlacesTheServiceGaveAndCutsLongNamesAfterWholeCharacters) {
    // Sixteen letters and an "é" whose second byte would be the last one kept; a 20-byte name fits whole.
    const std::string accented = "abcdefghijklmnop\xC3\xA9xyz";
    // A name may take 20 bytes; a longer one keeps at most 17 and gets three dots. The accented
    // name has 16 + 2 + 3 = 21 bytes, and a cut at 17 would split the two-byte letter, so it falls
    // back to 16. The raw string is broken off to splice that name in.
    answer(R"({"entries":[{"name":"tie one","score":9,"rank":1},{"name":"tie two","score":9,"rank":1},
                          {"name":")" + accented + R"(","score":5,"rank":3},
                          {"name":"abcdefghijklmnopqrstu","score":4,"rank":4},
                          {"name":"abcdefghijklmnopqrst","score":3,"rank":5}]})");
    openPanel();
    // The two tied entries both show rank 1 and the next shows 3, as the service gave them. Slots
    // without an entry show their own position, from 6 to 10.
    EXPECT_EQ(screenColumn(kRankX),
              (std::vector<std::string>{"1.", "1.", "3.", "4.", "5.", "6.", "7.", "8.", "9.", "10."}));
    const std::vector<std::string> names = screenColumn(kNameX);
    // An assertion rather than an expectation, because the lines below index into the list.
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[2], "abcdefghijklmnop...");
    // 21 bytes, one too many: 17 letters and the dots make 20 again.
    EXPECT_EQ(names[3], "abcdefghijklmnopq...");
    EXPECT_EQ(names[4], "abcdefghijklmnopqrst");
    EXPECT_EQ(names[5], "-") << "an empty slot";
}

TEST_F(LeaderboardTest, AnUploadThatStartsTakesBackTheErrorOfOneThatCouldNot) {
    openPanel();
    h.leftClickScreen(centreOf(kUploadButton));
    // The first upload could not start, so its error box is now due. Ten steps are too few for it
    // to appear, and the second upload falls inside that wait.
    h.step(10);
    service.uploadStarts = 57;
    h.leftClickScreen(centreOf(kUploadButton));
    // Counted from the first click, this runs past the moment the box would have appeared, so its
    // absence means the second upload called it off.
    h.step(static_cast<int>(Leaderboard::kUploadErrorDelay));
    EXPECT_FALSE(board().showingUploadError());
    EXPECT_TRUE(screenImages(art::spr_uploadfailed).empty());
}

TEST_F(AchievementsTest, ThePanelListsBothTablesAndItsUploadKeepsTheMoneyOnTheBoard) {
    h.step(2);
    openPanel();
    ASSERT_TRUE(h.game().room.first<AchievementsPanel>()->open());
    EXPECT_EQ(screenImages(art::spr_achievementsmenu).size(), 1u);
    EXPECT_EQ(screenImages(art::spr_achievement_medal).size(), 10u);
    EXPECT_TRUE(screenText("Diesel unlocked"));
    // Amounts are drawn with a space between groups of three digits.
    EXPECT_TRUE(screenText("$1 250 000"));
    EXPECT_TRUE(screenText("10."));

    g().money = 4321000;
    h.leftClickScreen(centreOf(kUploadButton));
    h.step(4);
    // Read through a new service object, so the score must have reached the file in the save
    // folder.
    const std::vector<BoardEntry> kept = LocalGameService(h.saveDir(), "anyone").board(kMoneyBoard);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].score, 4321000);
    EXPECT_TRUE(screenText("$4 321 000")) << "the panel shows the board as it is now";
    EXPECT_TRUE(screenImages(art::spr_uploadfailed).empty());
}

TEST_F(AchievementsTest, ThePanelClosesWithItsControlAndWithTheSettingsBarAndLeavesTheMenuFree) {
    // The reference is kept through the whole test: closing hides the panel but does not remove it
    // from the room.
    const AchievementsPanel& panel = *h.game().room.first<AchievementsPanel>();
    openPanel();
    h.leftClickScreen(kAchievementsPanelClose.centre);
    h.step();
    EXPECT_FALSE(panel.open());
    EXPECT_EQ(g().settings, 1) << "the bar stays";
    EXPECT_TRUE(screenImages(art::spr_achievementsmenu).empty());

    // The bar is still open here, so its button is pressed directly; openPanel would press the
    // settings button again.
    h.leftClickScreen(kLeaderboardButton.centre);
    ASSERT_TRUE(panel.open());
    h.leftClickScreen(kRoadButton.centre);  // a tool closes the bar, and the panel with it
    EXPECT_EQ(g().roadbuild, 1);
    EXPECT_FALSE(panel.open());
    // The second press on the same control puts the road tool away before the bar is opened again.
    h.leftClickScreen(kRoadButton.centre);
    EXPECT_EQ(g().roadbuild, 0);
    // If closing the bar merely hid the panel, the panel would come back here.
    h.leftClickScreen(kSettingsButton.centre);
    h.step();
    EXPECT_FALSE(panel.open()) << "the bar opens again without the panel";
}

TEST_F(AchievementsTest, AFailedUploadShowsTheErrorBoxUntilItsButtonIsPressed) {
    NullGameService nothing;  // an upload that cannot start
    h.game().useGameService(nothing);
    openPanel();
    h.leftClickScreen(centreOf(kUploadButton));
    // The click has already run two steps, so this check comes no later than two steps before the
    // delay has passed since the press. The four steps further down carry it over the end.
    h.step(static_cast<int>(Leaderboard::kUploadErrorDelay) - 4);
    EXPECT_TRUE(screenImages(art::spr_uploadfailed).empty()) << "told a second later";
    h.step(4);
    ASSERT_EQ(screenImages(art::spr_uploadfailed).size(), 1u);
    EXPECT_EQ(screenImages(art::spr_uploadfailed).front().y, 465);

    h.leftClickScreen(kAchievementsPanelClose.centre);  // the box holds the panel
    EXPECT_TRUE(h.game().room.first<AchievementsPanel>()->open());
    h.leftClickScreen(centreOf(kUploadErrorOk));
    h.step();
    EXPECT_TRUE(screenImages(art::spr_uploadfailed).empty());
}

TEST(UploadFailureTest, AnUploadTheServiceCouldNotKeepShowsTheErrorBox) {
    Harness h{7};
    // Unlike a service that refuses to start an upload, this one fails when it writes, as the
    // folder does not exist. The box is then expected within a few steps, without the long wait.
    LocalGameService nowhere(h.saveDir() / "missing", "me");  // its file cannot be written
    h.game().useGameService(nowhere);
    h.leftClickScreen(kSettingsButton.centre);
    h.step();
    h.leftClickScreen(kLeaderboardButton.centre);
    h.step();
    // The failed write may print a message; it is captured to keep the output readable and is not
    // checked.
    testing::internal::CaptureStderr();
    h.leftClickScreen(centreOf(kUploadButton));
    h.step(3);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(h.game().room.first<Leaderboard>()->showingUploadError());
}

TEST_F(AchievementsTest, F12ServesTheServicesScreenshotRequestWithAFileOfItsOwn) {
    ScriptedService service;
    h.game().useGameService(service);
    h.step(2);
    h.key(key::F12);
    EXPECT_TRUE(service.handed.empty()) << "nothing asked";
    // The service's request is picked up at the next F12. That press then leaves two files, one in
    // the save folder for the service and one under `screenshots` for the player.
    service.screenshotAsked = true;
    h.key(key::F12);
    ASSERT_EQ(service.handed.size(), 1u);
    EXPECT_EQ(service.handed[0], h.saveDir() / "screenshot_0.png");
    EXPECT_TRUE(std::filesystem::exists(service.handed[0]));
    EXPECT_TRUE(std::filesystem::exists(h.saveDir() / "screenshots" / "screenshot_1.png"));
}

}  // namespace
}  // namespace qv::test
