/*
 * Builds matrices from the camera's pose, lens and viewport rect, and chains them to convert
 * points. A world point goes through the view matrix, the projection and the divide by w to become
 * viewport fractions, which pixelRect then scales to pixels; the opposite conversions undo these
 * steps in reverse. No matrix is stored, so setters need not invalidate anything. Only velocity
 * depends on earlier frames, through the position that FrameUpdate keeps.
 */
#include "engine/camera/Camera.h"

#include "engine/assets/TypeDescription.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Mathf.h"
#include "engine/core/Math/Vector4.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

int PixelSpan(float fraction, int screenPixels) {
    const float clamped = Mathf::Clamp01(fraction);
    // The minimum of 1 keeps aspect() and ScreenToViewportPoint from dividing by zero when the
    // rect or the screen has no size. Half of 1921 pixels is 960.5, which lround takes to 961.
    return std::max(1, static_cast<int>(std::lround(clamped * static_cast<float>(screenPixels))));
}

} // namespace

Camera::Camera() {
    // The lambda captures this, so the registration must not outlast the camera.
    updateSystem_ = PlayerLoop::AddSystem(PlayerLoopTiming::PostLateUpdate, PlayerLoopOrder, [this] { FrameUpdate(); });
}

Camera::~Camera() = default;

void Camera::Describe(TypeDescription<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView_)
        .Field("nearClipPlane", &Camera::nearClipPlane_)
        .Field("farClipPlane", &Camera::farClipPlane_)
        .Field("orthographic", &Camera::orthographic_)
        .Field("orthographicSize", &Camera::orthographicSize_)
        .Field("rect", &Camera::rect_)
        .Field("cullingMask", &Camera::cullingMask_);
}

Camera* Camera::main() {
    for (Camera* camera : GameObject::FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled() && camera->CompareTag(MainCameraTag))
            return camera;
    return nullptr;
}

int Camera::pixelWidth() const {
    return PixelSpan(rect_.width, Screen::width());
}

int Camera::pixelHeight() const {
    return PixelSpan(rect_.height, Screen::height());
}

Rect Camera::pixelRect() const {
    return {Mathf::Clamp01(rect_.x) * static_cast<float>(Screen::width()),
            Mathf::Clamp01(rect_.y) * static_cast<float>(Screen::height()), static_cast<float>(pixelWidth()),
            static_cast<float>(pixelHeight())};
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& pose = transform();
    const Matrix4x4 cameraToWorld = Matrix4x4::TRS(pose.position(), pose.rotation(), Vector3::One());
    // A point 5 units ahead has z 5 in the camera's own axes; the flip makes it -5, as the
    // projection expects. The pose is built with unit scale so that a scaled object does not
    // stretch the view.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.Inverse();
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return worldToCameraMatrix().Inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic_)
        return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
    // With size 5 and aspect 2 the view spans -10 to 10 across and -5 to 5 vertically.
    const float halfWidth = orthographicSize_ * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, nearClipPlane_,
                            farClipPlane_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    // In perspective, w is 0 for a point level with the eye, where the divide has no result; the
    // centre of the view stands in, with the depth kept.
    if (clip.w == 0.0f)
        return {0.5f, 0.5f, -view.z};
    return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    return {(position.x - pixels.x) / pixels.width, (position.y - pixels.y) / pixels.height, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    // The point of the near plane under the viewport point, in view space, then moved to depth z: along
    // the line through the eye in perspective, straight along the view axis in orthographic mode.
    const Vector4 ndc(position.x * 2.0f - 1.0f, position.y * 2.0f - 1.0f, -1.0f, 1.0f);
    const Vector4 near = projectionMatrix().Inverse() * ndc;
    Vector3 view(near.x / near.w, near.y / near.w, near.z / near.w);
    // Perspective scales the whole vector so that x and y spread with depth: a near-plane point at
    // z -0.3 moved to depth 3 is multiplied by -3 / -0.3 = 10. Orthographic x and y do not depend
    // on depth, so only z is replaced.
    if (orthographic_)
        view.z = -position.z;
    else if (view.z != 0.0f)
        view *= -position.z / view.z;
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    // Both points share the same viewport x and y, so their difference follows the line of sight.
    // The caller's z plays no part.
    const Vector3 near = ViewportToWorldPoint({position.x, position.y, nearClipPlane_});
    const Vector3 far = ViewportToWorldPoint({position.x, position.y, farClipPlane_});
    return {near, far - near};
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

void Camera::FrameUpdate() {
    const Vector3 position = transform().position();
    const float deltaTime = Time::deltaTime();
    // Zero on the first sample, which has no earlier position, and when no game time has passed,
    // which would divide by zero. A move of 2 units in 0.5 s gives a speed of 4.
    velocity_ = lastPosition_ && deltaTime > 0.0f ? (position - *lastPosition_) / deltaTime : Vector3::Zero();
    // Stored even when the delta is 0, so a move made while time stands still is not counted in
    // the next frame's velocity.
    lastPosition_ = position;
}

} // namespace Engine
