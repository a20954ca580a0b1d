// Which of the room's instances belong to each class that is asked for, so a query for one class never visits
// the others.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace qv {

class Instance;

class ClassIndex {
public:
    using Instances = std::vector<std::unique_ptr<Instance>>;
    using Members = std::vector<Instance*>;

    // The instances of class T (subclasses included) among the room's instances, in creation order. A class's
    // list is made at its first query and afterwards only looks at instances created since its last query, so
    // every instance is tested at most once for each class. Removed instances stay listed until dropRemoved.
    // The list lives as long as the index, and may grow while a caller walks it.
    template <class T>
    const Members& of(const Instances& instances) {
        return membersOf(&ClassKey<T>::tag, instances,
                         [](const Instance& i) { return dynamic_cast<const T*>(&i) != nullptr; });
    }

    // Forgets the removed instances, before the room destroys them.
    void dropRemoved();
    void clear() { classes_.clear(); }

private:
    // One object per class, whose address names the class.
    template <class T>
    struct ClassKey {
        static constexpr char tag = 0;
    };
    struct Entry {
        Members members;
        int nextId = 0;  // instances with this id or later have not been looked at yet
    };
    using Belongs = bool (*)(const Instance&);

    const Members& membersOf(const void* key, const Instances& instances, Belongs belongs);

    // Node-based, so a list handed out stays where it is when later classes join.
    std::unordered_map<const void*, Entry> classes_;
};

}  // namespace qv
