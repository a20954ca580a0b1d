// The company's books: every change of `money` goes through Ledger::book, which books it under what it was for,
// keeps the totals since the history began and one row per day for the last 60 days, each with the money the
// company held at that day's end.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "world/globals.h"

namespace qv {

// What an amount of money was for. Income is above zero, spending below.
enum class MoneyCategory : std::size_t { Fares, BusesBought, BusesSold, StationUpgrades, FuelKinds, Fuel, Rewards, Bonus };
inline constexpr std::size_t kMoneyCategoryCount = 8;
// The names the dump and the finance file use, in the order of MoneyCategory.
inline constexpr std::array<const char*, kMoneyCategoryCount> kMoneyCategoryKeys{
    "fares", "buses_bought", "buses_sold", "station_upgrades", "fuel_kinds", "fuel", "rewards", "bonus"};
inline constexpr const char* moneyCategoryKey(MoneyCategory c) { return kMoneyCategoryKeys[static_cast<std::size_t>(c)]; }

using CategoryAmounts = std::array<double, kMoneyCategoryCount>;

inline double& amountOf(CategoryAmounts& a, MoneyCategory c) { return a[static_cast<std::size_t>(c)]; }
inline double amountOf(const CategoryAmounts& a, MoneyCategory c) { return a[static_cast<std::size_t>(c)]; }
double sumOf(const CategoryAmounts& a);

// One day of the books: the value `days` kept through it, the money at its end (for the current day: now) and
// what moved in it.
struct LedgerDay {
    double day = 0;
    double moneyAtEnd = 0;
    CategoryAmounts amounts{};
};

class Ledger {
public:
    static constexpr std::size_t kDaysKept = 60;

    // Starts an empty history on the current day: a new game, or a save that brought no books.
    void begin(const Globals& g);
    // Takes books kept before (a loaded save) and carries them on from the current day; rows beyond the last
    // 60 are dropped, and a day that lies before the last row's is booked into that row.
    void restore(const CategoryAmounts& total, std::vector<LedgerDay> days, const Globals& g);

    // The one way `money` changes in play: adds `amount` (signed) to it and books it in today's row.
    void book(Globals& g, MoneyCategory category, double amount);
    // Opens the row of a new day once `days` has grown; a day-setting change that lowers `days` goes on booking
    // into the row it was in. Called every step, and by every booking.
    void follow(const Globals& g);

    // Everything booked since the history began, by category.
    const CategoryAmounts& total() const { return total_; }
    // The rows, oldest first and the current day last; at most kDaysKept.
    const std::deque<LedgerDay>& days() const { return days_; }
    // The current day's row, and the one before it when the history holds it.
    const LedgerDay& today() const { return days_.back(); }
    std::optional<LedgerDay> yesterday() const;
    // The amounts of the last `count` rows together (today included), or of all rows when fewer are kept.
    CategoryAmounts lastDays(std::size_t count) const;

private:
    void openDay(const Globals& g);

    CategoryAmounts total_{};
    std::deque<LedgerDay> days_{LedgerDay{}};
};

}  // namespace qv
