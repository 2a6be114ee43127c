/*
 * Answers point, box and ray queries by working on each axis separately, from the min and max
 * corners derived from center and extents. A box is hit only when all three axes agree, so one
 * separating axis is enough to reject.
 */
#include "engine/core/Math/Bounds.h"

#include "engine/core/Math/Mathf.h"

#include <cmath>

namespace Engine {

// A NaN coordinate fails its comparisons and gives false.
bool Bounds::Contains(const Vector3& point) const {
    Vector3 min = Min();
    Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 min = Min(), max = Max();
    Vector3 otherMin = other.Min(), otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

// Clamping leaves a coordinate already in range unchanged, which is why SqrDistance gives 0 for a
// point inside.
Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    Vector3 min = Min(), max = Max();
    return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y),
            Mathf::Clamp(point.z, min.z, max.z)};
}

bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
    // Slab test: intersect the parameter ranges in which the ray lies between each pair of faces.
    Vector3 min = Min(), max = Max();
    float tNear = -Mathf::Infinity;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.Origin()[axis];
        float direction = ray.Direction()[axis];
        // Dividing by a direction this close to zero would give huge, infinite or NaN parameters.
        // Such a ray stays at its origin's position on this axis, so the axis can only reject.
        if (std::abs(direction) < 1e-8f) {
            if (origin < min[axis] || origin > max[axis]) {
                return false;
            }
            continue;
        }
        float t1 = (min[axis] - origin) / direction;
        float t2 = (max[axis] - origin) / direction;
        // A negative direction meets the max face first: from 4 with direction -1, faces 1 and 3
        // give t1 = 3 and t2 = 1.
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        tNear = Mathf::Max(tNear, t1);
        tFar = Mathf::Min(tFar, t2);
        if (tNear > tFar) {
            return false;
        }
    }
    // The ray leaves the box before its origin, so the whole box lies behind.
    if (tFar < 0.0f) {
        return false;
    }
    // Written only on a hit; after a false return the caller's variable keeps its value.
    if (distance != nullptr) {
        *distance = tNear;
    }
    return true;
}

std::string Bounds::ToString() const {
    return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
}

} // namespace Engine
