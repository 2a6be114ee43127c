#pragma once

#include "engine/core/Math/Bounds.h"
#include "engine/core/Math/Matrix4x4.h"
#include "engine/core/Math/Vector3.h"

#include <cmath>
#include <cstddef>

namespace Engine {

// A collider's shape in world space, as the physics world caches it between syncs. Spheres are capsules
// whose segment has length zero, so the narrow tests know two kinds only.
struct ColliderShape {
    enum class Kind { Capsule, Box };

    Kind kind = Kind::Capsule;
    // Capsule: the segment between the centres of the two end spheres, and their radius.
    Vector3 p0;
    Vector3 p1;
    float radius = 0.0f;
    // Box: centre, unit axes and half sizes along them.
    Vector3 center;
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 halfExtents;
    // World axis-aligned box around the shape.
    Bounds aabb;

    static ColliderShape Sphere(const Vector3& center, float radius) {
        return Capsule(center, center, radius);
    }
    static ColliderShape Capsule(const Vector3& p0, const Vector3& p1, float radius);
    static ColliderShape Box(const Vector3& center, const Vector3 (&axes)[3], const Vector3& halfExtents);
    // The world box around a capsule.
    static Bounds CapsuleBounds(const Vector3& p0, const Vector3& p1, float radius) {
        const Vector3 reach(radius, radius, radius);
        Bounds box;
        box.SetMinMax(Vector3::Min(p0, p1) - reach, Vector3::Max(p0, p1) + reach);
        return box;
    }

    // Column `index` (0..2) of an object-to-world matrix: that local axis, scaled, in world space.
    static Vector3 Column(const Matrix4x4& matrix, int index) {
        const std::size_t at = static_cast<std::size_t>(index) * 4;
        return {matrix.values[at], matrix.values[at + 1], matrix.values[at + 2]};
    }
    // False when a coordinate or size is NaN or infinite.
    bool IsFinite() const;
};

// Built for every collider that moved, every step: defined here so that callers inline them.

inline ColliderShape ColliderShape::Capsule(const Vector3& p0, const Vector3& p1, float radius) {
    ColliderShape shape;
    shape.kind = Kind::Capsule;
    shape.p0 = p0;
    shape.p1 = p1;
    shape.radius = radius;
    shape.center = (p0 + p1) * 0.5f;
    shape.aabb = CapsuleBounds(p0, p1, radius);
    return shape;
}

inline ColliderShape ColliderShape::Box(const Vector3& center, const Vector3 (&axes)[3],
                                        const Vector3& halfExtents) {
    ColliderShape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    for (int i = 0; i < 3; ++i)
        shape.axes[i] = axes[i];
    shape.halfExtents = halfExtents;
    const float h[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    Vector3 extents;
    for (int i = 0; i < 3; ++i) {
        extents.x += std::fabs(axes[i].x) * h[i];
        extents.y += std::fabs(axes[i].y) * h[i];
        extents.z += std::fabs(axes[i].z) * h[i];
    }
    shape.aabb.center = center;
    shape.aabb.extents = extents;
    return shape;
}

} // namespace Engine
