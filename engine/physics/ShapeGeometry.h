#pragma once

// Engine::ShapeGeometry: exact tests between world shapes (capsules, spheres as capsules, oriented
// boxes), rays and points. Pure functions; the physics world and the colliders use them.

#include "engine/core/Math/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace Engine {

class ShapeGeometry {
public:
    // True when the shapes touch or overlap.
    static bool Overlap(const ColliderShape& a, const ColliderShape& b);
    // The point of the shape nearest to `point` (point itself when inside).
    static Vector3 ClosestPoint(const ColliderShape& shape, const Vector3& point);
    // Where a ray from `origin` along the unit `direction` enters the shape within maxDistance. A ray
    // starting inside does not hit. On a hit *distance and *normal are set.
    static bool Raycast(const ColliderShape& shape, const Vector3& origin, const Vector3& direction,
                        float maxDistance, float* distance, Vector3* normal);
    // How far and along which unit normal a capsule (p0, p1, radius) must move to leave `solid`; false
    // when they do not overlap.
    static bool Penetration(const Vector3& p0, const Vector3& p1, float radius, const ColliderShape& solid,
                            Vector3* normal, float* depth);

    // Squared distance between segments p1-q1 and p2-q2, with the closest points c1 and c2.
    static float SegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                                Vector3* c1, Vector3* c2);
    static Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& point);
    static Vector3 ClosestOnBox(const ColliderShape& box, const Vector3& point);
    // Squared distance between a segment and a box, with the closest points (zero when they meet).
    static float SegmentBox(const Vector3& p0, const Vector3& p1, const ColliderShape& box,
                            Vector3* onSegment, Vector3* onBox);
    static bool BoxBox(const ColliderShape& a, const ColliderShape& b);
};

} // namespace Engine
