/*
 * Keeps money, the totals by category and the day rows in step: each booking changes all three by
 * the same amount. The rows run in strictly rising day order, and one always exists between calls,
 * which the reads of the last row rely on. Past the limit, the oldest rows go first.
 */
#include "world/ledger.h"

#include <numeric>

namespace qv {

double sumOf(const CategoryAmounts& a) { return std::accumulate(a.begin(), a.end(), 0.0); }

void Ledger::begin(const Globals& g) {
    total_ = {};
    days_.clear();
    openDay(g);
}

void Ledger::restore(const CategoryAmounts& total, std::vector<LedgerDay> days, const Globals& g) {
    total_ = total;
    days_.clear();
    for (LedgerDay& d : days) {
        if (!days_.empty() && d.day <= days_.back().day) {
            // A row out of order joins the one before it, so nothing booked is lost.
            for (std::size_t c = 0; c < kMoneyCategoryCount; ++c) days_.back().amounts[c] += d.amounts[c];
            days_.back().moneyAtEnd = d.moneyAtEnd;
            continue;
        }
        days_.push_back(d);
    }
    while (days_.size() > kDaysKept) days_.pop_front();
    // The next two lines use the last row, so an empty history needs one first.
    if (days_.empty()) openDay(g);
    follow(g);
    days_.back().moneyAtEnd = g.money;
}

void Ledger::follow(const Globals& g) {
    if (g.days > days_.back().day) openDay(g);
}

void Ledger::openDay(const Globals& g) {
    days_.push_back({.day = g.days, .moneyAtEnd = g.money, .amounts = {}});
    while (days_.size() > kDaysKept) days_.pop_front();
}

void Ledger::book(Globals& g, MoneyCategory category, double amount) {
    // Must come before the booking, or a new day's first amount would land in the previous day's
    // row.
    follow(g);
    g.money += amount;
    amountOf(total_, category) += amount;
    LedgerDay& today = days_.back();
    amountOf(today.amounts, category) += amount;
    today.moneyAtEnd = g.money;
}

std::optional<LedgerDay> Ledger::yesterday() const {
    if (days_.size() < 2) return std::nullopt;
    return days_[days_.size() - 2];
}

CategoryAmounts Ledger::lastDays(std::size_t count) const {
    CategoryAmounts sum{};
    // With 10 rows and a count of 7, this starts at row 3; the size test keeps the unsigned
    // subtraction from wrapping.
    const std::size_t first = days_.size() > count ? days_.size() - count : 0;
    for (std::size_t k = first; k < days_.size(); ++k)
        for (std::size_t c = 0; c < kMoneyCategoryCount; ++c) sum[c] += days_[k].amounts[c];
    return sum;
}

}  // namespace qv
