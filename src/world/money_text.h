// How the game writes an amount of money: "$" and the whole amount in digits, grouped in threes by spaces.
#pragma once

#include <string>

namespace qv {

// "$3 000 000", "$950", "$0"; a fraction is rounded to the nearest whole amount, a debt keeps its minus sign
// after the "$".
std::string moneyText(double amount);

}  // namespace qv
