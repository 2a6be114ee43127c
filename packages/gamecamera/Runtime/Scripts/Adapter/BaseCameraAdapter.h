#pragma once

// The shared part of the camera adapters: everything read from, or converted with, the engine camera
// given to the constructor. A camera that has been destroyed since is an InvalidOperationException.

#include "engine/camera/Camera.h"
#include "engine/core/Math/Bounds.h"
#include "engine/core/Math/Ray.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "packages/gamecamera/Runtime/Scripts/IBaseCamera.h"

#include <cstdint>

namespace Engine::UI {
class RectTransform;
}

namespace Kelmora::GameCamera::Adapter {

class BaseCameraAdapter : public virtual IBaseCamera {
public:
    float PixelWidth() const override;
    float PixelHeight() const override;
    Engine::Vector3 Velocity() const override;
    std::int32_t CullingMask() const override;
    Engine::Vector3 Position() const override;
    virtual Engine::Vector3 ViewportToWorldPoint(const Engine::Vector3& position) const;
    virtual Engine::Vector3 WorldToScreenPoint(const Engine::Vector3& position) const;
    virtual Engine::Vector3 WorldToViewportPoint(const Engine::Vector3& position) const;
    virtual Engine::Vector3 ScreenToWorldPoint(const Engine::Vector3& position) const;
    virtual Engine::Ray ScreenPointToRay(const Engine::Vector3& position) const;
    // This camera's world-to-screen, then ScreenToLocalInRectangle.
    virtual Engine::Vector2 WorldToLocalInRectangle(const Engine::UI::RectTransform& transform,
                                                    const Engine::Vector3& position) const;
    virtual bool RectangleContainsScreenPoint(const Engine::UI::RectTransform& transform,
                                              Engine::Vector2 screenPoint) const;
    // The screen point (x, y) in the rectangle's local space through this camera; when it cannot be
    // taken there, logs the error "ScreenPoint {0} не в пределах rectTransform {1}" and gives (0, 0).
    virtual Engine::Vector2 ScreenToLocalInRectangle(const Engine::UI::RectTransform& transform,
                                                     const Engine::Vector3& position) const;
    // Projection x scale(modifier) x world-to-camera: the box against the six planes of that volume.
    virtual bool IsBoundsVisible(const Engine::Bounds& bounds, const Engine::Vector3& modifier) const;

protected:
    explicit BaseCameraAdapter(Engine::Ref<Engine::Camera> camera);

    Engine::Camera& EngineCamera() const;

    Engine::Ref<Engine::Camera> camera;
};

} // namespace Kelmora::GameCamera::Adapter

ENGINE_TYPE_NAME(Kelmora::GameCamera::Adapter::BaseCameraAdapter, "Kelmora.GameCamera.Adapter.BaseCameraAdapter")
