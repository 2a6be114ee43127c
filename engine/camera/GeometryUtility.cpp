#include "engine/camera/GeometryUtility.h"

#include "engine/camera/Camera.h"
#include "engine/core/Math/Vector4.h"

namespace Engine {

namespace {

// The plane a·x + b·y + c·z + d >= 0, normalised.
Plane FromCoefficients(const Vector4& coefficients) {
    const Vector3 normal(coefficients.x, coefficients.y, coefficients.z);
    const float length = normal.Magnitude();
    if (length == 0.0f)
        return {Vector3::Up(), 0.0f};
    return {normal / length, coefficients.w / length};
}

Vector4 Add(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

Vector4 Subtract(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}

} // namespace

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& worldToProjection) {
    // A clip-space point is inside when -w <= x, y, z <= w; each bound is a plane of rows of the matrix.
    const Vector4 x = worldToProjection.GetRow(0);
    const Vector4 y = worldToProjection.GetRow(1);
    const Vector4 z = worldToProjection.GetRow(2);
    const Vector4 w = worldToProjection.GetRow(3);
    return {FromCoefficients(Add(w, x)),      FromCoefficients(Subtract(w, x)),
            FromCoefficients(Add(w, y)),      FromCoefficients(Subtract(w, y)),
            FromCoefficients(Add(w, z)),      FromCoefficients(Subtract(w, z))};
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    for (const Plane& plane : planes) {
        // The corner farthest along the normal: when even it is behind the plane, the whole box is.
        const Vector3 farthest(plane.normal.x >= 0.0f ? max.x : min.x, plane.normal.y >= 0.0f ? max.y : min.y,
                               plane.normal.z >= 0.0f ? max.z : min.z);
        if (plane.GetDistanceToPoint(farthest) < 0.0f)
            return false;
    }
    return true;
}

} // namespace Engine
