/*
 * Hands out slots that map handles to live objects and recycles them through a free list.
 * Unregistering advances the slot's generation, which makes older handles stop matching.
 */
#include "engine/core/ObjectRegistry.h"

#include "engine/core/PresenceEpoch.h"

namespace Engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    // Never destroyed: objects may be freed during static destruction, and Resolve reads it directly.
    static auto* slots = new std::vector<Slot>();
    return *slots;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
    static auto* free = new std::vector<std::uint32_t>();
    return *free;
}

ObjectHandle ObjectRegistry::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (free.empty()) {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
        // Growing the vector may move its storage, so the cached pointer and count are refreshed;
        // reusing a slot moves nothing.
        slotTable_ = slots.data();
        slotCount_ = slots.size();
    } else {
        index = free.back();
        free.pop_back();
    }
    slots[index].object = object;
    return ObjectHandle{index, slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) {
    auto& slots = Slots();
    // A second Unregister with the same handle stops here, so a slot cannot enter the free list
    // twice. After {5, 3} is released, slot 5 has generation 4.
    if (handle.index >= slots.size() || slots[handle.index].generation != handle.generation)
        return;
    Slot& slot = slots[handle.index];
    PresenceEpoch::Advance();
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0)
        slot.generation = 1; // generation 0 is reserved for the null handle
    FreeSlots().push_back(handle.index);
}

std::size_t ObjectRegistry::LiveCount() {
    return Slots().size() - FreeSlots().size();
}

} // namespace Engine
