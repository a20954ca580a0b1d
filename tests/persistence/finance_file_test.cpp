// The books in "Finance.ini": saved with the other files of a save, under the same counter, read back into the
// same history; a save without the file starts an empty one, and a damaged one cannot break the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/finance_sl.h"
#include "persistence/game_loader.h"
#include "persistence/save_folder_load.h"
#include "persistence/save_set.h"
#include "platform/ini.h"
#include "support/harness.h"

namespace qv::test {
namespace {

// A company whose books hold three days: a reward on day 0, nothing on day 1, fares and fuel on day 2.
void keepBooks(Game& game) {
    Globals& g = game.g;
    game.ledger.book(g, MoneyCategory::Rewards, 500000);
    g.days = 1;
    game.ledger.follow(g);
    g.days = 2;
    game.ledger.book(g, MoneyCategory::Fares, 4000);
    game.ledger.book(g, MoneyCategory::Fuel, -500000);
}

// A fresh game that loads the folder at the point its room's load step would.
void loadInto(Harness& fresh, const std::filesystem::path& folder) {
    fresh.step(3);
    loadGame(fresh.game(), readSaveFolder(folder));
}

TEST(FinanceFile, TheBooksComeBackAsTheyWereSaved) {
    Harness played;
    played.step(10);
    keepBooks(played.game());
    played.game().saves().saveNow(played.game());
    played.game().saves().finishWriting();
    const auto ini = IniFile::load(played.saveDir() / "Finance.ini");
    ASSERT_TRUE(ini);
    const auto save = IniFile::load(played.saveDir() / "Save.ini");
    EXPECT_EQ(ini->readNumber("Save", kSaveCounterKey, -1), save->readNumber("Save", kSaveCounterKey, -2));

    Harness loaded;
    loadInto(loaded, played.saveDir());
    const Ledger& before = played.game().ledger;
    const Ledger& after = loaded.game().ledger;
    EXPECT_EQ(after.total(), before.total());
    ASSERT_EQ(after.days().size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(after.days()[k].day, before.days()[k].day);
        EXPECT_EQ(after.days()[k].moneyAtEnd, before.days()[k].moneyAtEnd);
        EXPECT_EQ(after.days()[k].amounts, before.days()[k].amounts);
    }
    EXPECT_EQ(sumOf(after.total()), loaded.g().money - 3000000);
}

TEST(FinanceFile, ASaveWithoutBooksStartsAnEmptyHistoryOnItsDay) {
    Harness played;
    played.step(10);
    keepBooks(played.game());
    played.game().saves().saveNow(played.game());
    played.game().saves().finishWriting();
    std::filesystem::remove(played.saveDir() / "Finance.ini");

    Harness loaded;
    loadInto(loaded, played.saveDir());
    const Ledger& books = loaded.game().ledger;
    EXPECT_EQ(sumOf(books.total()), 0);
    ASSERT_EQ(books.days().size(), 1u);
    EXPECT_EQ(books.today().day, 2);
    EXPECT_EQ(books.today().moneyAtEnd, 3004000);
    EXPECT_EQ(loaded.g().money, 3004000) << "the money is Save.ini's";
}

TEST(FinanceFile, WildFiguresAreBroughtIntoRange) {
    Harness h;
    h.step(3);
    const IniFile ini = IniFile::parse("[Save]\ndays=1e12\ntotal_fares=1e300\ntotal_bonus=x\n"
                                       "[day_0]\nday=-7.5\nmoney_at_end=nan\nfares=1e300\n"
                                       "[day_1]\nday=-9\nfuel=-5\n"
                                       "[Save]\nsavecounter=1\n",
                                       "Finance.ini");
    loadFinance(h.game(), ini);
    const Ledger& books = h.game().ledger;
    EXPECT_LE(amountOf(books.total(), MoneyCategory::Fares), 1e15);
    EXPECT_EQ(amountOf(books.total(), MoneyCategory::Bonus), 0);
    ASSERT_GE(books.days().size(), 1u);
    EXPECT_LE(books.days().size(), Ledger::kDaysKept);
    EXPECT_EQ(books.today().day, h.g().days) << "the loaded day is the current row";
    EXPECT_EQ(books.today().moneyAtEnd, h.g().money);
}

}  // namespace
}  // namespace qv::test
