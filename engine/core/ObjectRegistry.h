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
    static Object* Resolve(ObjectHandle handle);
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
};

} // namespace Engine
