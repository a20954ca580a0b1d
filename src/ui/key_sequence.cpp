#include "ui/key_sequence.h"

#include "platform/fields.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr int kSmileFont = 6;
}  // namespace

void KeySequenceListener::onKeyPress(Game& game, int code) {
    for (const SequenceKey& k : kHiddenSequence) {
        if (code != k.code || seqstage != k.needed) continue;
        seqstage = k.next;
        if (seqstage == kPaid) pay(game);
    }
}

// The sequence finishes even for a rich company; it only pays nothing.
void KeySequenceListener::pay(Game& game) {
    if (game.g.money <= kRichest) game.ledger.book(game.g, MoneyCategory::Bonus, kReward);
    setTimer(kSmileTimer, kRestSteps);
}

void KeySequenceListener::onTimer(Game&, int timer) {
    if (timer == kSmileTimer) {
        seqstage = kSmiling;
        setTimer(kRestartTimer, kSmileSteps);
    } else if (timer == kRestartTimer) {
        seqstage = 0;
    }
}

void KeySequenceListener::drawScreen(Game&, DrawList& out) {
    if (seqstage != kSmiling) return;
    out.text(Layer::Screen, {.text = ":)))", .x = kSmileAt.x, .y = kSmileAt.y, .font = kSmileFont, .colour = kBlack});
}

// The progress is not saved: a loaded game starts the sequence afresh.
void KeySequenceListener::fields(FieldVisitor& v) { v.number({.dump = "seqstage"}, seqstage); }

}  // namespace qv
