/*
 * Timers run saving through the room's life: one loads the folder, takes over its counter and sets
 * the flag saveNow checks, another saves and sets itself again. Trouble met by the load or by the
 * writer lands in one notice field, which drawScreen shows until the notice timer clears it.
 */
#include "persistence/save_load.h"

#include "art/catalog.h"
#include "persistence/save_folder_load.h"
#include "platform/fields.h"
#include "world/controls.h"
#include "world/game.h"

namespace qv {

namespace {
// Where the help cards show, which the notices share.
constexpr Point kNoticeCentre{500, 134};
}  // namespace

void SaveLoad::onCreate(Game&) {
    setTimer(kLoadTimer, kLoadDelay);
    setTimer(kAutosaveTimer, kFirstAutosave);
}

void SaveLoad::onTimer(Game& game, int timer) {
    if (timer == kLoadTimer) {
        const FolderLoad result = loadSaveFolder(game);
        // With 41 as the newest counter read, the next save carries 42; with no usable file it is
        // 0, and the next carries 1.
        saveCounter = result.newestCounter;
        loaded_ = true;
        if (result.movedAside) {
            notice_ = Notice::SaveMovedAside;
            setTimer(kNoticeTimer, kNoticeSteps);
        }
    } else if (timer == kAutosaveTimer) {
        game.saves().saveNow(game);
        // The interval is asked for after each save, so a change to it counts from then on.
        setTimer(kAutosaveTimer, game.autosaveSteps());
    } else if (timer == kNoticeTimer) {
        notice_ = Notice::None;
    }
}

// The writer works off the simulation thread; a failure it met shows here, in the next step.
void SaveLoad::onStep(Game& game) {
    if (!game.saves().takeFailure()) return;
    // Takes the place of a moved-aside notice still showing.
    notice_ = Notice::SaveFailed;
    setTimer(kNoticeTimer, kNoticeSteps);
}

void SaveLoad::drawScreen(Game& game, DrawList& out) {
    if (notice_ == Notice::None) return;
    const SpriteId card = notice_ == Notice::SaveFailed ? art::spr_savefailed : art::spr_savedamaged;
    const std::size_t start = out.mark();
    out.image(Layer::Screen, {.sprite = card, .frame = 0, .x = kNoticeCentre.x, .y = kNoticeCentre.y});
    dimAtNight(game.g, out, start, art::spr_overlayblack_02, kNoticeCentre);
}

void SaveLoad::fields(FieldVisitor& v) {
    v.number({.dump = "savecounter"}, saveCounter);
    v.shown("loaded", loaded_ ? 1 : 0);
}

}  // namespace qv
