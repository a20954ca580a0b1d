// What a player's action came to: done, with the money it moved under its category, or refused with a short
// reason the player reads. Every action of the company (road, stations, buses, fuel, settings) answers with
// one, so panels and tools only turn a click into a call and show what came back.
#pragma once

#include <string>

#include "world/ledger.h"

namespace qv {

class Game;

struct ActionResult {
    std::string refusal;  // empty when the action was done
    MoneyCategory category = MoneyCategory::Fares;
    double moved = 0;  // signed, income above zero; 0 for an action that costs nothing

    bool done() const { return refusal.empty(); }
};

inline ActionResult actionDone() { return {}; }
inline ActionResult refused(std::string reason) { return {.refusal = std::move(reason)}; }
// Books the amount through the ledger and reports it as the action's money.
ActionResult paid(Game& game, MoneyCategory category, double amount);
// Whether the money covers a price; a price is paid only when `money` is at least the price.
inline bool affords(const Globals& g, double price) { return g.money >= price; }
// "Not enough money: $1 150 000 needed, $600 000 in the bank".
ActionResult notEnoughMoney(const Globals& g, double price);

}  // namespace qv
