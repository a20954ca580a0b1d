// Which of the room's instances belong to each class that is asked for, so a query for one class never visits
// the others.
#pragma once

#include <memory>
#include <vector>

#include "platform/sprites.h"

namespace qv {

class Instance;

class ClassIndex {
public:
    using Instances = std::vector<std::unique_ptr<Instance>>;
    using Members = std::vector<Instance*>;
    // An instance with the position it had when its list was taken.
    struct Spot {
        double x;
        double y;
        Instance* instance;
    };
    // Spots sorted by x; `reach` is how far the members' collision boxes reach from their positions at most, and
    // one unit more against rounding.
    struct Spots {
        std::vector<Spot> byX;
        double reach = 0;
    };
    enum class Motion { Fixed, Moving };

    // The instances of class T (subclasses included) among the room's instances, in creation order; `nextId` is
    // the id the room will give its next instance. A class's list is made at its first query and afterwards only
    // looks at instances created since its last query, so every instance is tested at most once for each class.
    // Removed instances stay listed until dropRemoved. The list lives as long as the index, and may grow while a
    // caller walks it.
    template <class T>
    const Members& of(const Instances& instances, int nextId) {
        return current<T>(instances, nextId).members;
    }
    // The list's instances as spots: an instance whose position is not a number is left out, as no box contains
    // it. The spots are taken again whenever the list has changed, and for a class whose instances move also
    // whenever `moves` (the room's count of moves) is not the count they were taken at; the reach is worked out
    // again whenever `reshapes` (the room's count of shape changes) is not the count it was worked out at.
    template <class T>
    const Spots& spotsOf(const Instances& instances, int nextId, Motion motion, long moves, long reshapes,
                         SpriteTable sprites) {
        Entry& entry = current<T>(instances, nextId);
        if (!entry.spotsCurrent) takeSpots(entry);
        else if (motion == Motion::Moving && entry.spotsMoves != moves) refreshSpots(entry);
        entry.spotsMoves = moves;
        if (!entry.reachCurrent || entry.reachReshapes != reshapes) findReach(entry, sprites);
        entry.reachReshapes = reshapes;
        return entry.spots;
    }

    // Forgets the removed instances, before the room destroys them.
    void dropRemoved();
    void clear() { entries_.clear(); }

private:
    struct Entry {
        Members members;
        int nextId = 0;  // instances with this id or later have not been looked at yet
        Spots spots;
        bool spotsCurrent = false;  // the spots are all the members'
        long spotsMoves = 0;
        bool reachCurrent = false;  // the reach is the members' of now
        long reachReshapes = 0;
    };
    using Belongs = bool (*)(const Instance&);

    // Each class asked for gets a small number of its own at its first query, the same in every index.
    static int newSlot();
    template <class T>
    static int slot() {
        static const int mine = newSlot();
        return mine;
    }
    Entry& entryOf(int slot) {
        const auto k = static_cast<std::size_t>(slot);
        if (k >= entries_.size()) entries_.resize(k + 1);
        if (!entries_[k]) entries_[k] = std::make_unique<Entry>();
        return *entries_[k];
    }
    // Class T's entry, with the instances made since its last query looked at.
    template <class T>
    Entry& current(const Instances& instances, int nextId) {
        Entry& entry = entryOf(slot<T>());
        if (entry.nextId != nextId)
            catchUp(entry, instances, nextId, [](const Instance& i) { return dynamic_cast<const T*>(&i) != nullptr; });
        return entry;
    }
    static void catchUp(Entry& entry, const Instances& instances, int nextId, Belongs belongs);
    static void takeSpots(Entry& entry);
    static void refreshSpots(Entry& entry);
    static void findReach(Entry& entry, SpriteTable sprites);

    // Entries by slot, each on its own, so a list handed out stays where it is when later classes join.
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace qv
