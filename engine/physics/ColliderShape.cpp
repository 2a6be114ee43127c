#include "engine/physics/ColliderShape.h"

#include <cmath>

namespace Engine {

ColliderShape ColliderShape::Sphere(const Vector3& center, float radius) {
    return Capsule(center, center, radius);
}

ColliderShape ColliderShape::Capsule(const Vector3& p0, const Vector3& p1, float radius) {
    ColliderShape shape;
    shape.kind = Kind::Capsule;
    shape.p0 = p0;
    shape.p1 = p1;
    shape.radius = radius;
    shape.center = (p0 + p1) * 0.5f;
    const Vector3 reach(radius, radius, radius);
    shape.aabb.SetMinMax(Vector3::Min(p0, p1) - reach, Vector3::Max(p0, p1) + reach);
    return shape;
}

ColliderShape ColliderShape::Box(const Vector3& center, const Vector3 (&axes)[3],
                                 const Vector3& halfExtents) {
    ColliderShape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    for (int i = 0; i < 3; ++i)
        shape.axes[i] = axes[i];
    shape.halfExtents = halfExtents;
    Vector3 extents;
    for (int i = 0; i < 3; ++i) {
        extents.x += std::fabs(axes[i].x) * halfExtents[i];
        extents.y += std::fabs(axes[i].y) * halfExtents[i];
        extents.z += std::fabs(axes[i].z) * halfExtents[i];
    }
    shape.aabb.center = center;
    shape.aabb.extents = extents;
    return shape;
}

bool ColliderShape::IsFinite() const {
    const Vector3 lo = aabb.Min();
    const Vector3 hi = aabb.Max();
    return std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(lo.z) && std::isfinite(hi.x) &&
           std::isfinite(hi.y) && std::isfinite(hi.z);
}

} // namespace Engine
