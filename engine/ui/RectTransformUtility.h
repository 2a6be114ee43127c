#pragma once

// Engine::UI::RectTransformUtility: screen points against interface rectangles.
//
// A screen point is taken to the rectangle's plane (its Transform's local z = 0 plane):
//   - without a camera (a screen-space overlay canvas), the point (x, y) in world units is moved along
//     the world z axis onto the plane;
//   - with a camera, the camera's ray through the point is followed to the plane; when the ray runs
//     parallel to the plane or meets it behind its origin, the conversion fails.
// The hit point in the rectangle's local space is the result.

#include "engine/core/Math/Vector2.h"
#include "engine/core/Math/Vector3.h"


namespace Engine {
class Camera;
}

namespace Engine::UI {

class RectTransform;

class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // False (and `localPoint` untouched) when the point cannot be taken to the rectangle's plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // The same in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // True when the point reaches the plane inside rect().
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
};

} // namespace Engine::UI
