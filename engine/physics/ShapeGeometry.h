#pragma once

// Engine::ShapeGeometry: exact tests between world shapes (capsules, spheres as capsules, oriented
// boxes), rays and points. Pure functions; the physics world and the colliders use them.

#include "engine/core/Math/Vector3.h"
#include "engine/physics/ColliderShape.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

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

private:
    // Coordinates of a world point along the box's axes, from its centre.
    static Vector3 ToLocal(const ColliderShape& box, const Vector3& point) {
        const Vector3 d = point - box.center;
        return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]), Vector3::Dot(d, box.axes[2])};
    }
    // Three floats computed side by side, one axis per lane (the fourth idle): each lane does the
    // operations of the scalar expression written the same way, so it gives the same value.
    using Lanes = float __attribute__((vector_size(16)));
    using LaneBits = std::int32_t __attribute__((vector_size(16)));
    static Lanes Abs(Lanes value) {
        return std::bit_cast<Lanes>(std::bit_cast<LaneBits>(value) & 0x7fffffff);
    }
    // True when every distance SegmentBox can compute for this segment (as squared distance) exceeds
    // limitSq. The segment's local bounds lie at least their per-axis gaps from the box, so the sum of
    // the squared gaps bounds every point's squared distance from below; the margins cover the rounding
    // of SegmentBox's own point and distance sums, so the answer never differs from the full search's.
    static bool SurelyBeyond(const ColliderShape& box, const Vector3& p0, const Vector3& p1, float limitSq);
    // Penetration, once a box solid has not been found surely beyond reach.
    static bool PenetrationNear(const Vector3& p0, const Vector3& p1, float radius,
                                const ColliderShape& solid, Vector3* normal, float* depth);
};

// A controller's move tests each nearby solid in every sub-step, mostly to find it clear: that test is
// defined here so that it inlines.

inline bool ShapeGeometry::SurelyBeyond(const ColliderShape& box, const Vector3& p0, const Vector3& p1,
                                        float limitSq) {
    constexpr float Rounding = 4.0f * std::numeric_limits<float>::epsilon();
    // ToLocal(box, p0) and ToLocal(box, p1) - that, box axis i in lane i.
    const Vector3 d0 = p0 - box.center;
    const Vector3 d1 = p1 - box.center;
    const Vector3(&u)[3] = box.axes;
    const Lanes ux = {u[0].x, u[1].x, u[2].x, 0.0f};
    const Lanes uy = {u[0].y, u[1].y, u[2].y, 0.0f};
    const Lanes uz = {u[0].z, u[1].z, u[2].z, 0.0f};
    const Lanes a = (d0.x * ux + d0.y * uy) + d0.z * uz;
    const Lanes delta = ((d1.x * ux + d1.y * uy) + d1.z * uz) - a;
    const Lanes h = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z, 0.0f};
    // Per axis: how far the segment's extent lies outside the box's, less the rounding margin. The
    // selections are std::min(a, end), std::max(a, end) and std::max(below, above).
    const Lanes end = a + delta;
    const Lanes low = end < a ? end : a;
    const Lanes high = a < end ? end : a;
    const Lanes below = low - h;
    const Lanes above = -h - high;
    const Lanes outside = below < above ? above : below;
    const Lanes gap = outside - Rounding * (Abs(a) + Abs(delta) + Abs(h));
    const Lanes squares = gap > 0.0f ? gap * gap : Lanes{};
    const float bound = 0.0f + squares[0] + squares[1] + squares[2];
    return bound * (1.0f - Rounding) > limitSq * (1.0f + Rounding);
}

inline bool ShapeGeometry::Penetration(const Vector3& p0, const Vector3& p1, float radius,
                                       const ColliderShape& solid, Vector3* normal, float* depth) {
    // Spares the full search for the floor under a standing capsule and for solids merely near the path.
    if (solid.kind == ColliderShape::Kind::Box && SurelyBeyond(solid, p0, p1, radius * radius))
        return false;
    return PenetrationNear(p0, p1, radius, solid, normal, depth);
}

} // namespace Engine
