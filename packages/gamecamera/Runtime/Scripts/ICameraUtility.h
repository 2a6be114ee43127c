#pragma once

#include "engine/core/Math/Bounds.h"
#include "engine/core/Math/Ray.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"

namespace Kelmora::GameCamera {

// Point conversions and visibility tests with the world camera. Screen points are pixels from the
// screen's bottom-left; z is the distance along the camera's forward.
class ICameraUtility {
public:
    virtual ~ICameraUtility() = default;

    virtual Engine::Vector3 ViewportToWorldPoint(const Engine::Vector3& position) const = 0;
    virtual Engine::Vector3 WorldToScreenPoint(const Engine::Vector3& position) const = 0;
    virtual Engine::Vector3 WorldToViewportPoint(const Engine::Vector3& position) const = 0;
    virtual Engine::Vector3 ScreenToWorldPoint(const Engine::Vector3& position) const = 0;
    virtual Engine::Ray ScreenPointToRay(const Engine::Vector3& position) const = 0;
    // True when the box is inside or crosses the camera's frustum with view space scaled by `modifier`
    // (a component above 1 narrows the frustum along that axis).
    virtual bool IsBoundsVisible(const Engine::Bounds& bounds, const Engine::Vector3& modifier) const = 0;
    virtual bool IsWorldPointOnScreenBounds(const Engine::Vector3& worldPosition, float screenOffset) const = 0;
    // Strictly inside the screen grown by `screenOffset` pixels on every side.
    virtual bool IsScreenPointOnScreenBounds(Engine::Vector2 screenPosition, float screenOffset) const = 0;
};

} // namespace Kelmora::GameCamera

ENGINE_TYPE_NAME(Kelmora::GameCamera::ICameraUtility, "Kelmora.GameCamera.ICameraUtility")
