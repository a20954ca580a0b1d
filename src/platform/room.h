// Instances with handlers and twelve timers, and the Room that owns them and runs one ordered step.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/class_index.h"
#include "platform/draw.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/sprites.h"
#include "platform/tiles.h"
#include "platform/view.h"

namespace qv {

class Game;  // the game's shared context; the runtime only passes it through
class Room;
class FieldVisitor;

class Instance {
public:
    static constexpr int kTimers = 12;

    virtual ~Instance() = default;
    virtual const char* className() const = 0;

    // Handlers, called by the room in the order of one step.
    virtual void onCreate(Game&) {}
    virtual void onTimer(Game&, int /*timer*/) {}
    virtual void onKeyPress(Game&, int /*code*/) {}
    virtual void onKeyRelease(Game&, int /*code*/) {}
    virtual void onPointer(Game&) {}  // buttons and wheel of this step, read from the game's input
    virtual void onStep(Game&) {}
    virtual void onPathStep(Game&) {}  // instances that follow a path move here
    virtual void drawWorld(Game&, DrawList&) {}  // only draws: a step whose frame nobody looks at skips it
    virtual void drawScreen(Game&, DrawList&) {}
    // The instance's field list (platform/fields.h): what the dump shows and what a save writes and reads back.
    virtual void fields(FieldVisitor&) {}
    // The name its save section carries, or none for a class that is not saved.
    virtual const char* saveName() const { return nullptr; }

    int id() const { return id_; }
    bool removed() const { return removed_; }

    // N >= 1 fires once, N steps later; 0 or -1 cancels. A running timer reads as the steps it has left.
    double timer(int n) const {
        const double written = timers_.at(static_cast<std::size_t>(n));
        return (running_ >> n & 1u) && !removed_ && room_ ? stepsLeft(n) : written;
    }
    void setTimer(int n, double steps);
    std::array<double, kTimers> timers() const;

    Point position() const { return {x, y}; }
    // Where a step moves an instance of a class the room finds by movingOverlapping: the room sorts such
    // positions once a step, and notices only the moves made here.
    void moveTo(Point p);
    // The image whose box is this instance's collision shape, and the one place that writes it, so the room's
    // searches learn of every change of shape.
    SpriteId mask() const { return mask_; }
    void setMask(SpriteId shape);
    // The collision box around the position (empty without a mask), and that box at the position moved by (dx, dy).
    Box shape(SpriteTable sprites) const {
        if (mask_ < 0 || static_cast<std::size_t>(mask_) >= sprites.size()) return {};
        return sprites[static_cast<std::size_t>(mask_)].mask;
    }
    Box collisionBox(SpriteTable sprites, double dx = 0, double dy = 0) const {
        return shape(sprites).moved(x + dx, y + dy);
    }

    double x = 0;
    double y = 0;
    double depth = 0;
    SpriteId sprite = kNoSprite;  // the image set it shows
    double frame = 0;             // the frame of that set it shows
    double frameSpeed = 0;        // frames per step, for the classes that animate

private:
    friend class Room;
    // Timer n counts the ticks of the frames' clock or of the simulation's (see StepPart).
    std::size_t clockOf(int n) const { return (simulationTimers_ >> n) & 1u; }
    // What running timer n reads as, in a room.
    double stepsLeft(int n) const;
    // The tick of its clock at which running timer n runs out.
    double dueTick(int n) const;
    // The earliest such tick of each clock over the running timers, +inf for a clock with none.
    std::array<double, 2> nextDue() const;
    void runTimers(Game& game, unsigned which);
    // Fixes the running timers at the steps they have left, as a removed instance counts no further.
    void stopCounting();

