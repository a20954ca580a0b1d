#include "platform/room.h"

#include <limits>

namespace qv {

namespace {

// Up to 2^53 a double holds every whole number, so a timer of that many steps or fewer counts down exactly and k
// steps of subtracting one are one subtraction of k.
constexpr double kWholeSteps = 9007199254740992.0;
constexpr double kNever = std::numeric_limits<double>::infinity();

// The steps left after `ticks` steps of counting down from `left`. Above 2^53 a subtraction of one rounds to an
// even neighbour: a timer that long (an autosave turned off) stands still after its first step, except that
// 2^53 + 2 comes down to 2^53 and counts on from there.
double countdown(double left, double ticks) {
    if (ticks == 0 || left <= kWholeSteps) return left - ticks;
    const double once = left - 1;
    return once > kWholeSteps ? once : once - (ticks - 1);
}

// Ticks until a timer written with `left` steps runs out: the first tick after which it is 0 or less. One of more
// than 2^53 steps does not run out in any game.
double ticksToRunOut(double left) { return left <= kWholeSteps ? std::ceil(left) : kNever; }

}  // namespace

// A timer written in this step, read before the timer phase has come to it, has counted no tick yet either.
double Instance::stepsLeft(int n) const {
    const auto i = static_cast<std::size_t>(n);
    return countdown(timers_[i], std::max(0.0, room_->ticksCountedFor(*this, n) - writtenAt_[i]));
}

std::array<double, Instance::kTimers> Instance::timers() const {
    std::array<double, kTimers> now{};
    for (int n = 0; n < kTimers; ++n) now[static_cast<std::size_t>(n)] = timer(n);
    return now;
}

// A timer written during a step (by its own handlers or anyone else) waits for the next step: it is due one tick
// after the tick of this step at the earliest.
void Instance::setTimer(int n, double steps) {
    const auto i = static_cast<std::size_t>(n);
    timers_.at(i) = steps;
    const unsigned bit = 1u << n;
    running_ = steps > 0 ? running_ | bit : running_ & ~bit;
    if (!room_) return;
    writtenAt_[i] = room_->ticks_[clockOf(n)];
    if (timedSlot_ >= 0) {
        room_->timed_[static_cast<std::size_t>(timedSlot_)].due = nextDue();
    } else if (running_ != 0) {
        room_->timedStale_ = true;
    }
}

double Instance::dueTick(int n) const {
    const auto i = static_cast<std::size_t>(n);
    return writtenAt_[i] + ticksToRunOut(timers_[i]);
}

std::array<double, 2> Instance::nextDue() const {
    std::array<double, 2> due{kNever, kNever};
    for (unsigned bits = running_; bits != 0; bits &= bits - 1) {
        const int n = std::countr_zero(bits);
        double& clock = due[clockOf(n)];
        clock = std::min(clock, dueTick(n));
    }
    return due;
}

void Instance::stopCounting() {
    for (unsigned bits = running_; bits != 0; bits &= bits - 1) {
        const int n = std::countr_zero(bits);
        timers_[static_cast<std::size_t>(n)] = timer(n);
    }
}

void Instance::moveTo(Point p) {
    x = p.x;
    y = p.y;
    if (room_) ++room_->moves_;
}

void Instance::setMask(SpriteId shape) {
    if (mask_ == shape) return;
    mask_ = shape;
    if (room_) ++room_->reshapes_;
}

double Room::longestReach(SpriteTable sprites) {
    double reach = 0;
    for (const SpriteMeta& m : sprites) reach = std::max(reach, m.mask.reach());
    return reach + 1;
}

// Only the timers of the clocks that tick in this step (`which`) and have run out are visited, lowest first; a
// handler may start or stop any of them meanwhile.
void Instance::runTimers(Game& game, unsigned which) {
    for (int from = 0; !removed_;) {
        const unsigned waiting = running_ & which & (~0u << from);
        if (waiting == 0) return;
        const int n = std::countr_zero(waiting);
        from = n + 1;
        if (dueTick(n) > room_->ticks_[clockOf(n)]) continue;
        timers_[static_cast<std::size_t>(n)] = -1;
        running_ &= ~(1u << n);
        room_->walkTimer_ = n;
        onTimer(game, n);
    }
}

void Room::adopt(std::unique_ptr<Instance> inst, double x, double y, const Handled& handled) {
    inst->x = x;
    inst->y = y;
    inst->id_ = nextId_++;
    inst->room_ = this;
    ++census_;
    for (const SimulationClass& c : simulation_)
        if (c.is(*inst)) {
            inst->simulationTimers_ = c.timers;
            inst->simulationUpdate_ = c.update;
            break;
        }
    for (std::size_t p = 0; p < kPhases; ++p)
        if (handled[p]) handlers_[p].push_back(inst.get());
    // Timers its constructor started count from now, on the clocks the table gives them.
    for (int n = 0; n < Instance::kTimers; ++n)
        inst->writtenAt_[static_cast<std::size_t>(n)] = ticks_[inst->clockOf(n)];
    if (inst->running_ != 0) timedStale_ = true;
    instances_.push_back(std::move(inst));
}

void Room::listTimed() {
    timed_.clear();
    for (const auto& inst : instances_) {
        const bool listed = !inst->removed_ && inst->running_ != 0;
        inst->timedSlot_ = listed ? static_cast<int>(timed_.size()) : -1;
        if (listed) timed_.push_back({inst.get(), inst->nextDue()});
    }
    timedStale_ = false;
}

// Any instance may have timers running, whether or not its class handles them. One that starts its first timer
// during this phase is not listed yet, and needs not be: a timer written in this step waits anyway.
void Room::runDueTimers(Game& game) {
    if (timedStale_) listTimed();
    timersRunning_ = true;
    const std::size_t existing = timed_.size();
    for (std::size_t i = 0; i < existing; ++i) {
        const Timed& entry = timed_[i];
        const bool due = (ticking_[kFrameClock] && entry.due[kFrameClock] <= ticks_[kFrameClock]) ||
                         (ticking_[kSimulationClock] && entry.due[kSimulationClock] <= ticks_[kSimulationClock]);
        if (!due || entry.instance->removed_) continue;
        Instance& inst = *entry.instance;
        const unsigned which = (ticking_[kFrameClock] ? kAllTimers & ~inst.simulationTimers_ : 0) |
                               (ticking_[kSimulationClock] ? inst.simulationTimers_ : 0);
        walkId_ = inst.id_;
        inst.runTimers(game, which);
        timed_[i].due = inst.nextDue();
    }
    timersRunning_ = false;
}

double Room::ticksCountedFor(const Instance& inst, int n) const {
    const std::size_t clock = inst.clockOf(n);
    const bool passed = inst.id_ < walkId_ || (inst.id_ == walkId_ && n < walkTimer_);
    return timersRunning_ && ticking_[clock] && !passed ? ticks_[clock] - 1 : ticks_[clock];
}

void Room::clear() {
    ++census_;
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
    // Positions may have been written since the last step.
    ++moves_;
    stepping_ = true;
    const StepPart part = ctx.part;
    const bool frame = part != StepPart::Simulation;     // input and drawing come once a frame
    const bool simulation = part != StepPart::Interface;  // so does one simulation step, unless paused
    if (frame) ctx.input.beginStep();
    ticking_[kFrameClock] = frame;
    ticking_[kSimulationClock] = simulation;
    for (std::size_t clock = 0; clock < ticks_.size(); ++clock)
        if (ticking_[clock]) ticks_[clock] += 1;
    runDueTimers(game);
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
        std::erase_if(timed_, [](const Timed& t) { return t.instance->removed_; });
        for (std::size_t k = 0; k < timed_.size(); ++k) timed_[k].instance->timedSlot_ = static_cast<int>(k);
        std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return i->removed_; });
        removalsPending_ = false;
    }
}

}  // namespace qv
