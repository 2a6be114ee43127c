#pragma once

#include "engine/core/Math/Vector2.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"

namespace Engine::UI {
class RectTransform;
}

namespace Kelmora::GameCamera {

// Points in an interface rectangle's local space. A point that cannot be taken to the rectangle is
// logged as an error and gives (0, 0).
class ICameraRectTransformUtility {
public:
    virtual ~ICameraRectTransformUtility() = default;

    // A world point seen by the world camera, in the rectangle's coordinates through this camera.
    virtual Engine::Vector2 MainWorldToLocalInRectangle(const Engine::UI::RectTransform& transform,
                                                        const Engine::Vector3& position) const = 0;
    virtual Engine::Vector2 WorldToLocalInRectangle(const Engine::UI::RectTransform& transform,
                                                    const Engine::Vector3& position) const = 0;
    virtual Engine::Vector2 ScreenToLocalInRectangle(const Engine::UI::RectTransform& transform,
                                                     const Engine::Vector3& position) const = 0;
    virtual bool RectangleContainsScreenPoint(const Engine::UI::RectTransform& transform,
                                              Engine::Vector2 screenPoint) const = 0;
};

} // namespace Kelmora::GameCamera

ENGINE_TYPE_NAME(Kelmora::GameCamera::ICameraRectTransformUtility,
                 "Kelmora.GameCamera.ICameraRectTransformUtility")
