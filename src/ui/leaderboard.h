// The Leaderboard object: the company's money on the game service's board "most_money". It downloads the top
// ten when the game room starts, keeps them in three tables of ten slots, uploads the player's money when asked
// and shows the error box when an upload fails.
#pragma once

#include <array>
#include <string>

#include "platform/game_service.h"
#include "platform/geometry.h"
#include "platform/room.h"
#include "ui/achievements.h"
#include "ui/menu_common.h"
#include "world/controls.h"

namespace qv {

inline constexpr const char* kMoneyBoard = "most_money";
inline constexpr int kLeaderboardSlots = 10;

// The box that says an upload failed, and its button that takes it down: painted as a notice is, where notices
// stand.
inline constexpr Point kUploadErrorAt = kAchievementNoticeAt;
inline constexpr ScreenRect kUploadErrorOk = kAchievementAcknowledge;
inline constexpr ScreenRect kUploadErrorBox{332, 340, 692, 590};

class Leaderboard final : public Closable {
public:
    // The download is asked in the room's first step, once the app has plugged in its service.
    static constexpr int kDownloadTimer = 0;
    // An upload that could not start is told a second later, as a reply would come.
    static constexpr int kUploadErrorTimer = 3;
    static constexpr double kUploadErrorDelay = 60;

    const char* className() const override { return "Leaderboard"; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    // The service's replies of this step.
    void onStep(Game& game) override;
    // The error box, over every panel, while an upload has failed.
    void drawScreen(Game& game, DrawList& out) override;
    bool closeOnEscape(Game& game, long stamp) override;  // takes the error box down as its button does
    void fields(FieldVisitor& v) override;

    // Sends the company's money to the board.
    void upload(Game& game);
    bool showingUploadError() const { return uploadFailed_; }

    // The downloaded entries in the order received; a slot no entry has filled has an empty name and rank 0.
    ServiceRequest score_get = kRequestNotStarted;
    std::array<std::string, kLeaderboardSlots> steam_name{};
    std::array<double, kLeaderboardSlots> steam_score{};
    std::array<double, kLeaderboardSlots> steam_rank{};

private:
    void download(Game& game);
    void takeEntries(const std::string& text);
    void takeErrorDown(Game& game);

    ServiceRequest upload_ID = kRequestNotStarted;
    bool uploadFailed_ = false;
    PanelOpening errorOpening_;
};

}  // namespace qv
