#include "ui/warning_list.h"

#include <algorithm>
#include <span>

#include "art/catalog.h"
#include "art/town_names.h"
#include "buses/bus.h"
#include "buses/bus_panel.h"
#include "buses/bus_selector.h"
#include "buses/bus_upkeep.h"
#include "garage/garage.h"
#include "stations/station_panel.h"
#include "ui/achievements_panel.h"
#include "ui/finance_panel.h"
#include "world/cell_codes.h"
#include "world/coords.h"
#include "world/fuel_kinds.h"
#include "world/game.h"
#include "world/town_label.h"

namespace qv {

namespace {
using namespace warning_layout;

// Beneath every panel: the list stands clear of their resting places, and one sliding past covers it.
constexpr double kDepth = 1;
constexpr int kTextFont = 1;
constexpr double kTextInset = 10;
constexpr double kMarkWidth = 4;
constexpr Colour kLineBody{34, 40, 52};
constexpr Colour kLineText{240, 236, 228};
constexpr Colour kUrgent{211, 78, 78};    // the bus stands still or is lost
constexpr Colour kCaution{254, 180, 65};  // the bus drives on, but not for long
constexpr double kBodyAlpha = 0.88;
constexpr double kNightBodyAlpha = 0.95;
// The count of the lines not shown, in a box of its own above the oldest line shown, clear of the side button.
constexpr ScreenRect kMoreBox{904, kTop - 16, kTextRight, kTop - 2};

std::string whatHappened(const Bus& bus, BusTrouble trouble) {
    switch (trouble) {
        case BusTrouble::BadlyWorn: return " is badly worn: send it for service";
        case BusTrouble::NoWayToFuel: return " has no way to the fuel station";
        case BusTrouble::NoWayToNextStop: return " has no way to its next stop";
        case BusTrouble::NoWayToGarage: return " has no way to the garage";
        case BusTrouble::NoFuelInStock:
            return std::string(" waits for ") + fuelKind(bus.model().fuel).name + ": buy refills";
        case BusTrouble::Exploding: return " is worn out and explodes";
    }
    return "";
}

Colour markOf(BusTrouble trouble) {
    return trouble == BusTrouble::BadlyWorn || trouble == BusTrouble::NoFuelInStock ? kCaution : kUrgent;
}

// The town on the sign of the station at a route point, if a station stands there.
const std::string_view* townAt(Game& game, Point stop) {
    if (stop.x == 0 && stop.y == 0) return nullptr;
    const Cell c = cellOfGrid(stop);
    if (!isStationBuilding(game.dshouse.read(c.i, c.j))) return nullptr;
    const Point centre = cellCentre(c);
    // The town the station's sign names, read as the sign reads it.
    const TownLabel* town = townNamedNear(game, {centre.x, centre.y - StationPanel::kHeightAboveCell});
    if (!town || !(town->szoveg >= 0 && town->szoveg < static_cast<double>(art::kTownNames.size()))) return nullptr;
    return &art::kTownNames[static_cast<std::size_t>(town->szoveg)];
}

std::string destination(Game& game, const Bus& bus) {
    for (Point p : {bus.goal(), bus.stop(1)})
        if (const std::string_view* town = townAt(game, p)) return " to " + std::string(*town);
    return "";
}

void lineText(DrawList& out, const std::string& words, double x, double y, HAlign align) {
    out.text(Layer::Screen, {.text = words, .x = x, .y = y, .font = kTextFont, .colour = kLineText,
                             .halign = align, .valign = VAlign::Middle, .depth = kDepth});
}

void drawBox(DrawList& out, const ScreenRect& r, double alpha) {
    out.rect(Layer::Screen, {.x = r.left, .y = r.top, .w = r.right - r.left, .h = r.bottom - r.top,
                             .colour = kLineBody, .alpha = alpha, .depth = kDepth});
}

double bodyAlpha(const Game& game) { return game.g.daytime == 1 ? kNightBodyAlpha : kBodyAlpha; }

void drawLine(const Game& game, DrawList& out, const Warning& w, int k) {
    const ScreenRect go = show(k), cross = dismiss(k), words = text(k);
    const double alpha = bodyAlpha(game);
    const double mid = (words.top + words.bottom) / 2;
    for (const ScreenRect& r : {go, cross, words}) drawBox(out, r, alpha);
    out.rect(Layer::Screen, {.x = words.left, .y = words.top, .w = kMarkWidth, .h = kLineHeight,
                             .colour = markOf(w.trouble), .depth = kDepth});
    lineText(out, "\u25B6", (go.left + go.right) / 2, mid, HAlign::Centre);
    lineText(out, "\u00D7", (cross.left + cross.right) / 2, mid, HAlign::Centre);
    lineText(out, w.text, words.left + kTextInset, mid, HAlign::Left);
}
}  // namespace

std::string warningText(Game& game, const Bus& bus, BusTrouble trouble) {
    const BusModel* m = busModel(bus.type);
    return std::string(m ? m->name : "BUS") + destination(game, bus) + whatHappened(bus, trouble);
}

void WarningList::note(Game& game) {
    // Buses are walked in the order they were made, which is the order of their ids, so both lists stay sorted.
    now_.clear();
    game.room.each<Bus>([&](Bus& bus) {
        const unsigned troubles = troublesOf(game, bus);
        if (troubles == 0) return;
        for (BusTrouble t : kBusTroubles) {
            if ((troubles & troubleBit(t)) == 0) continue;
            const Ongoing trouble{bus.id(), t};
            now_.push_back(trouble);
            if (!std::ranges::binary_search(ongoing_, trouble))
                warnings_.insert(warnings_.begin(), {bus.id(), t, warningText(game, bus, t), bus.position()});
        }
    });
    // A bus that is gone is in no trouble any more; its warnings stay until they are dismissed.
    std::swap(ongoing_, now_);
}

bool WarningList::hidden(Game& game) {
    const AchievementsPanel* achievements = game.room.first<AchievementsPanel>();
    if (achievements && achievements->open()) return true;
    if (FinancePanel::isOpen(game)) return true;
    const Garage* garage = game.room.first<Garage>();
    if (!garage || garage->clicked == 0) return false;
    const SpriteMeta& panel = game.sprites()[art::spr_service_menu03];
    return garage->posy0 - panel.originY < kBottom;
}

void WarningList::update(Game& game, const Instance& carrier, long stamp, DrawList& out) {
    note(game);
    if (warnings_.empty() || hidden(game)) return;
    act(game, carrier, std::min<int>(kShown, static_cast<int>(warnings_.size())));
    const int shown = std::min<int>(kShown, static_cast<int>(warnings_.size()));
    game.gestures.show(game, carrier, stamp, std::span(kControls).first(static_cast<std::size_t>(2 * shown)));
    if (!out.recording()) return;
    for (int k = 0; k < shown; ++k) drawLine(game, out, warnings_[static_cast<std::size_t>(k)], k);
    if (warnings_.size() > kShown) {
        // Appended, not concatenated: GCC's release build warns falsely about "+" + std::string.
        std::string more = "+";
        more += std::to_string(warnings_.size() - kShown);
        more += " more";
        drawBox(out, kMoreBox, bodyAlpha(game));
        lineText(out, more, (kMoreBox.left + kMoreBox.right) / 2, (kMoreBox.top + kMoreBox.bottom) / 2, HAlign::Centre);
    }
}

void WarningList::act(Game& game, const Instance& carrier, int shown) {
    const Input& in = game.input;
    if (!in.released(0, Button::Left) || !game.gestures.owns(game, carrier)) return;
    for (int k = 0; k < shown; ++k) {
        if (releasedIn(in, dismiss(k))) {
            warnings_.erase(warnings_.begin() + k);
            return;
        }
        if (releasedIn(in, show(k))) {
            goTo(game, warnings_[static_cast<std::size_t>(k)]);
            return;
        }
    }
}

// The view goes to the bus, or where it was lost; a bus in a garage stand is shown at the garage.
void WarningList::goTo(Game& game, const Warning& w) {
    Bus* bus = busWithId(game, w.bus);
    const bool inStand = bus && standOf(*bus) != 0;
    centreViewOnBusAt(game.view, inStand ? kGaragePoint : bus ? bus->position() : w.at);
    if (!bus || inStand || bus->parking == 2) return;
    if (BusSelector* selector = game.room.first<BusSelector>()) selector->selectFromAfar(game, *bus);
}

}  // namespace qv
