#include "ui/refusal_banner.h"

#include "art/catalog.h"
#include "garage/garage.h"
#include "world/game.h"
#include "world/screen_text.h"

namespace qv {

namespace {

// Over every panel, notices included, so the reason is never hidden.
constexpr double kDepth = -50;
constexpr Colour kDayBand{44, 38, 34};
constexpr Colour kNightBand{16, 18, 28};
constexpr double kBandAlpha = 0.85;
constexpr Colour kDayText{255, 226, 150};
constexpr Colour kNightText{255, 214, 120};
// The shop's backdrop reaches this high; a line below it would lie on the shop.
constexpr double kShopReach = 250;

Point lineAt(Game& game) {
    const Garage* garage = game.room.first<Garage>();
    if (!garage || garage->clicked == 0) return kRefusalLineAt;
    const SpriteMeta& panel = game.sprites()[static_cast<std::size_t>(art::spr_service_menu03)];
    const bool shopUp = garage->posy0 - panel.originY < kShopReach;
    return shopUp ? kRefusalLineOverShopAt : kRefusalLineAt;
}

}  // namespace

void drawRefusalLine(Game& game, DrawList& out) {
    const std::string* reason = game.refusalLine.standing(game.steps());
    if (!reason) return;
    const bool night = game.g.daytime == 1;
    const Point at = lineAt(game);
    const ScreenRect& b = kRefusalBand;
    out.rect(Layer::Screen, {.x = b.left, .y = at.y + b.top, .w = b.right - b.left, .h = b.bottom - b.top,
                             .colour = night ? kNightBand : kDayBand, .alpha = kBandAlpha, .depth = kDepth});
    centredScreenText(out, *reason, at, kRefusalFont, night ? kNightText : kDayText, {.depth = kDepth});
}

}  // namespace qv
