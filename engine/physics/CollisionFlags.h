#pragma once

namespace Engine {

// Which sides of a CharacterController touched something during its last Move; a bit set.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
// True when `flags` holds every bit of `bits` (and `bits` is not None).
constexpr bool HasFlags(CollisionFlags flags, CollisionFlags bits) {
    return bits != CollisionFlags::None && (flags & bits) == bits;
}

} // namespace Engine
