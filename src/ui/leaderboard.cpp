#include "ui/leaderboard.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <optional>

#include "art/catalog.h"
#include "art/sounds.h"
#include "platform/fields.h"
#include "platform/json.h"
#include "world/game.h"

namespace qv {

namespace {

constexpr double kErrorDepth = -2;  // over every panel, as notices lie
constexpr std::array<HitArea, 2> kErrorControls{kUploadErrorOk, kUploadErrorBox};

bool isEntry(const Json& e) {
    return e.is_object() && e.contains("name") && e["name"].is_string() && e.contains("score") &&
           e["score"].is_number() && e.contains("rank") && e["rank"].is_number();
}

// Why a reply's entries cannot fill the tables, or nothing when they can.
std::optional<std::string> entriesFault(const std::optional<Json>& decoded) {
    if (!decoded || !decoded->is_object()) return "it is not a JSON object";
    const auto list = decoded->find("entries");
    if (list == decoded->end() || !list->is_array()) return "its entries are not a list";
    // Only the places the tables hold are read.
    const auto used = std::min(list->size(), static_cast<std::size_t>(kLeaderboardSlots));
    if (!std::all_of(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(used), isEntry))
        return "an entry is not a name, a score and a rank";
    return std::nullopt;
}

}  // namespace

void Leaderboard::onCreate(Game&) {
    steam_name.fill({});
    setTimer(kDownloadTimer, 1);
}

void Leaderboard::onTimer(Game& game, int timer) {
    if (timer == kDownloadTimer) download(game);
    if (timer == kUploadErrorTimer) uploadFailed_ = true;
}

void Leaderboard::download(Game& game) { score_get = game.gameService().requestEntries(kMoneyBoard, 1, kLeaderboardSlots); }

void Leaderboard::onStep(Game& game) {
    for (const ServiceReply& r : game.serviceReplies()) {
        if (r.id == kRequestNotStarted) continue;
        if (r.kind == ServiceReply::Kind::Entries && r.id == score_get) takeEntries(r.entries);
        if (r.kind == ServiceReply::Kind::Upload && r.id == upload_ID) {
            uploadFailed_ = !r.uploaded;
            // The board the panel shows takes the new score in.
            if (r.uploaded) download(game);
        }
    }
}

// A reply that cannot fill the tables is dropped whole, so they keep what an earlier reply put there.
void Leaderboard::takeEntries(const std::string& text) {
    const std::optional<Json> decoded = decodeJson(text);
    if (const auto fault = entriesFault(decoded)) {
        std::cerr << "quintavel: leaderboard reply dropped: " << *fault << "\n";
        return;
    }
    const Json& list = (*decoded)["entries"];
    for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(kLeaderboardSlots); ++i) {
        steam_name[i] = list[i]["name"].get<std::string>();
        steam_score[i] = list[i]["score"].get<double>();
        steam_rank[i] = list[i]["rank"].get<double>();
    }
}

void Leaderboard::upload(Game& game) {
    upload_ID = game.gameService().uploadScore(kMoneyBoard, game.g.money);
    // An upload under way takes back the error an earlier one that never started is still to tell.
    setTimer(kUploadErrorTimer, upload_ID == kRequestNotStarted ? kUploadErrorDelay : -1);
}

void Leaderboard::drawScreen(Game& game, DrawList& out) {
    const long stamp = errorOpening_.follow(game, uploadFailed_);
    if (!uploadFailed_) return;
    game.gestures.show(game, *this, stamp, kErrorControls);
    const Point at = kUploadErrorAt;
    const std::size_t box = out.mark();
    out.image(Layer::Screen, {.sprite = art::spr_uploadfailed, .x = at.x, .y = at.y, .depth = kErrorDepth});
    dimAtNight(game.g, out, box, art::spr_notice_shade, at, kNightDim, kErrorDepth);
    if (releasedIn(game.input, kUploadErrorOk) && game.gestures.owns(game, *this)) takeErrorDown(game);
}

bool Leaderboard::closeOnEscape(Game& game, long) {
    if (!uploadFailed_) return false;
    takeErrorDown(game);
    return true;
}

void Leaderboard::takeErrorDown(Game& game) {
    uploadFailed_ = false;
    game.playSound(art::sd_click);
}

// Shown in the dump only: the tables come again from the service at every start.
void Leaderboard::fields(FieldVisitor& v) {
    v.shown("score_get", static_cast<double>(score_get));
    v.shown("upload_ID", static_cast<double>(upload_ID));
    v.shown("uploadfailed", uploadFailed_ ? 1 : 0);
}

}  // namespace qv
