// The books of a played company: the ledger sees every unit of money that moves, the dump shows it, and only
// the ledger, the new-game defaults and the loader write `money`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "app/dump.h"
#include "support/busy_town.h"
#include "support/harness.h"
#include "ui/key_sequence.h"

namespace qv {
namespace {

const std::filesystem::path kSource = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src";

// A write to the money global: an assignment, a compound assignment or a step of `money` (not `faremoney`).
TEST(LedgerPlay, OnlyTheLedgerWritesMoney) {
    const std::regex write(R"((^|[^\w])money\s*([-+*/]?=[^=]|\+\+|--)|(\+\+|--)\s*[\w.>-]*\bmoney\b)");
    const std::set<std::string> allowed{"world/ledger.cpp"};
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string rel = std::filesystem::relative(entry.path(), kSource).generic_string();
        std::ifstream in(entry.path());
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            const std::string code = line.substr(0, line.find("//"));
            if (std::regex_search(code, write) && !allowed.contains(rel)) ADD_FAILURE() << rel << ":" << n << ": " << line;
        }
    }
    EXPECT_GT(files, 50) << "the source tree was not found at " << kSource;
}

TEST(LedgerPlay, TheBooksOfABusyCompanyAddUpToTheMoneyMoved) {
    const test::TempDir dir;
    Session session({.seed = busy::kSeed, .saveDir = dir.path()});
    Game& game = session.game();
    session.step(2);
    const double start = game.g.money;
    ASSERT_TRUE(busy::buildBusyCompany(session));
    session.step(20000, Session::Frames::None);
    EXPECT_GT(amountOf(game.ledger.total(), MoneyCategory::Fares), 0);
    EXPECT_EQ(sumOf(game.ledger.total()), game.g.money - start);
    EXPECT_EQ(game.ledger.today().moneyAtEnd, game.g.money);
    EXPECT_EQ(game.ledger.today().day, game.g.days);
}

TEST(LedgerPlay, TheDumpShowsTheBooksWithEveryCategory) {
    test::Harness h;
    h.step(2);
    for (const SequenceKey& k : kHiddenSequence) h.key(k.code);
    const Json s = dumpState(h.game());
    const Json& ledger = s["ledger"];
    ASSERT_TRUE(ledger.is_object());
    for (const char* key : kMoneyCategoryKeys) {
        const double expected = std::string(key) == "bonus" ? KeySequenceListener::kReward : 0;
        EXPECT_EQ(ledger["total"][key], expected) << key;
        EXPECT_EQ(ledger["days"].back()[key], expected) << key;
    }
    ASSERT_EQ(ledger["days"].size(), 1u);
    EXPECT_EQ(ledger["days"].back()["day"], 0);
    EXPECT_EQ(ledger["days"].back()["money_at_end"], 4000000);
}

}  // namespace
}  // namespace qv
