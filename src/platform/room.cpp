#include "platform/room.h"

namespace qv {

void Instance::setTimer(int n, double steps) {
    const auto i = static_cast<std::size_t>(n);
    running_ += (steps > 0 ? 1 : 0) - (timers_.at(i) > 0 ? 1 : 0);
    timers_[i] = steps;
    writtenAt_[i] = room_ ? room_->stepNumber() : 0;
}

double Room::longestReach(SpriteTable sprites) {
    double reach = 0;
    for (const SpriteMeta& m : sprites)
        for (const double edge : {m.mask.left, m.mask.top, m.mask.right, m.mask.bottom})
            reach = std::max(reach, std::abs(edge));
    return reach + 1;
}

// A timer written during this step (by its own handlers or anyone else) waits for the next step.
void Instance::runTimers(Game& game, long step) {
    for (int n = 0; n < kTimers && running_ > 0 && !removed_; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (writtenAt_[i] == step || timers_[i] <= 0) continue;
        timers_[i] -= 1;
        if (timers_[i] <= 0) {
            timers_[i] = -1;
            --running_;
            onTimer(game, n);
        }
    }
}

void Room::adopt(std::unique_ptr<Instance> inst, double x, double y) {
    inst->x = x;
    inst->y = y;
    inst->id_ = nextId_++;
    inst->room_ = this;
    instances_.push_back(std::move(inst));
}

void Room::clear() {
    index_.clear();
    instances_.clear();
    removalsPending_ = false;
    step_ = 0;
}

void Room::step(Game& game, StepContext ctx) {
    ++step_;
    ctx.input.beginStep();
    phase([&](Instance& i) {
        if (i.running_ > 0) i.runTimers(game, step_);
    });
    for (int code : ctx.input.keysPressed()) phase([&](Instance& i) { i.onKeyPress(game, code); });
    for (int code : ctx.input.keysReleased()) phase([&](Instance& i) { i.onKeyRelease(game, code); });
    phase([&](Instance& i) { i.onPointer(game); });
    phase([&](Instance& i) { i.onStep(game); });
    phase([&](Instance& i) { i.onPathStep(game); });
    ctx.draws.setRecording(ctx.drawFrame);
    if (ctx.drawFrame) {
        ctx.draws.clear();
        ctx.tiles.draw(ctx.draws, ctx.view, sprites_);
    }
    phase([&](Instance& i) { i.drawWorld(game, ctx.draws); });
    phase([&](Instance& i) { i.drawScreen(game, ctx.draws); });
    if (removalsPending_) {
        index_.dropRemoved();
        std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return i->removed_; });
        removalsPending_ = false;
    }
}

}  // namespace qv
