#pragma once

// Engine::GeometryUtility: frustum planes and the box-in-frustum test that visibility checks use.
//
//   auto planes = GeometryUtility::CalculateFrustumPlanes(camera);
//   bool visible = GeometryUtility::TestPlanesAABB(planes, renderer.bounds);
//
// Planes come in the order left, right, bottom, top, near, far, each with its normal pointing into the
// frustum, so a point is inside when its distance to every plane is at least 0.

#include "engine/core/Math/Bounds.h"
#include "engine/core/Math/Matrix4x4.h"
#include "engine/core/Math/Plane.h"

#include <array>
#include <span>

namespace Engine {

class Camera;

class GeometryUtility {
public:
    GeometryUtility() = delete;

    // The planes of the volume that `worldToProjection` (projection * world-to-camera, OpenGL clip
    // space) maps into the unit cube.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjection);
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // True when the box is inside or crosses the planes' volume: no plane has the whole box behind it.
    static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

} // namespace Engine