    int id_ = 0;
    bool removed_ = false;
    Room* room_ = nullptr;
    SpriteId mask_ = kNoSprite;
    // A timer does not count down step by step: a running one keeps the steps it was written with and the tick of
    // its clock at that moment, and reads as the difference; one not running reads as written.
    std::array<double, kTimers> timers_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<double, kTimers> writtenAt_{};
    unsigned running_ = 0;  // bit n set while timer n counts down
    int timedSlot_ = -1;    // its place in the room's list of instances with timers running, or -1
    // What the room's simulation table says of the instance's class (see Room::setSimulation).
    unsigned simulationTimers_ = 0;
    bool simulationUpdate_ = false;
};

// A frame runs the interface once and the simulation 0, 1, 2 or 4 times: a step runs either the whole room (the
// interface and one simulation step, every handler in creation order), only the interface (a paused frame) or
// only the simulation (the extra steps of a faster speed).
enum class StepPart { Whole, Interface, Simulation };

// One class of the simulation: which of its timers count simulation steps and whether its per-step update is
// a simulation step. Key, pointer and draw handlers belong to the frame and path movement to the simulation,
// whatever the class; every class the table does not name is the interface.
struct SimulationClass {
    bool (*is)(const Instance&);
    unsigned timers;
    bool update;
};
inline constexpr unsigned kAllTimers = (1u << Instance::kTimers) - 1;
template <class T>
constexpr SimulationClass simulationClass(unsigned timers, bool update) {
    return {[](const Instance& i) { return dynamic_cast<const T*>(&i) != nullptr; }, timers, update};
}

// What one step reads and writes besides the instances.
struct StepContext {
    Input& input;
    DrawList& draws;
    const TileLayers& tiles;
    const View& view;
    // False when nobody will look at this step's frame: the world draw handlers, which only draw, are skipped;
    // the screen draw handlers still run (the panels' hit areas and clicks live in some), but the draw list is
    // neither cleared nor filled.
    bool drawFrame = true;
    StepPart part = StepPart::Whole;
};

class Room {
public:
    explicit Room(SpriteTable sprites) : sprites_(sprites), reach_(longestReach(sprites)) {}

    // Creates an instance; its creation handler runs at once.
    template <class T, class... Args>
    T& create(Game& game, double x, double y, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& inst = *owned;
        adopt(std::move(owned), x, y, handlersOf<T>());
        inst.onCreate(game);
        return inst;
    }
    // Marks an instance for removal; it takes part in no further phase and is dropped at the end of the step.
    void remove(Instance& inst) {
        if (!inst.removed_) inst.stopCounting();
        inst.removed_ = true;
        removalsPending_ = true;
        ++census_;
    }
    template <class T>
    void removeAll() {
        each<T>([&](T& t) { remove(t); });
    }
    void clear();
    // Which classes are the simulation; instances made afterwards follow it. It outlives clear().
    void setSimulation(std::span<const SimulationClass> table) { simulation_.assign(table.begin(), table.end()); }

    // Changes whenever an instance is made or removed, or the room is cleared. While it stays the same, a search
    // for fixed instances of a class that never changes its shapes answers as before for the same box.
    long census() const { return census_; }

    void step(Game& game, StepContext ctx);
    long stepNumber() const { return step_; }
    SpriteTable sprites() const { return sprites_; }

