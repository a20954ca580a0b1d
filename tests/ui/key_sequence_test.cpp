// The hidden money sequence: Ctrl, five letters and a digit pay 1 000 000 at most once per 3 720 steps, and only
// while the company holds at most 5 000 000.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/harness.h"
#include "ui/key_sequence.h"

namespace qv {
namespace {

// 3 600 resting steps and 120 smiling ones; a new entry can pay again after both have passed.
constexpr double kRest = KeySequenceListener::kRestSteps + KeySequenceListener::kSmileSteps;  // 3 720

class KeySequenceTest : public ::testing::Test {
protected:
    void SetUp() override { h.step(40); }

    KeySequenceListener& listener() { return *h.game().room.first<KeySequenceListener>(); }
    // Each key in a step of its own.
    void typeSequence() {
        // h.key runs a step after each key, so typing the sequence takes seven steps.
        for (const SequenceKey& k : kHiddenSequence) h.key(k.code);
    }
    // Every key of the sequence pressed within one step.
    void pressSequenceAtOnce() {
        std::string script;
        // A key line in a script runs no step by itself, so all the keys wait for the single step
        // at the end.
        for (const SequenceKey& k : kHiddenSequence) script += "key " + std::to_string(k.code) + "\n";
        h.run(script + "step 1\n");
    }
    bool smileShown() {
        for (const DrawCommand& c : h.game().draws.commands())
            if (c.layer == Layer::Screen && c.kind == DrawKind::Text && c.text == ":)))" && c.x == 100 && c.y == 100)
                return true;
        return false;
    }

    test::Harness h{7};
};

TEST_F(KeySequenceTest, PaysOnceThenSmilesAndOpensAgain) {
    ASSERT_EQ(h.g().money, 3000000);
    typeSequence();
    EXPECT_EQ(h.g().money, 4000000);
    EXPECT_EQ(listener().seqstage, KeySequenceListener::kPaid);
    typeSequence();
    EXPECT_EQ(h.g().money, 4000000) << "resting after a payment";

    // The payment fell on the last key of the first entry, and the second entry has used seven
    // steps since. Running 3600 - 7 - 1 = 3592 more stops at 3599, one step before the smile.
    h.step(static_cast<int>(KeySequenceListener::kRestSteps) - static_cast<int>(kHiddenSequence.size()) - 1);
    EXPECT_FALSE(smileShown());
    h.step(1);
    EXPECT_EQ(listener().seqstage, KeySequenceListener::kSmiling) << "3 600 steps after the payment";
    EXPECT_TRUE(smileShown());
    // 119 steps more show the smile's last frame, and the 120th ends it.
    h.step(static_cast<int>(KeySequenceListener::kSmileSteps) - 1);
    EXPECT_TRUE(smileShown());
    h.step(1);
    EXPECT_EQ(listener().seqstage, 0);
    EXPECT_FALSE(smileShown());
    typeSequence();
    EXPECT_EQ(h.g().money, 5000000);
}

TEST_F(KeySequenceTest, EnteredInEveryStepItPaysOncePer3720StepsAndNeverLiftsMoneyAbove6000000) {
    std::vector<long> paidAt;
    // 3 * 3720 + 10 = 11170 entries. Payments fall on the first, then 3720 and 7440 steps later;
    // the ten extra steps let a fourth entry complete at 11160, when the money stands at 6 000 000
    // and nothing is paid.
    for (int n = 0; n < 3 * kRest + 10; ++n) {
        const double before = h.g().money;
        pressSequenceAtOnce();
        if (h.g().money != before) paidAt.push_back(h.game().steps());
        ASSERT_LE(h.g().money, 6000000);
    }
    ASSERT_EQ(paidAt.size(), 3u) << "3 000 000 grows to 6 000 000 and no further";
    EXPECT_EQ(paidAt[1] - paidAt[0], kRest);
    EXPECT_EQ(paidAt[2] - paidAt[1], kRest);
    EXPECT_EQ(listener().seqstage, KeySequenceListener::kPaid) << "the fourth entry finished, paying nothing";
}

TEST_F(KeySequenceTest, PaysOnlyWhileMoneyIsAtMostFiveMillion) {
    // Start and expected result: 5 000 000 itself still pays, and one more does not.
    const std::pair<double, double> cases[] = {{5000000, 6000000}, {5000001, 5000001}, {9000000, 9000000}, {0, 1000000}};
    for (const auto& [start, after] : cases) {
        // Set back by hand, so each case starts at once instead of waiting out the rest.
        listener().seqstage = 0;
        h.g().money = start;
        typeSequence();
        EXPECT_EQ(h.g().money, after) << start;
        EXPECT_EQ(listener().seqstage, KeySequenceListener::kPaid) << "the sequence completes either way";
        EXPECT_EQ(listener().timer(KeySequenceListener::kSmileTimer), KeySequenceListener::kRestSteps);
    }
}

TEST_F(KeySequenceTest, OtherKeysBetweenDoNotResetItButTheOrderCounts) {
    for (const SequenceKey& k : kHiddenSequence) {
        h.key('X');
        h.key(k.code);
        // Even straight after the first key itself, pressing it again must neither advance nor
        // restart the sequence.
        h.key(kHiddenSequence[0].code);  // the first key again, out of place
    }
    EXPECT_EQ(h.g().money, 4000000);

    listener().seqstage = 0;
    // Starts at index 1, leaving out the control key, so no later key may count.
    for (std::size_t k = 1; k < kHiddenSequence.size(); ++k) h.key(kHiddenSequence[k].code);
    EXPECT_EQ(listener().seqstage, 0) << "the letters and the digit without the control key first";
    std::string backwards;
    for (auto k = kHiddenSequence.rbegin(); k != kHiddenSequence.rend(); ++k)
        backwards += "key " + std::to_string(k->code) + "\n";
    // In reverse order the control key comes last and is the one key that fits, which gives stage
    // 1. If the step looked merely at which keys were down, the whole sequence would pass and pay.
    h.run(backwards + "step 1\n");
    EXPECT_EQ(listener().seqstage, 1) << "within one step, only the keys that follow in order pass in turn";
    EXPECT_EQ(h.g().money, 4000000);
}

}  // namespace
}  // namespace qv
