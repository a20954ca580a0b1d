// The one table of the tooltips: every control is named by the hit area its panel already shows to the gesture
// rule, so a tooltip stands exactly where its control answers; only the top bar's figures, which are no
// controls, get places of their own.
#include <array>
#include <string>

#include "buses/bus_models.h"
#include "buses/bus_selector.h"
#include "garage/fuel_station.h"
#include "garage/garage_layout.h"
#include "stations/station_menu.h"
#include "ui/finance_panel.h"
#include "ui/settings_bar.h"
#include "ui/speed_control.h"
#include "ui/tooltips.h"
#include "ui/top_bar.h"
#include "ui/warning_list.h"
#include "world/company_limits.h"
#include "world/money_text.h"
#include "world/side_buttons.h"

namespace qv {

namespace {

// Each figure's place takes in its picture on the bar and its number, over the bar's height.
constexpr double kFigureTop = kTopBarArea.top;
constexpr double kFigureBottom = kTopBarArea.bottom;
// Only the sides vary; top and bottom are the bar's own, so a change of the bar's height carries
// over to every figure.
constexpr ScreenRect figureBetween(double left, double right) { return {left, kFigureTop, right, kFigureBottom}; }

// Changes a first letter from a to z and nothing else: "gas" gives "Gas", while an empty string or
// one that starts with a digit or a capital comes back as it was. The argument is a copy, so the
// caller's string keeps its case.
std::string capitalised(std::string words) {
    if (!words.empty() && words[0] >= 'a' && words[0] <= 'z') words[0] = static_cast<char>(words[0] - 'a' + 'A');
    return words;
}

// The entries are fixed and do not tell whether a control is on screen: the settings bar's buttons
// are listed here even while the bar is closed. Limits are put in from their constants, so the
// wording follows when a limit changes.
void addMenus(std::vector<Tooltip>& all) {
    all.insert(all.end(), {
        {kRoadButton, "Road", "Left click free land to lay road, right click road to remove it. Click again to put "
                              "the tool away."},
        {kStationButton, "Station", "Left click a straight road or a road end beside free land to place a bus "
                                    "station; up to " + std::to_string(kMostStations) + ", and stations may not "
                                    "touch."},
        {kTrafficLightButton, "Traffic light", "Left click a road junction to put up traffic lights, which stop "
                                               "buses in turn."},
        {kDemolishButton, "Demolish", "Right click a cell to clear its house, scenery, traffic light or road."},
        {kRepairButton, "Repair", "Left click a cracked road to mend it; cracks slow the buses."},
        {kSettingsButton, "Settings", "Open or close the settings bar: saving, sound, lights, the day setting, the "
                                      "tutorial, help cards and a new game."},
        {kSaveAndQuitButton, "Save and quit", "Save the company and end the game."},
        {kSoundButton, "Sound", "Switch the game's sounds on or off."},
        {kLightsButton, "Traffic lights", "Switch every traffic light off, or on again from its first phase."},
        {kDaySettingButton, "Day setting", "Day and night in turn, always day or always night: each click the "
                                           "next."},
        {kTutorialButton, "Tutorial", "Open the tutorial at its first page."},
        {kHelpCardsButton, "Help cards", "Show or hide the card that explains the tool that is on."},
        {kContactButton, "Contact", "Write a mail to the game's maker."},
        {kNewGameButton, "New game", "Start afresh. The game asks first: a right click on the question, or a "
                                     "finger resting on it, confirms."},
        {kLeaderboardButton, "Achievements", "What the company has won, and the money leaderboard."},
        {kPauseButton, "Pause", "Stop the company's clock, or run it again (Space)."},
        {kSpeedButtons[0], "Speed 1\u00d7", "Run the game at its normal speed (key 1)."},
        {kSpeedButtons[1], "Speed 2\u00d7", "Run the game twice as fast (key 2)."},
        {kSpeedButtons[2], "Speed 4\u00d7", "Run the game four times as fast (key 3)."},
        {kFinanceButton, "Finance", "Open the company's books: today, yesterday and the last 30 days (key F)."},
        {kFinancePanelClose, "Close", "Close the company's books (key F)."},
    });
}

// The closing true marks an entry as a figure and not a control. The bar's own entry goes without
// it, since a click there does something, and the figures' places share its full height.
void addTopBar(std::vector<Tooltip>& all) {
    all.insert(all.end(), {
        {kTopBarArea, "Home view", "Click the bar to bring the view back to the start of the map."},
        {figureBetween(95, 288), "Money", "What the company has in the bank.", true},
        {figureBetween(296, 386), "Days", "The days the company has run.", true},
        {figureBetween(386, 482), "Buses",
         "Buses the company owns, those in the garage too; at most " + std::to_string(kMostBuses) + ".", true},
        {figureBetween(482, 590), "Stations", "Bus stations placed; at most " + std::to_string(kMostStations) + ".",
         true},
    });
    // Six edges bound five places side by side: stock 0 lies between 600 and 668, stock 4 between
    // 870 and 950. kTopBarFuelStocks may therefore hold five entries at most, and a further one
    // needs another edge here.
    const std::array<double, 6> edges{600, 668, 735, 803, 870, 950};
    for (std::size_t k = 0; k < kTopBarFuelStocks.size(); ++k) {
        const FuelKindInfo& fuel = fuelKind(kTopBarFuelStocks[k].kind);
        std::string text = "Tank refills of " + std::string(fuel.name) + " in stock";
        // Both endings close the sentence and leave a space, so the next sentence can follow
        // directly. The test is on the kind of fuel and not on the state of the game, hence the
        // wording "until the kind is bought".
        text += fuelLockable(fuel.kind) ? ", a lock until the kind is bought. " : ". ";
        text += "A click opens the fuel shop.";
        all.push_back({figureBetween(edges[k], edges[k + 1]), capitalised(fuel.name), text, true});
    }
}

void addGarage(std::vector<Tooltip>& all) {
    using namespace garage;
    // The stands can lie at three heights, depending on what the garage shows, so each stand gets
    // one entry per height, with the same words. Stands count from 1, as standArea expects.
    for (const double top : {kStandsTopInRow, kStandsTopManaging, kStandsTopShop})
        for (int k = 1; k <= kStands; ++k)
            all.push_back({standArea(k, top), "Stand " + std::to_string(k),
                           "A free stand opens the bus shop; a stand with a bus shows that bus."});
    // The close control moves in the same way; its three centres share one radius.
    for (const Point close : {kCloseInRow, kCloseManaging, kCloseShop})
        all.push_back({Circle{close, kCloseRadius}, "Close", "Close the garage."});
    all.insert(all.end(), {
        {kAddPathArea, "Route editor", "Add route: click stations in driving order, up to eight; Close editor "
                                       "when done."},
        {kDeletePathArea, "Delete route", "Clear every stop of this bus's route."},
        {kEngineStartArea, "Engine start", "Send the bus out to drive its route and earn fares."},
        {kSellArea, "Sell", "Sell the bus for its price less its wear."},
    });
    // Models count from 1 and the array from 0, so model 1 reads element 0, while shopEntryArea
    // takes the model's own number.
    for (int model = 1; model <= kModels; ++model) {
        const BusModel& m = kBusModels[static_cast<std::size_t>(model - 1)];
        // A model on a fuel kind still locked cannot be chosen, so the tooltip says where to unlock it.
        const std::string fuel = fuelKind(m.fuel).name;
        // The table is built once and cannot know whether a kind has been unlocked since, so the
        // text for a lockable fuel states the condition instead. The sentence then runs "Once ...
        // is unlocked in the fuel shop, choose it, then click the free stand to buy it", or simply
        // starts at "Choose it".
        const std::string choose = fuelLockable(m.fuel) ? "Once " + fuel + " is unlocked in the fuel shop, choose it"
                                                        : std::string("Choose it");
        all.push_back({shopEntryArea(model), m.name,
                       moneyText(m.price) + ", " + fuel + ". " + choose + ", then click the free stand to buy it."});
    }
}

// Prices are read from the same tables that describe the fuels and upgrades, so a changed price
// needs no change to the text.
void addPanels(std::vector<Tooltip>& all) {
    for (const FuelButton& b : kFuelButtons) {
        const FuelKindInfo& fuel = fuelKind(b.kind);
        // The string stops at the first letter of "buy" because its case depends on what goes
        // before: "then b" and "uy" make "then buy", "B" and "uy" make "Buy".
        std::string text = fuelLockable(b.kind) ? "Unlock it once for " + moneyText(fuel.unlockPrice) + ", then b"
                                                : "B";
        // The cast keeps the count whole, since to_string writes a floating-point number with six
        // decimals.
        text += "uy " + std::to_string(static_cast<int>(kFuelBatch)) + " tank refills for " +
                moneyText(fuel.batchPrice) + ".";
        all.push_back({b.area, capitalised(fuel.name), text});
    }
    all.push_back({kFuelCloseControl, "Close", "Close the fuel shop."});
    all.push_back({kStationMenuClose, "Close", "Close the station's panel."});
    all.push_back({kStationRemoveButton, "Remove station", "Take the station down."});
    // Upgrade k leads from level k to level k + 1: the first reads element 0, is titled "Level 2"
    // and speaks of upgrading from level 1.
    for (int k = 1; k <= kStationUpgrades; ++k) {
        const StationUpgrade& up = kStationUpgradeButtons[static_cast<std::size_t>(k - 1)];
        all.push_back({up.button, "Level " + std::to_string(k + 1),
                       "Upgrade the station from level " + std::to_string(k) + " for " + moneyText(up.price) +
                           ": more passengers come."});
    }
    all.insert(all.end(), {
        {kCloseControl, "Close", "Close the bus's panel (close the route editor first)."},
        {kRouteEditorControl, "Route editor", "Open or close the route editor: click stations in driving order, up "
                                              "to eight."},
        {kReturnControl, "Return", "Send the bus back to park in the garage; its route is cleared."},
        {kServiceParkControl, "Service and park", "The bus goes to the garage, is serviced there and parks."},
        {kServiceContinueControl, "Service and go on", "The bus is serviced in the garage and drives on with its "
                                                       "route."},
    });
    // Rows count from 0 here, unlike stands and models. Each row the list can show gets its two
    // entries, whether or not a warning stands in it.
    for (int k = 0; k < warning_layout::kShown; ++k) {
        all.push_back({warning_layout::show(k), "Show the bus", "Move the view to this bus and select it."});
        all.push_back({warning_layout::dismiss(k), "Dismiss", "Remove this warning."});
    }
}

std::vector<Tooltip> everyTooltip() {
    std::vector<Tooltip> all;
    addMenus(all);
    addTopBar(all);
    addGarage(all);
    addPanels(all);
    return all;
}

}  // namespace

// The table is built at the first call and kept until the program ends, so the span stays valid
// for callers that hold on to it. Nothing changes it afterwards, and no text in it may depend on
// the state of a running game.
std::span<const Tooltip> tooltips() {
    static const std::vector<Tooltip> table = everyTooltip();
    return table;
}

}  // namespace qv
