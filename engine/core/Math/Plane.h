#pragma once

#include "engine/core/Math/Ray.h"
#include "engine/core/Math/Vector3.h"

namespace Engine {

// The plane Dot(normal, p) + distance == 0 with a unit normal; the normal side is "positive".
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0.0f;

    constexpr Plane() = default;
    // The normal is normalised here.
    Plane(const Vector3& inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    // Through three points, normal by the left-hand rule on a -> b -> c.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const;
    Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - normal * GetDistanceToPoint(point);
    }
    Plane Flipped() const { return {-normal, -distance}; }

    // True when the ray hits the plane ahead of its origin; `enter` is the distance along the ray
    // (negative when the plane is behind, 0 when the ray runs parallel).
    bool Raycast(const Ray& ray, float& enter) const;
};

} // namespace Engine
