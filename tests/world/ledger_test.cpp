// The books: every amount lands in its category, in the row of the day it was booked on, and the totals add
// up to the money moved.
#include <gtest/gtest.h>

#include "world/ledger.h"

namespace qv {
namespace {

// Pairs the globals with a ledger that has begun on them, so day 0 has its row before the first
// booking. dayTo sets the day first and then lets the ledger follow, because follow reads the day
// from the globals.
struct Books {
    Globals g;
    Ledger ledger;
    Books() { ledger.begin(g); }
    void dayTo(double d) {
        g.days = d;
        ledger.follow(g);
    }
};

TEST(Ledger, BookingMovesMoneyAndLandsInTodaysRowUnderItsCategory) {
    Books b;
    b.ledger.book(b.g, MoneyCategory::Fares, 4000);
    b.ledger.book(b.g, MoneyCategory::BusesBought, -750000);
    b.ledger.book(b.g, MoneyCategory::Fares, 1000);
    EXPECT_EQ(b.g.money, 3000000 + 5000 - 750000);
    const LedgerDay& today = b.ledger.today();
    EXPECT_EQ(today.day, 0);
    EXPECT_EQ(amountOf(today.amounts, MoneyCategory::Fares), 5000);
    EXPECT_EQ(amountOf(today.amounts, MoneyCategory::BusesBought), -750000);
    EXPECT_EQ(amountOf(today.amounts, MoneyCategory::Rewards), 0);
    EXPECT_EQ(today.moneyAtEnd, b.g.money);
    // With only one day booked, the running total must equal that day's row.
    EXPECT_EQ(b.ledger.total(), today.amounts);
}

TEST(Ledger, ANewDayOpensARowAndTheOldOneKeepsItsEndingMoney) {
    Books b;
    b.ledger.book(b.g, MoneyCategory::Fuel, -500000);
    b.dayTo(1);
    b.dayTo(2);
    b.ledger.book(b.g, MoneyCategory::Rewards, 750000);
    ASSERT_EQ(b.ledger.days().size(), 3u);
    // 3000000 - 500000 = 2500000; day 1 carries it on, and the reward on day 2 makes 3250000.
    EXPECT_EQ(b.ledger.days()[0].moneyAtEnd, 2500000);
    EXPECT_EQ(b.ledger.days()[1].day, 1);
    EXPECT_EQ(b.ledger.days()[1].moneyAtEnd, 2500000) << "a day without bookings ends with the money it began with";
    EXPECT_EQ(sumOf(b.ledger.days()[1].amounts), 0);
    EXPECT_EQ(b.ledger.today().moneyAtEnd, 3250000);
    ASSERT_TRUE(b.ledger.yesterday());
    EXPECT_EQ(b.ledger.yesterday()->day, 1);
}

// A day-setting change counts the current day again: `days` drops by one, and the amounts go on into the row
// the company is in, until `days` passes it.
TEST(Ledger, ALoweredDayBooksIntoTheCurrentRow) {
    Books b;
    b.dayTo(5);
    b.dayTo(4);
    b.ledger.book(b.g, MoneyCategory::Fares, 2000);
    b.dayTo(5);
    b.ledger.book(b.g, MoneyCategory::Fares, 3000);
    // Going from day 0 straight to 5 opens one row, not five, and neither the drop to 4 nor the
    // return to 5 opens another.
    ASSERT_EQ(b.ledger.days().size(), 2u);
    EXPECT_EQ(b.ledger.today().day, 5);
    EXPECT_EQ(amountOf(b.ledger.today().amounts, MoneyCategory::Fares), 5000);
    b.dayTo(6);
    EXPECT_EQ(b.ledger.today().day, 6);
}

TEST(Ledger, KeepsTheLastSixtyDaysAndTotalsEverything) {
    Books b;
    for (int d = 0; d < 100; ++d) {
        b.dayTo(d);
        b.ledger.book(b.g, MoneyCategory::Fares, 1000);
    }
    EXPECT_EQ(b.ledger.days().size(), Ledger::kDaysKept);
    // Days 0 to 99 make 100 rows; the oldest 40 are dropped, leaving 40 to 99. The total still
    // counts all 100 bookings, so it can't be rebuilt from the rows.
    EXPECT_EQ(b.ledger.days().front().day, 40);
    EXPECT_EQ(b.ledger.today().day, 99);
    EXPECT_EQ(amountOf(b.ledger.total(), MoneyCategory::Fares), 100000);
    EXPECT_EQ(sumOf(b.ledger.total()), b.g.money - 3000000);
    EXPECT_EQ(amountOf(b.ledger.lastDays(30), MoneyCategory::Fares), 30000);
    EXPECT_EQ(amountOf(b.ledger.lastDays(500), MoneyCategory::Fares), 60000) << "no more than the rows kept";
}

TEST(Ledger, RestoredBooksCarryOnAndDropWhatCannotBeRight) {
    Books b;
    b.g.days = 12;
    b.g.money = 900;
    CategoryAmounts total{};
    amountOf(total, MoneyCategory::Fares) = 7;
    std::vector<LedgerDay> rows;
    // These rows run from day -60 to day 9, more than the ledger keeps.
    for (int d = 0; d < 70; ++d) rows.push_back({.day = static_cast<double>(d) - 60, .moneyAtEnd = 1, .amounts = {}});
    rows.push_back({.day = 5, .moneyAtEnd = 2, .amounts = {1}});  // out of order: joins the row before it
    b.ledger.restore(total, rows, b.g);
    // The total is taken as given: it says 7 although the rows hold only 1.
    EXPECT_EQ(b.ledger.total(), total);
    EXPECT_EQ(b.ledger.days().size(), Ledger::kDaysKept);
    EXPECT_EQ(b.ledger.today().day, 12) << "the loaded day opens its own row";
    EXPECT_EQ(b.ledger.today().moneyAtEnd, 900);
    // The last row before day 12 is day 9, which took in the stray amount of 1, so yesterday()
    // means the previous row and not day 11. Of the 60 rows kept, 59 are days -49 to 9.
    EXPECT_EQ(amountOf(b.ledger.yesterday()->amounts, MoneyCategory::Fares), 1);
}

}  // namespace
}  // namespace qv
