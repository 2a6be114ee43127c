/*
 * Builds planes from points and answers side and ray queries through the signed distance to the
 * plane.
 */
#include "engine/core/Math/Plane.h"

#include "engine/core/Math/Mathf.h"

namespace Engine {

// distance uses the member normal, already normalised because it is declared first.
Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Vector3::Cross(b - a, c - a).Normalized()), distance(-Vector3::Dot(normal, a)) {}

bool Plane::SameSide(const Vector3& a, const Vector3& b) const {
    float da = GetDistanceToPoint(a);
    float db = GetDistanceToPoint(b);
    // Points exactly on the plane count as the negative side.
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.Direction(), normal);
    float toPlane = -Vector3::Dot(ray.Origin(), normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // Straight down from height 5 onto the ground plane: -5 / -1 = 5.
    enter = toPlane / along;
    return enter > 0.0f;
}

} // namespace Engine
