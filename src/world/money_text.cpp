/*
 * Rounds an amount to a whole number and copies its digits left to right, spacing them as it goes.
 */
#include "world/money_text.h"

#include <cmath>
#include <cstdio>

namespace qv {

std::string moneyText(double amount) {
    const long long whole = std::llround(amount);
    // Unsigned, so that even the most negative amount has a magnitude.
    const unsigned long long magnitude =
        whole < 0 ? 0ull - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
    char digits[32];
    std::snprintf(digits, sizeof digits, "%llu", magnitude);
    const std::string plain = digits;
    std::string text = whole < 0 ? "-$" : "$";
    for (std::size_t k = 0; k < plain.size(); ++k) {
        // Seven digits, as in 3000000, get spaces before k = 1 and k = 4; without k > 0, 950 would
        // start with one.
        if (k > 0 && (plain.size() - k) % 3 == 0) text += ' ';
        text += plain[k];
    }
    return text;
}

}  // namespace qv
