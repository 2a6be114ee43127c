/*
 * Tests a world shape for NaN or infinite values through the two corners of its bounding box.
 */
#include "engine/physics/ColliderShape.h"

#include <cmath>

namespace Engine {

bool ColliderShape::IsFinite() const {
    const Vector3 lo = aabb.Min();
    const Vector3 hi = aabb.Max();
    return std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(lo.z) && std::isfinite(hi.x) &&
           std::isfinite(hi.y) && std::isfinite(hi.z);
}

} // namespace Engine
