// LocalGameService: the game service kept on this computer, a stand-in for a store's servers. The player's
// achievements and leaderboards live in one file of the save folder, which outlives a new game as a real
// service's records do; requests are answered on a later poll, as over a network.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/game_service.h"
#include "platform/json.h"

namespace qv {

// The service's file in the save folder; none of the six save files, so a new game leaves it alone.
inline constexpr const char* kGameServiceFile = "GameService.json";

struct BoardEntry {
    std::string name;
    std::int64_t score = 0;
};

class LocalGameService final : public GameService {
public:
    // Reads the file in `folder`; a file that cannot be read or is not the service's is a line on stderr and an
    // empty service. A damaged file is moved aside as "<file>.damaged"; one that cannot be read is left as it is
    // and never written, so its records outlast a run that could not see them. `player` is the name the
    // player's scores go under.
    LocalGameService(std::filesystem::path folder, std::string player);

    bool isUnlocked(const std::string& achievement) const override;
    // Kept in the file at once; a file that cannot be written is one line on stderr.
    void unlock(const std::string& achievement) override;
    ServiceRequest requestEntries(const std::string& board, int first, int last) override;
    // The board keeps each player's best score; the reply says whether the file took it.
    ServiceRequest uploadScore(const std::string& board, double score) override;
    std::vector<ServiceReply> poll() override;
    bool takeScreenshotRequest() override;
    void handScreenshot(const std::filesystem::path& file, int width, int height) override;

    // What an overlay does when the player asks it for a picture of the game.
    void requestScreenshot() { screenshotAsked_ = true; }
    const std::vector<std::filesystem::path>& screenshots() const { return screenshots_; }
    // A board's entries from the best score down.
    std::vector<BoardEntry> board(const std::string& name) const;

private:
    void load();
    std::optional<std::string> take(const Json& decoded);
    bool write() const;
    ServiceRequest reply(ServiceReply r);

    std::filesystem::path file_;
    std::string player_;
    std::set<std::string> unlocked_;
    std::map<std::string, std::vector<BoardEntry>> boards_;  // each from the best score down
    bool fileUntouchable_ = false;  // the file could not be read or moved aside: this run keeps out of it
    ServiceRequest lastRequest_ = kRequestNotStarted;
    // Replies asked for since the last poll, and those the next poll delivers: none comes in the step it was
    // asked in.
    std::vector<ServiceReply> asked_;
    std::vector<ServiceReply> due_;
    bool screenshotAsked_ = false;
    std::vector<std::filesystem::path> screenshots_;
};

// The name the player is known by on this computer: the login name, or "Player" when there is none.
std::string localPlayerName();

}  // namespace qv
