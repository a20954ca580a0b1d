/*
 * Turns the ledger into ini text and rebuilds it from such text. The head section holds the day
 * count and the running totals, and each day has a numbered section with its closing money and
 * amounts per category. Writer and reader share the key constants and the category order, so a key
 * changed here no longer matches files already saved.
 */
#include "persistence/finance_sl.h"

#include <cmath>
#include <iostream>
#include <vector>

#include "persistence/save_set.h"
#include "persistence/saved_fields.h"
#include "world/game.h"

namespace qv {

namespace {

constexpr const char* kSection = "Save";
constexpr const char* kDaysKey = "days";
constexpr const char* kDayPrefix = "day_";
constexpr const char* kDayKey = "day";
constexpr const char* kMoneyAtEndKey = "money_at_end";
// As much as money itself may hold in a save.
constexpr double kLargestAmount = 1e15;

// The prefix keeps the totals' keys apart from the plain category keys that the day sections use.
std::string totalKey(std::size_t c) { return std::string("total_") + kMoneyCategoryKeys[c]; }

void writeAmounts(IniWriter& out, const CategoryAmounts& amounts, bool asTotals) {
    for (std::size_t c = 0; c < kMoneyCategoryCount; ++c)
        out.number(asTotals ? totalKey(c) : std::string(kMoneyCategoryKeys[c]), amounts[c]);
}

// A category without a usable value becomes 0, so a file lacking one category still gives its
// other amounts.
CategoryAmounts readAmounts(const SavedSection& source, bool asTotals) {
    CategoryAmounts amounts{};
    for (std::size_t c = 0; c < kMoneyCategoryCount; ++c)
        amounts[c] = source.present(asTotals ? totalKey(c) : std::string(kMoneyCategoryKeys[c]), kLargestAmount)
                         .value_or(0);
    return amounts;
}

}  // namespace

std::string financeFile(const Game& game, double counter) {
    const Ledger& ledger = game.ledger;
    IniWriter out;
    out.section(kSection);
    out.number(kDaysKey, static_cast<double>(ledger.days().size()));
    writeAmounts(out, ledger.total(), true);
    std::size_t k = 0;
    for (const LedgerDay& d : ledger.days()) {
        // Sections are numbered by position, not by calendar day: days 12 and 13 become day_0 and
        // day_1, and the real day is stored inside.
        out.section(kDayPrefix + std::to_string(k++));
        out.number(kDayKey, d.day);
        out.number(kMoneyAtEndKey, d.moneyAtEnd);
        writeAmounts(out, d.amounts, false);
    }
    // The counter comes last in a section of its own, so a file cut short lacks it.
    out.section(kSection);
    out.number(kSaveCounterKey, counter);
    return out.take();
}

void loadFinance(Game& game, const IniFile& ini) {
    const std::string file = saveFileName(SaveFile::Finance);
    const SavedSection head(ini, file, kSection);
    const std::optional<double> rows = head.present(kDaysKey, Ledger::kDaysKept);
    // Without the count the function leaves before restore, so the totals are ignored as well and
    // the ledger stays as the caller began it.
    if (!rows) {
        std::cerr << "quintavel: " << file << ": no day count; the books start again from today\n";
        return;
    }
    std::vector<LedgerDay> days;
    // Only the last rows the ledger keeps are read, so a huge count costs nothing.
    const long count = static_cast<long>(std::floor(std::max(*rows, 0.0)));
    // Reading ends at the first gap: a count of 5 with only day_0 to day_2 present gives three
    // rows.
    for (long k = 0; k < count; ++k) {
        const std::string name = kDayPrefix + std::to_string(k);
        if (!ini.hasSection(name)) break;
        const SavedSection row(ini, file, name);
        days.push_back({.day = std::floor(row.number(kDayKey)),
                        .moneyAtEnd = row.present(kMoneyAtEndKey, kLargestAmount).value_or(0),
                        .amounts = readAmounts(row, false)});
    }
    // Reached with a count of 0 too, in which case the totals are restored with no day rows.
    game.ledger.restore(readAmounts(head, true), std::move(days), game.g);
}

}  // namespace qv
