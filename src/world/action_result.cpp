/*
 * Builds the money answers of an action: a payment booked in the ledger, or a refusal that books
 * nothing.
 */
#include "world/action_result.h"

#include "world/game.h"
#include "world/money_text.h"

namespace qv {

// The amount is signed, a cost below zero; the balance isn't checked here.
ActionResult paid(Game& game, MoneyCategory category, double amount) {
    game.ledger.book(game.g, category, amount);
    return {.refusal = {}, .category = category, .moved = amount};
}

ActionResult notEnoughMoney(const Globals& g, double price) {
    return refused("Not enough money: " + moneyText(price) + " needed, " + moneyText(g.money) + " in the bank");
}

}  // namespace qv
