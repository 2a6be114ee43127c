/*
 * Converts screen points in a chain: the world hit on the rectangle's plane, that hit in local
 * space, then the test against rect(). A failed hit is passed up as false before any output is
 * written.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/camera/Camera.h"
#include "engine/core/Math/Plane.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine::UI {

namespace {

constexpr float ParallelEpsilon = 1e-6f;

} // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const Transform& pose = rect.transform();
    const Plane plane(pose.rotation() * Vector3::Back(), pose.position());
    const Ray ray = camera != nullptr ? camera->ScreenPointToRay(Vector3(screenPoint, 0.0f))
                                      : Ray(Vector3(screenPoint, 0.0f), Vector3::Forward());
    // Must come before the raycast result is used: without a camera that result is ignored below,
    // so a parallel ray would otherwise yield a meaningless distance.
    if (std::abs(Vector3::Dot(plane.normal, ray.Direction())) < ParallelEpsilon)
        return false;
    float enter = 0.0f;
    const bool ahead = plane.Raycast(ray, enter);
    // Without a camera the ray starts at world z = 0 and the rectangle may lie at a negative z, so
    // a plane behind the start is accepted; GetPoint then relies on a negative `enter`.
    if (camera != nullptr && !ahead)
        return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    localPoint = rect.transform().InverseTransformPoint(world).ToVector2();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

} // namespace Engine::UI
