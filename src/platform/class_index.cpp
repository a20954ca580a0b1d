#include "platform/class_index.h"

#include <algorithm>
#include <atomic>

#include "platform/room.h"

namespace qv {

int ClassIndex::newSlot() {
    static std::atomic<int> taken{0};
    return taken++;
}

// The room's instances are in creation order and ids grow with it, so the ones not yet looked at are a tail.
void ClassIndex::catchUp(Entry& entry, const Instances& instances, int nextId, Belongs belongs) {
    const auto unseen = std::ranges::partition_point(
        instances, [&](const std::unique_ptr<Instance>& i) { return i->id() < entry.nextId; });
    for (auto it = unseen; it != instances.end(); ++it) {
        if ((*it)->removed() || !belongs(**it)) continue;
        entry.members.push_back(it->get());
        entry.byXCurrent = false;
    }
    entry.nextId = nextId;
}

void ClassIndex::sortByX(Entry& entry) {
    entry.byX = entry.members;
    std::ranges::stable_sort(entry.byX, xOrder, [](const Instance* i) { return i->x; });
    entry.byXCurrent = true;
}

void ClassIndex::dropRemoved() {
    for (const auto& entry : entries_) {
        if (!entry) continue;
        if (std::erase_if(entry->members, [](const Instance* i) { return i->removed(); }) > 0)
            entry->byXCurrent = false;
    }
}

}  // namespace qv
