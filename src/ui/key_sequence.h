// KeySequenceListener: the hidden money sequence. Its seven keys (kHiddenSequence) pay 1 000 000 while `money` is
// at most 5 000 000; after the last key the sequence rests for 3 600 steps, a smile shows for 120 more, and then
// it can be entered again.
#pragma once

#include <array>

#include "platform/input.h"
#include "platform/room.h"

namespace qv {

// One key of the sequence: the progress it needs and the progress it moves on to.
struct SequenceKey {
    int code;
    double needed;
    double next;
};

// The seven keys in order, the only place they are written: a control key, five letters, a digit ("Ctrl BONUS 1").
inline constexpr std::array<SequenceKey, 7> kHiddenSequence{{
    {key::Control, 0, 1},
    {'B', 1, 2},
    {'O', 2, 3},
    {'N', 3, 4},
    {'U', 4, 4.5},
    {'S', 4.5, 5},
    {'1', 5, 6},
}};

class KeySequenceListener final : public Instance {
public:
    enum Timer : int { kSmileTimer, kRestartTimer };
    static constexpr double kReward = 1000000;
    static constexpr double kRichest = 5000000;  // money above this earns nothing more
    static constexpr double kRestSteps = 3600;
    static constexpr double kSmileSteps = 120;
    static constexpr double kPaid = 6;     // progress after the last key, until the smile
    static constexpr double kSmiling = 7;  // progress while the smile shows
    static constexpr Point kSmileAt{100, 100};

    const char* className() const override { return "KeySequenceListener"; }
    // Tests the key against each key of the sequence in order, and a test that passes moves the progress on at
    // once, so keys pressed within one step pass in turn. A key that fits nowhere changes nothing: a wrong key
    // does not reset the progress.
    void onKeyPress(Game& game, int code) override;
    void onTimer(Game& game, int timer) override;
    void drawScreen(Game& game, DrawList& out) override;
    void fields(FieldVisitor& v) override;

    double seqstage = 0;

private:
    void pay(Game& game);
};

}  // namespace qv
