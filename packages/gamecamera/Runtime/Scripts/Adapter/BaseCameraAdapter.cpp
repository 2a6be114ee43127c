/*
 * Answers camera queries by passing them to one engine camera. Every method reaches it through
 * EngineCamera, which checks on each call that it still exists, so no method holds a pointer from
 * an earlier call. The rectangle methods build on one another: world point to screen point, then
 * screen point to the rectangle's local space.
 */
#include "packages/gamecamera/Runtime/Scripts/Adapter/BaseCameraAdapter.h"

#include "engine/camera/GeometryUtility.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Matrix4x4.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <utility>

namespace Kelmora::GameCamera::Adapter {

BaseCameraAdapter::BaseCameraAdapter(Engine::Ref<Engine::Camera> camera) : camera(std::move(camera)) {
    // The member is tested through this->, because the parameter of the same name has already been
    // moved from.
    if (!this->camera)
        throw Engine::ArgumentNullException("camera");
}

// The reference can become empty after construction, so the constructor's check is not enough. Use
// the result at once and do not store it, as the camera may be destroyed later.
Engine::Camera& BaseCameraAdapter::EngineCamera() const {
    Engine::Camera* engineCamera = camera.Get();
    if (engineCamera == nullptr)
        throw Engine::InvalidOperationException("The camera of this camera adapter has been destroyed.");
    return *engineCamera;
}

float BaseCameraAdapter::PixelWidth() const {
    return static_cast<float>(EngineCamera().pixelWidth());
}

float BaseCameraAdapter::PixelHeight() const {
    return static_cast<float>(EngineCamera().pixelHeight());
}

Engine::Vector3 BaseCameraAdapter::Velocity() const {
    return EngineCamera().velocity();
}

std::int32_t BaseCameraAdapter::CullingMask() const {
    return EngineCamera().cullingMask();
}

// The engine camera's own position. GameCameraAdapter overrides this with the position of its
// virtual camera, so the two classes answer from different objects.
Engine::Vector3 BaseCameraAdapter::Position() const {
    return EngineCamera().transform().position();
}

Engine::Vector3 BaseCameraAdapter::ViewportToWorldPoint(const Engine::Vector3& position) const {
    return EngineCamera().ViewportToWorldPoint(position);
}

Engine::Vector3 BaseCameraAdapter::WorldToScreenPoint(const Engine::Vector3& position) const {
    return EngineCamera().WorldToScreenPoint(position);
}

Engine::Vector3 BaseCameraAdapter::WorldToViewportPoint(const Engine::Vector3& position) const {
    return EngineCamera().WorldToViewportPoint(position);
}

Engine::Vector3 BaseCameraAdapter::ScreenToWorldPoint(const Engine::Vector3& position) const {
    return EngineCamera().ScreenToWorldPoint(position);
}

Engine::Ray BaseCameraAdapter::ScreenPointToRay(const Engine::Vector3& position) const {
    return EngineCamera().ScreenPointToRay(position);
}

Engine::Vector2 BaseCameraAdapter::WorldToLocalInRectangle(const Engine::UI::RectTransform& transform,
                                                           const Engine::Vector3& position) const {
    // Both calls are virtual, so a derived class that overrides either conversion changes this
    // result as well.
    return ScreenToLocalInRectangle(transform, WorldToScreenPoint(position));
}

bool BaseCameraAdapter::RectangleContainsScreenPoint(const Engine::UI::RectTransform& transform,
                                                     Engine::Vector2 screenPoint) const {
    // The camera is passed along because the rectangle has to be tested as this camera sees it.
    return Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(transform, screenPoint, &EngineCamera());
}

Engine::Vector2 BaseCameraAdapter::ScreenToLocalInRectangle(const Engine::UI::RectTransform& transform,
                                                            const Engine::Vector3& position) const {
    // Filled by the call below and returned only when that call succeeds. Position's z plays no
    // part, since ToVector2 keeps x and y.
    Engine::Vector2 local;
    if (Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(transform, position.ToVector2(),
                                                                            &EngineCamera(), local))
        return local;
    Engine::Debug::LogError(Engine::Format("ScreenPoint {0} не в пределах rectTransform {1}", position,
                                           transform.gameObject().name()),
                            &transform);
    // (0, 0) is also an ordinary local point, so a caller cannot tell the failure from the value;
    // only the log shows it.
    return Engine::Vector2::Zero();
}

bool BaseCameraAdapter::IsBoundsVisible(const Engine::Bounds& bounds, const Engine::Vector3& modifier) const {
    const Engine::Camera& view = EngineCamera();
    // Applied right to left: world to camera space, then the scale, then the projection. A
    // modifier of (1, 1, 1) tests the camera's own volume. With (0.5, 1, 1) a point at
    // camera-space x = 4 is projected as if at x = 2, so the tested volume is twice as wide; a
    // factor above 1 narrows it in the same way.
    const Engine::Matrix4x4 matrix =
        view.projectionMatrix() * Engine::Matrix4x4::Scale(modifier) * view.worldToCameraMatrix();
    const auto planes = Engine::GeometryUtility::CalculateFrustumPlanes(matrix);
    return Engine::GeometryUtility::TestPlanesAABB(planes, bounds);
}

} // namespace Kelmora::GameCamera::Adapter
