#include "platform/class_index.h"

#include <algorithm>

#include "platform/room.h"

namespace qv {

// The room's instances are in creation order and ids grow with it, so the ones not yet looked at are a tail.
const ClassIndex::Members& ClassIndex::membersOf(const void* key, const Instances& instances, Belongs belongs) {
    Entry& entry = classes_[key];
    if (instances.empty() || instances.back()->id() < entry.nextId) return entry.members;
    const auto unseen = std::ranges::partition_point(
        instances, [&](const std::unique_ptr<Instance>& i) { return i->id() < entry.nextId; });
    for (auto it = unseen; it != instances.end(); ++it)
        if (!(*it)->removed() && belongs(**it)) entry.members.push_back(it->get());
    entry.nextId = instances.back()->id() + 1;
    return entry.members;
}

void ClassIndex::dropRemoved() {
    for (auto& [key, entry] : classes_) std::erase_if(entry.members, [](const Instance* i) { return i->removed(); });
}

}  // namespace qv
