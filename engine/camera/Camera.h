#pragma once

// Engine::Camera: a view into the world. Nothing draws; the camera holds what a renderer would use and
// converts between world, viewport and screen points.
//
// Conventions (those of Matrix4x4): view space looks down -Z, so worldToCameraMatrix is the inverse of
// the camera's unscaled pose with z flipped; projectionMatrix is OpenGL-style (depth in [-1, 1]).
// Viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right of the camera's rect;
// screen points are pixels with the origin at the screen's bottom-left; in both, z is the distance
// along the camera's forward (negative behind the camera).
//
// The pixel size is the viewport rect (clamped to [0, 1]) times Screen's size, at least 1 x 1.
// velocity is the world position's change over the last frame divided by that frame's delta time; a
// PostLateUpdate system (PlayerLoopOrder, after the camera rig) samples it for every camera.
//
// In asset files: "fieldOfView" (vertical, degrees, default 60), "nearClipPlane" (0.3), "farClipPlane"
// (1000), "orthographic" (false), "orthographicSize" (5), "rect" ([0, 0, 1, 1]), "cullingMask" (every
// layer: -1, or a list of layer names).

#include "engine/assets/Fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/Math/Matrix4x4.h"
#include "engine/core/Math/Ray.h"
#include "engine/core/Math/Rect.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/PlayerLoopSystemHandle.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <optional>

namespace Engine {

class Camera final : public Behaviour {
public:
    // Position among the PostLateUpdate systems: after the camera rig (CameraBrain) and the animators.
    static constexpr int PlayerLoopOrder = 1000;
    static constexpr const char* MainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;

    static void Describe(TypeDescription<Camera>& type);

    // The first active, enabled camera tagged "MainCamera", in hierarchy order; null when none.
    static Camera* main();

    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the view's height in world units, in orthographic mode.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // The viewport rect in screen fractions.
    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& rect) { rect_ = rect; }
    std::int32_t cullingMask() const { return cullingMask_.Value(); }
    void SetCullingMask(std::int32_t mask) { cullingMask_.SetValue(mask); }

    int pixelWidth() const;
    int pixelHeight() const;
    // Pixels of the camera's rect on the screen.
    Rect pixelRect() const;
    float aspect() const;
    Vector3 velocity() const { return velocity_; }

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // From the near plane through the screen point: away from the camera's position in perspective,
    // along the forward in orthographic mode.
    Ray ScreenPointToRay(const Vector3& position) const;
    Ray ViewportPointToRay(const Vector3& position) const;

    // Frame loop side: samples the position for velocity.
    void FrameUpdate();

private:
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    LayerMask cullingMask_{-1};
    Vector3 velocity_;
    std::optional<Vector3> lastPosition_;
    PlayerLoopSystemHandle updateSystem_;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::Camera, "Engine.Camera")
