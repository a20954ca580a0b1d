// GameService: the platform's game service (a store's overlay and servers, or a local stand-in) that keeps the
// player's achievements and leaderboards and may ask the game for screenshots. Requests are answered later, as a
// network service answers: the game polls the service once per step and each reply arrives once.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv {

// A request's id; 0 is never one, it means the request could not start.
using ServiceRequest = long;
inline constexpr ServiceRequest kRequestNotStarted = 0;

struct ServiceReply {
    enum class Kind { Entries, Upload };
    Kind kind = Kind::Entries;
    ServiceRequest id = kRequestNotStarted;  // the request this answers
    // An entries reply: a JSON object whose "entries" list holds {"name", "score", "rank"} per place.
    std::string entries;
    // An upload reply: whether the score arrived.
    bool uploaded = false;
};

class GameService {
public:
    virtual ~GameService() = default;

    virtual bool isUnlocked(const std::string& achievement) const = 0;
    virtual void unlock(const std::string& achievement) = 0;
    // Asks for the entries of places first..last of a board, answered by an Entries reply.
    virtual ServiceRequest requestEntries(const std::string& board, int first, int last) = 0;
    // Sends a score to a board, answered by an Upload reply.
    virtual ServiceRequest uploadScore(const std::string& board, double score) = 0;
    // The replies that have arrived since the last poll.
    virtual std::vector<ServiceReply> poll() = 0;
    // Whether the service asked for a screenshot since the last call; the game answers with handScreenshot.
    virtual bool takeScreenshotRequest() = 0;
    // The screenshot taken for the service's request: a PNG file written once its frame is drawn.
    virtual void handScreenshot(const std::filesystem::path& file, int width, int height) = 0;
};

// For games with no service: nothing is unlocked or kept, no request starts, nothing is ever asked.
class NullGameService final : public GameService {
public:
    bool isUnlocked(const std::string&) const override { return false; }
    void unlock(const std::string&) override {}
    ServiceRequest requestEntries(const std::string&, int, int) override { return kRequestNotStarted; }
    ServiceRequest uploadScore(const std::string&, double) override { return kRequestNotStarted; }
    std::vector<ServiceReply> poll() override { return {}; }
    bool takeScreenshotRequest() override { return false; }
    void handScreenshot(const std::filesystem::path&, int, int) override {}
};

// The replies of one step: the first object that looks in a step polls the service, and every object that looks
// in the same step sees the same replies, so each reply reaches every object once.
class ServiceMailbox {
public:
    const std::vector<ServiceReply>& of(GameService& service, long step) {
        if (step != polledAt_) {
            replies_ = service.poll();
            polledAt_ = step;
        }
        return replies_;
    }

private:
    long polledAt_ = -1;
    std::vector<ServiceReply> replies_;
};

}  // namespace qv
