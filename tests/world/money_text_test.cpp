/*
 * Pins the text of money amounts in a table. Rounding comes before grouping and the sign: 999.6
 * gains a separator as $1 000, and -0.4 becomes $0 with no minus.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "world/money_text.h"

namespace qv {
namespace {

TEST(MoneyText, DigitsInGroupsOfThreeFromTheRightAfterTheDollarAndADebtsMinusFirst) {
    const std::vector<std::pair<double, const char*>> cases{
        {0, "$0"},           {950, "$950"},           {1000, "$1 000"},           {12345, "$12 345"},
        {100000, "$100 000"}, {3000000, "$3 000 000"}, {1234567890, "$1 234 567 890"}, {-1500, "-$1 500"},
        {999.6, "$1 000"},  {-594600, "-$594 600"}, {-0.4, "$0"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(moneyText(amount), text) << amount;
}

}  // namespace
}  // namespace qv
