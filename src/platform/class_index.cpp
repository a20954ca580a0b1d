#include "platform/class_index.h"

#include <algorithm>
#include <atomic>
#include <cmath>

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
        entry.spotsCurrent = false;
    }
    entry.nextId = nextId;
}

void ClassIndex::sortByX(Entry& entry) {
    entry.byX = entry.members;
    std::ranges::stable_sort(entry.byX, xOrder, [](const Instance* i) { return i->x; });
    entry.byXCurrent = true;
}

void ClassIndex::takeSpots(Entry& entry) {
    entry.spots.clear();
    for (Instance* i : entry.members)
        if (!std::isnan(i->x) && !std::isnan(i->y)) entry.spots.push_back({i->x, i->y, i});
    std::ranges::sort(entry.spots, std::less{}, &Spot::x);
    // While one is left out, the spots are taken afresh each time, so it is back once it has a position.
    entry.spotsCurrent = entry.spots.size() == entry.members.size();
}

// Between two takings the instances move a little, so their order barely changes: an insertion sort puts them
// back in order in about one pass.
void ClassIndex::refreshSpots(Entry& entry) {
    Spots& spots = entry.spots;
    for (Spot& s : spots) {
        s.x = s.instance->x;
        s.y = s.instance->y;
        if (std::isnan(s.x) || std::isnan(s.y)) return takeSpots(entry);
    }
    for (std::size_t k = 1; k < spots.size(); ++k) {
        const Spot moving = spots[k];
        std::size_t to = k;
        for (; to > 0 && moving.x < spots[to - 1].x; --to) spots[to] = spots[to - 1];
        spots[to] = moving;
    }
}

void ClassIndex::dropRemoved() {
    for (const auto& entry : entries_) {
        if (!entry) continue;
        if (std::erase_if(entry->members, [](const Instance* i) { return i->removed(); }) > 0) {
            entry->byXCurrent = false;
            entry->spotsCurrent = false;
        }
    }
}

}  // namespace qv
