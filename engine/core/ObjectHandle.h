#pragma once

#include <cstdint>

namespace Engine {

// A slot index plus the generation that slot had when the object was registered. A handle outlives its
// object safely: once the object is gone the slot's generation moves on and the handle resolves to null.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    bool operator==(const ObjectHandle&) const = default;
};

} // namespace Engine
