#include "platform/room.h"

namespace qv {

void Instance::setTimer(int n, double steps) {
    const auto i = static_cast<std::size_t>(n);
    timers_.at(i) = steps;
    const unsigned bit = 1u << n;
    running_ = steps > 0 ? running_ | bit : running_ & ~bit;
    writtenAt_[i] = room_ ? room_->stepNumber() : 0;
    if (running_ != 0 && !timerListed_ && room_) room_->timedStale_ = true;
}

void Instance::moveTo(Point p) {
    x = p.x;
    y = p.y;
    if (room_) ++room_->moves_;
}

void Instance::setMask(SpriteId shape) {
    if (mask == shape) return;
    mask = shape;
    if (room_) ++room_->reshapes_;
}

double Room::longestReach(SpriteTable sprites) {
    double reach = 0;
    for (const SpriteMeta& m : sprites) reach = std::max(reach, m.mask.reach());
    return reach + 1;
}

// A timer written during this step (by its own handlers or anyone else) waits for the next step.
// Only the timers that count down are visited, lowest first; a handler may start or stop any of them meanwhile.
// `which` holds the timers of the clock that ticks in this step.
void Instance::runTimers(Game& game, long step, unsigned which) {
    for (int from = 0; !removed_;) {
        const unsigned waiting = running_ & which & (~0u << from);
        if (waiting == 0) return;
        const int n = std::countr_zero(waiting);
        from = n + 1;
        const auto i = static_cast<std::size_t>(n);
        if (writtenAt_[i] == step) continue;
        timers_[i] -= 1;
        if (timers_[i] <= 0) {
            timers_[i] = -1;
            running_ &= ~(1u << n);
            onTimer(game, n);
        }
    }
}

void Room::adopt(std::unique_ptr<Instance> inst, double x, double y, const Handled& handled) {
    inst->x = x;
    inst->y = y;
    inst->id_ = nextId_++;
    inst->room_ = this;
    for (const SimulationClass& c : simulation_)
        if (c.is(*inst)) {
            inst->simulationTimers_ = c.timers;
            inst->simulationUpdate_ = c.update;
            break;
        }
    for (std::size_t p = 0; p < kPhases; ++p)
        if (handled[p]) handlers_[p].push_back(inst.get());
    if (inst->running_ != 0) timedStale_ = true;
    instances_.push_back(std::move(inst));
}

void Room::listTimed() {
    timed_.clear();
    for (const auto& inst : instances_) {
        inst->timerListed_ = !inst->removed_ && inst->running_ != 0;
        if (inst->timerListed_) timed_.push_back(inst.get());
    }
    timedStale_ = false;
}

void Room::clear() {
    index_.clear();
    for (auto& handlers : handlers_) handlers.clear();
    timed_.clear();
    timedStale_ = false;
    instances_.clear();
    removalsPending_ = false;
    step_ = 0;
}

void Room::step(Game& game, StepContext ctx) {
    ++step_;
    // Positions and shapes may have been written since the last step.
    ++moves_;
    ++reshapes_;
    stepping_ = true;
    const StepPart part = ctx.part;
    const bool frame = part != StepPart::Simulation;     // input and drawing come once a frame
    const bool simulation = part != StepPart::Interface;  // so does one simulation step, unless paused
    if (frame) ctx.input.beginStep();
    // Any instance may have timers running, whether or not its class handles them. One that starts its first
    // timer during this phase is not listed yet, and needs not be: a timer written in this step waits anyway.
    if (timedStale_) listTimed();
    const std::size_t existing = timed_.size();
    for (std::size_t i = 0; i < existing; ++i) {
        Instance& inst = *timed_[i];
        if (inst.removed_ || inst.running_ == 0) continue;
        const unsigned which = part == StepPart::Whole        ? kAllTimers
                               : part == StepPart::Simulation ? inst.simulationTimers_
                                                              : kAllTimers & ~inst.simulationTimers_;
        inst.runTimers(game, step_, which);
    }
    if (frame) {
        for (int code : ctx.input.keysPressed()) phase(KeyPress, [&](Instance& i) { i.onKeyPress(game, code); });
        for (int code : ctx.input.keysReleased()) phase(KeyRelease, [&](Instance& i) { i.onKeyRelease(game, code); });
        phase(Pointer, [&](Instance& i) { i.onPointer(game); });
    }
    updates(part, [&](Instance& i) { i.onStep(game); });
    if (simulation) phase(PathStep, [&](Instance& i) { i.onPathStep(game); });
    if (!frame) {
        dropRemoved();
        stepping_ = false;
        return;
    }
    ctx.draws.setRecording(ctx.drawFrame);
    if (ctx.drawFrame) {
        ctx.draws.clear();
        ctx.tiles.draw(ctx.draws, ctx.view, sprites_);
    }
    if (ctx.drawFrame) phase(DrawWorld, [&](Instance& i) { i.drawWorld(game, ctx.draws); });
    phase(DrawScreen, [&](Instance& i) { i.drawScreen(game, ctx.draws); });
    dropRemoved();
    stepping_ = false;
}

void Room::dropRemoved() {
    if (removalsPending_) {
        index_.dropRemoved();
        for (auto& handlers : handlers_) std::erase_if(handlers, [](const Instance* i) { return i->removed_; });
        std::erase_if(timed_, [](const Instance* i) { return i->removed_; });
        std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return i->removed_; });
        removalsPending_ = false;
    }
}

}  // namespace qv
