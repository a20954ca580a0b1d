#include "platform/local_game_service.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/damaged_file.h"
#include "platform/json.h"
#include "platform/regular_file.h"
#include "platform/safe_write.h"
#include "platform/utf8.h"

namespace qv {

namespace {

// The file: {"achievements": [id, ...], "boards": {name: [{"name": player, "score": whole number}, ...]}}.
constexpr const char* kAchievementsKey = "achievements";
constexpr const char* kBoardsKey = "boards";

// The contains tests must come before the lookups, because indexing a const Json object with a
// missing key is undefined. A score of 12.0 is refused, since it parses as a floating-point
// number.
bool isEntry(const Json& e) {
    return e.is_object() && e.contains("name") && e["name"].is_string() && e.contains("score") &&
           e["score"].is_number_integer();
}

// Why the decoded file is not the service's, or nothing when it is.
std::optional<std::string> shapeFault(const Json& j) {
    if (!j.is_object()) return "not a JSON object";
    if (j.contains(kAchievementsKey)) {
        const Json& a = j[kAchievementsKey];
        if (!a.is_array() || !std::ranges::all_of(a, [](const Json& id) { return id.is_string(); }))
            return "\"achievements\" is not a list of names";
    }
    if (j.contains(kBoardsKey)) {
        const Json& b = j[kBoardsKey];
        if (!b.is_object()) return "\"boards\" is not an object";
        for (const auto& [name, entries] : b.items())
            if (!entries.is_array() || !std::ranges::all_of(entries, isEntry))
                return "the board \"" + name + "\" is not a list of names and whole scores";
    }
    return std::nullopt;
}

// The sort is stable, so equal scores keep the order they had.
void sortBest(std::vector<BoardEntry>& entries) {
    std::ranges::stable_sort(entries, [](const BoardEntry& a, const BoardEntry& b) { return a.score > b.score; });
}

}  // namespace

LocalGameService::LocalGameService(std::filesystem::path folder, std::string player)
    : file_(std::move(folder) / kGameServiceFile), player_(validUtf8(player)) {
    load();
}

void LocalGameService::load() {
    const FileRead read = readRegularFile(file_, kLargestReadFile);
    if (read.status == FileRead::Status::Missing) return;  // a first start: nothing won yet
    // What cannot be read may be whole and only out of reach for now, so it is neither moved nor written over.
    if (read.status == FileRead::Status::Unreadable) {
        std::cerr << "quintavel: cannot read the game service's file " << file_.string() << " (" << read.reason
                  << "); starting with no achievements or scores, and nothing won now is written to it\n";
        fileUntouchable_ = true;
        return;
    }
    std::optional<std::string> fault;
    if (read.status == FileRead::Status::Unfit) fault = read.reason;
    const std::optional<Json> decoded = fault ? std::nullopt : decodeJson(read.text);
    if (!fault) fault = decoded ? shapeFault(*decoded) : "not JSON";
    if (!fault) fault = take(*decoded);
    if (fault) {
        // A fresh file takes its place at the next win; the old one stays for the player to look at.
        unlocked_.clear();
        boards_.clear();
        const std::optional<std::filesystem::path> aside = moveAsideAsDamaged(file_);
        std::cerr << "quintavel: the game service's file " << file_.string() << " is damaged (" << *fault << "); "
                  << (aside ? "it is kept as " + aside->string() : "it stays, and nothing won now is written to it")
                  << "; starting with no achievements or scores\n";
        fileUntouchable_ = !aside;
    }
}

// The records of a file of the right shape; a fault of the JSON library is a damaged file, never an exception
// out of the service.
std::optional<std::string> LocalGameService::take(const Json& decoded) {
    try {
        if (decoded.contains(kAchievementsKey))
            for (const Json& id : decoded[kAchievementsKey]) unlocked_.insert(id.get<std::string>());
        if (decoded.contains(kBoardsKey))
            for (const auto& [name, entries] : decoded[kBoardsKey].items()) {
                std::vector<BoardEntry>& board = boards_[name];
                for (const Json& e : entries)
                    board.push_back({e["name"].get<std::string>(), e["score"].get<std::int64_t>()});
                sortBest(board);
            }
    } catch (const Json::exception& e) {
        return e.what();
    }
    return std::nullopt;
}

bool LocalGameService::write() const {
    if (fileUntouchable_) return false;  // told once, when the file was read
    Json boards = Json::object();
    for (const auto& [name, entries] : boards_) {
        Json list = Json::array();
        for (const BoardEntry& e : entries) list.push_back({{"name", e.name}, {"score", e.score}});
        boards[name] = std::move(list);
    }
    const Json file = {{kAchievementsKey, unlocked_}, {kBoardsKey, std::move(boards)}};
    // A pipe planted where the file goes is replaced, never written into, so it cannot hold the game up.
    return writeFileSafely(file_, dumpJson(file, 2) + "\n", nullptr, NotAFile::Replace);
}

bool LocalGameService::isUnlocked(const std::string& achievement) const { return unlocked_.contains(achievement); }

void LocalGameService::unlock(const std::string& achievement) {
    // insert reports whether the name was new, so unlocking the same achievement again does not
    // touch the disk.
    if (unlocked_.insert(achievement).second) write();
}

// Ids count up from the last one, and the reply's id is the number the caller gets back to match
// it by.
ServiceRequest LocalGameService::reply(ServiceReply r) {
    r.id = ++lastRequest_;
    asked_.push_back(std::move(r));
    return lastRequest_;
}

ServiceRequest LocalGameService::requestEntries(const std::string& board, int first, int last) {
    Json entries = Json::array();
    const std::vector<BoardEntry> best = this->board(board);
    for (int place = std::max(first, 1); place <= last && place <= static_cast<int>(best.size()); ++place) {
        const BoardEntry& e = best[static_cast<std::size_t>(place - 1)];
        entries.push_back({{"name", e.name}, {"score", e.score}, {"rank", place}});
    }
    return reply({.kind = ServiceReply::Kind::Entries, .entries = dumpJson(Json{{"entries", std::move(entries)}})});
}

ServiceRequest LocalGameService::uploadScore(const std::string& board, double score) {
    // A score no whole number can hold never starts, as a real service would refuse it.
    if (!std::isfinite(score) || std::fabs(score) > 9e15) return kRequestNotStarted;
    const auto whole = static_cast<std::int64_t>(std::llround(score));
    std::vector<BoardEntry>& entries = boards_[board];
    const std::vector<BoardEntry> before = entries;
    const auto mine = std::ranges::find(entries, player_, &BoardEntry::name);
    if (mine == entries.end()) entries.push_back({player_, whole});
    else mine->score = std::max(mine->score, whole);
    sortBest(entries);
    ServiceReply r;
    r.kind = ServiceReply::Kind::Upload;
    r.uploaded = write();
    if (!r.uploaded) entries = before;  // a score the file did not take is not on the board
    return reply(std::move(r));
}

// A reply made between two polls is moved to due_ by the first and handed out by the second. The
// order matters: due_ must be emptied into the result before it takes over asked_.
std::vector<ServiceReply> LocalGameService::poll() {
    std::vector<ServiceReply> arrived = std::move(due_);
    due_ = std::move(asked_);
    asked_.clear();
    return arrived;
}

// Reading the request also clears it, so one request is reported once.
bool LocalGameService::takeScreenshotRequest() { return std::exchange(screenshotAsked_, false); }

void LocalGameService::handScreenshot(const std::filesystem::path& file, int, int) { screenshots_.push_back(file); }

std::vector<BoardEntry> LocalGameService::board(const std::string& name) const {
    // find is used because operator[] would add an empty board just for asking, which the next
    // write would then save.
    const auto found = boards_.find(name);
    return found == boards_.end() ? std::vector<BoardEntry>{} : found->second;
}

std::string localPlayerName() {
    // A variable that is set but empty is passed over like an unset one, and the first with text
    // wins.
    for (const char* variable : {"USER", "USERNAME", "LOGNAME"})
        if (const char* name = std::getenv(variable); name && *name) return name;
    return "Player";
}

}  // namespace qv
