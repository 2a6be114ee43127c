/*
 * Joins the conversions inherited from BaseCameraAdapter with the interfaces through which other
 * code asks for them. Most methods here only forward to the base; the one new path starts from the
 * world camera's screen point and ends in the same ScreenToLocalInRectangle as the inherited path.
 */
#pragma once

// The interface camera behind IUiCamera and ICameraRectTransformUtility. Bind makes it a canvas's
// rendering camera; MainWorldToLocalInRectangle places a world point seen by the world camera
// (cameraUtility) in an interface rectangle.

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/gamecamera/Runtime/Scripts/Adapter/BaseCameraAdapter.h"
#include "packages/gamecamera/Runtime/Scripts/ICameraRectTransformUtility.h"
#include "packages/gamecamera/Runtime/Scripts/ICameraUtility.h"
#include "packages/gamecamera/Runtime/Scripts/IUiCamera.h"

#include <memory>

namespace Kelmora::GameCamera::Adapter {

// In C++ a method inherited from one base does not override the same method of another base. The
// forwarding overrides below give both sides one final version.
class UiCameraAdapter final : public BaseCameraAdapter, public IUiCamera, public ICameraRectTransformUtility {
public:
    using Interfaces = Engine::DI::Interfaces<IUiCamera, IBaseCamera, ICameraRectTransformUtility>;
    using Inject = Engine::DI::Inject<Engine::Ref<Engine::Camera>, std::shared_ptr<ICameraUtility>>;

    UiCameraAdapter(Engine::Ref<Engine::Camera> camera, std::shared_ptr<ICameraUtility> cameraUtility);

    // Needs the camera to exist still; otherwise EngineCamera throws and the canvas is not
    // touched.
    void Bind(Engine::UI::Canvas& canvas) override;

    // For points in the world camera's view; WorldToLocalInRectangle is for points this camera
    // itself sees.
    Engine::Vector2 MainWorldToLocalInRectangle(const Engine::UI::RectTransform& transform,
                                                const Engine::Vector3& position) const override;
    Engine::Vector2 WorldToLocalInRectangle(const Engine::UI::RectTransform& transform,
                                            const Engine::Vector3& position) const override {
        // The qualified name calls the base version directly; without it the method would call
        // itself without end.
        return BaseCameraAdapter::WorldToLocalInRectangle(transform, position);
    }
    Engine::Vector2 ScreenToLocalInRectangle(const Engine::UI::RectTransform& transform,
                                             const Engine::Vector3& position) const override {
        // The conversions from world points end here too, so a change made here affects them all.
        return BaseCameraAdapter::ScreenToLocalInRectangle(transform, position);
    }
    bool RectangleContainsScreenPoint(const Engine::UI::RectTransform& transform,
                                      Engine::Vector2 screenPoint) const override {
        return BaseCameraAdapter::RectangleContainsScreenPoint(transform, screenPoint);
    }

private:
    // Not null once the constructor has finished.
    std::shared_ptr<ICameraUtility> cameraUtility;
};

} // namespace Kelmora::GameCamera::Adapter

ENGINE_TYPE_NAME(Kelmora::GameCamera::Adapter::UiCameraAdapter, "Kelmora.GameCamera.Adapter.UiCameraAdapter")