    // The queries below look at instances of class T (subclasses included) only, in creation order; removed
    // instances are never found.
    // Walks the instances that exist when the walk starts; ones created meanwhile are not visited.
    template <class T, class F>
    void each(F&& f) {
        const ClassIndex::Members& members = index_.of<T>(instances_, nextId_);
        // By index: creations inside the walk may append to the list.
        const std::size_t existing = members.size();
        for (std::size_t k = 0; k < existing; ++k)
            if (!members[k]->removed_) f(static_cast<T&>(*members[k]));
    }
    template <class F>
    void eachInstance(F&& f) const {
        for (const auto& inst : instances_)
            if (!inst->removed_) f(*inst);
    }
    // The first instance of class T, in creation order, for which the predicate holds.
    template <class T, class Pred>
    T* find(Pred&& pred) {
        for (Instance* inst : index_.of<T>(instances_, nextId_)) {
            T& t = static_cast<T&>(*inst);
            if (!inst->removed_ && pred(t)) return &t;
        }
        return nullptr;
    }
    template <class T>
    int count() {
        int n = 0;
        each<T>([&](T&) { ++n; });
        return n;
    }
    template <class T>
    T* first() {
        return find<T>([](const T&) { return true; });
    }
    template <class T>
    T* nearest(Point p) {
        T* best = nullptr;
        double bestDistance = 0;
        // Squared distances order the instances as the distances do, without a square root for each: every
        // station asks this of every bus in every step.
        each<T>([&](T& t) {
            const double dx = t.x - p.x;
            const double dy = t.y - p.y;
            const double d = dx * dx + dy * dy;
            if (!best || d < bestDistance) {
                best = &t;
                bestDistance = d;
            }
        });
        return best;
    }
    // The instance whose collision box contains the point.
    template <class T>
    T* at(Point p) {
        return find<T>([&](const T& t) { return t.collisionBox(sprites_).contains(p); });
    }
    // Another instance of class T whose box overlaps self's box moved by (dx, dy).
    template <class T>
    T* overlapping(const Instance& self, double dx = 0, double dy = 0) {
        return overlappingBox<T>(self.collisionBox(sprites_, dx, dy), &self);
    }
    template <class T>
    T* overlappingBox(const Box& box, const Instance* except = nullptr) {
        const Box near = withinReach(box);
        // The position comes first: it turns away nearly every instance, most of them on x alone.
        for (Instance* inst : index_.of<T>(instances_, nextId_)) {
            if (near.contains(inst->position()) && !inst->removed_ && inst != except &&
                box.overlaps(inst->collisionBox(sprites_)))
                return static_cast<T*>(inst);
        }
        return nullptr;
    }
    // The same for a class whose instances move (buses, which every bus looks ahead for in every step): inside a
    // step it looks only at the instances near the box, their positions sorted once for all the queries until
    // something moves. It holds as long as a position written during a step is written by moveTo.
    template <class T>
    T* movingOverlapping(const Instance& self, double dx = 0, double dy = 0) {
        return movingOverlappingBox<T>(self.collisionBox(sprites_, dx, dy), &self);
    }
    template <class T>
    T* movingOverlappingBox(const Box& box, const Instance* except = nullptr) {
        // Sorted by place, not by creation: the first in creation order is the one with the lowest id.
        Instance* first = nullptr;
        eachNear<T>(ClassIndex::Motion::Moving, box, [&](Instance& inst) {
            if (&inst != except && (!first || inst.id_ < first->id_) && box.overlaps(inst.collisionBox(sprites_)))
                first = &inst;
            return false;
        });
        return static_cast<T*>(first);
    }
    // The first instance of class T, in creation order, that stands exactly at the point (as a bus at the end of
    // its path stands on a station's stop), on the same terms.
    template <class T>
    T* movingExactlyAt(Point p) {
        Instance* first = nullptr;
        eachNear<T>(ClassIndex::Motion::Moving, Box{p.x, p.y, p.x, p.y}, [&](Instance& inst) {
            if (inst.x == p.x && inst.y == p.y && (!first || inst.id_ < first->id_)) first = &inst;
            return false;
        });
        return static_cast<T*>(first);
    }
    // Whether any instance of class T overlaps the box, for a class whose instances never move once made (they
    // may change their shape): such a class is kept sorted by position, and the search looks only at the
    // instances near the box. It holds as long as nothing writes their position after their creation. The predicate,
    // if given, picks which of them count.
    template <class T, class Pred>
    bool anyFixedOverlapping(const Box& box, Pred&& counts) {
        bool any = false;
        eachNear<T>(ClassIndex::Motion::Fixed, box, [&](Instance& inst) {
            return any = box.overlaps(inst.collisionBox(sprites_)) && counts(static_cast<const T&>(inst));
        });
        return any;
    }
    template <class T>
    bool anyFixedOverlapping(const Box& box) {
        return anyFixedOverlapping<T>(box, [](const T&) { return true; });
    }

private:
    friend class Instance;
    // Calls f with each instance of class T (not removed) whose collision box may meet the box, until f says it
    // has seen enough: those whose positions lie within the class's reach of the box.
    template <class T, class F>
    void eachNear(ClassIndex::Motion motion, const Box& box, F&& f) {
        if (!stepping_) ++moves_;  // between steps anyone may write a position
        const ClassIndex::Spots& spots = index_.spotsOf<T>(instances_, nextId_, motion, moves_, reshapes_, sprites_);
        const std::vector<ClassIndex::Spot>& byX = spots.byX;
        const double r = spots.reach;
        const Box near{box.left - r, box.top - r, box.right + r, box.bottom + r};
        auto it = std::ranges::lower_bound(byX, near.left, std::less{}, &ClassIndex::Spot::x);
        for (; it != byX.end() && it->x < near.right; ++it)
            if (near.contains({it->x, it->y}) && !it->instance->removed_ && f(*it->instance)) return;
    }
    // How far any collision box reaches from its instance's position, and one unit more against rounding.
    static double longestReach(SpriteTable sprites);
    // Where the position of an instance must lie for its collision box to meet the box.
    Box withinReach(const Box& box) const {
        return {box.left - reach_, box.top - reach_, box.right + reach_, box.bottom + reach_};
    }
    // The phases of a step after the timers. Each walks only the instances of classes that have its handler, so
    // the many instances that only draw themselves cost nothing in the other phases.
    enum Phase { KeyPress, KeyRelease, Pointer, Step, PathStep, DrawWorld, DrawScreen, kPhases };
    using Handled = std::array<bool, kPhases>;
    // Which handlers class T has of its own (or from a base other than Instance): a handler's address taken
    // through T has the type of the class that declares it.
    template <class T>
    static constexpr Handled handlersOf() {
        using Event = void (Instance::*)(Game&, int);
        using Plain = void (Instance::*)(Game&);
        using Draw = void (Instance::*)(Game&, DrawList&);
        return {!std::is_same_v<decltype(&T::onKeyPress), Event>, !std::is_same_v<decltype(&T::onKeyRelease), Event>,
                !std::is_same_v<decltype(&T::onPointer), Plain>,  !std::is_same_v<decltype(&T::onStep), Plain>,
                !std::is_same_v<decltype(&T::onPathStep), Plain>, !std::is_same_v<decltype(&T::drawWorld), Draw>,
                !std::is_same_v<decltype(&T::drawScreen), Draw>};
    }
    void adopt(std::unique_ptr<Instance> inst, double x, double y, const Handled& handled);
    void listTimed();
    void runDueTimers(Game& game);
    // The ticks of timer n's clock that count for it now: this step's tick only once the timer phase has passed it.
    double ticksCountedFor(const Instance& inst, int n) const;
    void dropRemoved();
    template <class F>
    void phase(Phase p, F&& f) {
        // Instances created in a phase join from the next phase on, so none handles the event that made it.
        const std::vector<Instance*>& handlers = handlers_[p];
        const std::size_t existing = handlers.size();
        for (std::size_t i = 0; i < existing; ++i) {
            if (!handlers[i]->removed_) f(*handlers[i]);
        }
    }
    // The per-step updates of one part of the room: all of them, or those of the interface or the simulation.
    template <class F>
    void updates(StepPart part, F&& f) {
        phase(Step, [&](Instance& i) {
            if (part == StepPart::Whole || i.simulationUpdate_ == (part == StepPart::Simulation)) f(i);
        });
    }

