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
        entry.spotsCurrent = false;
    }
    entry.nextId = nextId;
}

void ClassIndex::takeSpots(Entry& entry) {
    std::vector<Spot>& spots = entry.spots.byX;
    spots.clear();
    for (Instance* i : entry.members)
        if (!std::isnan(i->x) && !std::isnan(i->y)) spots.push_back({i->x, i->y, i});
    std::ranges::sort(spots, std::less{}, &Spot::x);
    // While one is left out, the spots are taken afresh each time, so it is back once it has a position.
    entry.spotsCurrent = spots.size() == entry.members.size();
    entry.reachCurrent = false;
}

// Between two takings the instances move a little, so their order barely changes: an insertion sort puts them
// back in order in about one pass.
void ClassIndex::refreshSpots(Entry& entry) {
    std::vector<Spot>& spots = entry.spots.byX;
    for (Spot& s : spots) {
        s.x = s.instance->x;
        s.y = s.instance->y;
        if (std::isnan(s.x) || std::isnan(s.y)) return takeSpots(entry);
    }
    for (std::size_t k = 1; k < spots.size(); ++k) {
        if (!(spots[k].x < spots[k - 1].x)) continue;
        const Spot moving = spots[k];
        std::size_t to = k;
        for (; to > 0 && moving.x < spots[to - 1].x; --to) spots[to] = spots[to - 1];
        spots[to] = moving;
    }
}

// Members mostly share a few shapes, so a shape is measured only when it differs from the one before.
void ClassIndex::findReach(Entry& entry, SpriteTable sprites) {
    double reach = 0;
    SpriteId last = kNoSprite;
    for (const Instance* i : entry.members) {
        if (i->mask() == last) continue;
        last = i->mask();
        reach = std::max(reach, i->shape(sprites).reach());
    }
    entry.spots.reach = reach + 1;
    entry.reachCurrent = true;
}

void ClassIndex::dropRemoved() {
    for (const auto& entry : entries_) {
        if (!entry) continue;
        if (std::erase_if(entry->members, [](const Instance* i) { return i->removed(); }) > 0) {
            entry->spotsCurrent = false;
        }
    }
}

}  // namespace qv
