// How the game writes an amount of money, wherever it shows one: "$" and the whole amount in digits, grouped in
// threes by spaces.
#pragma once

#include <string>

namespace qv {

// "$3 000 000", "$950", "$0"; a fraction is rounded to the nearest whole amount, and a debt's minus sign comes
// first: "-$594 600".
std::string moneyText(double amount);

}  // namespace qv