    SpriteTable sprites_;
    double reach_;
    std::vector<SimulationClass> simulation_;
    std::vector<std::unique_ptr<Instance>> instances_;
    ClassIndex index_;
    std::array<std::vector<Instance*>, kPhases> handlers_;  // for each phase, its instances in creation order
    // The instances whose timers ran when it was made, in creation order, each with the ticks at which its
    // first timers run out; made again at a step's timer phase once an instance not on it starts a timer. Most
    // instances never time anything, and most steps see few timers run out, so the phase looks only at these
    // ticks and visits the instances that have a timer due.
    struct Timed {
        Instance* instance;
        std::array<double, 2> due;
    };
    std::vector<Timed> timed_;
    bool timedStale_ = false;
    // Ticks of the frames' clock and of the simulation's (Instance::clockOf): a whole step ticks both, a paused
    // frame only the first, an extra step of a faster speed only the second. Whole numbers in doubles, exact for
    // 2^53 steps.
    static constexpr std::size_t kFrameClock = 0;
    static constexpr std::size_t kSimulationClock = 1;
    std::array<double, 2> ticks_{};
    std::array<bool, 2> ticking_{};  // which of them this step ticks
    // While the timer phase runs: the instance and timer it has come to, in creation order, lowest timer first.
    bool timersRunning_ = false;
    int walkId_ = 0;
    int walkTimer_ = 0;
    bool removalsPending_ = false;
    long step_ = 0;
    bool stepping_ = false;
    long moves_ = 0;     // counts the moves that make sorted positions stale
    long reshapes_ = 0;  // counts the shape changes that make a class's reach stale
    int nextId_ = 100000;
    long census_ = 0;
};

}  // namespace qv
