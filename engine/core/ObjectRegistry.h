#pragma once

#include "engine/core/ObjectHandle.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Object;

// Process-wide table of live engine objects, addressed by generation-checked handles. Every Object
// registers itself on construction and unregisters in its destructor. Main thread only.
class ObjectRegistry {
public:
    static ObjectHandle Register(Object* object);
    static void Unregister(ObjectHandle handle);
    // Inline: the frame loop and the physics step check thousands of handles a frame.
    static Object* Resolve(ObjectHandle handle) {
        if (handle.IsNull() || handle.index >= slotCount_)
            return nullptr;
        const Slot& slot = slotTable_[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
    // Slots().data() and size(), kept in step with the table so that Resolve reads two plain values.
    static inline const Slot* slotTable_ = nullptr;
    static inline std::size_t slotCount_ = 0;
};

} // namespace Engine
