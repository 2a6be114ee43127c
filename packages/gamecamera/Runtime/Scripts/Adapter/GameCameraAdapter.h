#pragma once

// The world camera behind IWorldCamera, IWorldCameraController, IWorldCameraEvents and ICameraUtility.
// It works through the rig's live plain virtual camera (currentVirtualCamera) and follows the graphics
// mode by hiding the settings' high-fidelity layers from the engine camera in the low mode.
//
// Start-up: takes the rig's live camera, subscribes to the rig's activation and to the mode, and applies
// the current mode once. On each activation it takes the live camera again (a live camera of another
// kind is an InvalidCastException), applies values SetValues kept while no camera was live, and raises
// OnCameraSet. Each late tick with a camera raises OnTransformUpdated. Clean-up unsubscribes.

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Event.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/IDisposable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/gamecamera/Runtime/Scripts/Adapter/BaseCameraAdapter.h"
#include "packages/gamecamera/Runtime/Scripts/CameraValues.h"
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/GraphicsFidelitySettings.h"
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/IGraphicsFidelity.h"
#include "packages/gamecamera/Runtime/Scripts/ICameraUtility.h"
#include "packages/gamecamera/Runtime/Scripts/IWorldCamera.h"
#include "packages/gamecamera/Runtime/Scripts/IWorldCameraController.h"
#include "packages/gamecamera/Runtime/Scripts/IWorldCameraEvents.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Kelmora::GameCamera::Adapter {

class GameCameraAdapter final : public BaseCameraAdapter,
                                public IWorldCamera,
                                public IWorldCameraController,
                                public IWorldCameraEvents,
                                public ICameraUtility,
                                public Engine::DI::IInitializable,
                                public Engine::IDisposable,
                                public Engine::DI::ILateTickable {
public:
    using Interfaces =
        Engine::DI::Interfaces<IWorldCamera, IBaseCamera, IWorldCameraController, IWorldCameraEvents, ICameraUtility>;
    using Inject = Engine::DI::Inject<Engine::Ref<Engine::CameraBrain>,
                                      std::shared_ptr<GraphicsFidelity::GraphicsFidelitySettings>,
                                      std::shared_ptr<GraphicsFidelity::IGraphicsFidelity>, Engine::Ref<Engine::Camera>>;

    GameCameraAdapter(Engine::Ref<Engine::CameraBrain> cameraBrain,
                      std::shared_ptr<GraphicsFidelity::GraphicsFidelitySettings> graphicsFidelitySettings,
                      std::shared_ptr<GraphicsFidelity::IGraphicsFidelity> graphicsFidelity,
                      Engine::Ref<Engine::Camera> camera);

    Engine::Event<>& OnTransformUpdated() override { return onTransformUpdated; }
    Engine::Event<>& OnCameraSet() override { return onCameraSet; }

    bool HasCamera() const { return currentVirtualCamera.Get() != nullptr; }
    // The live virtual camera's transform; null without one.
    Engine::Transform* Transform() const;

    // Of the live virtual camera's transform; without one (0, 0, 0), (0, 0, 1) and (0, 1, 0).
    Engine::Vector3 Position() const override;
    Engine::Vector3 Forward() const override;
    Engine::Vector3 Up() const override;

    void SetEnabled(bool isEnabled) override;
    void SetFieldOfView(float fieldOfView) override;
    void SetPositionAndRotation(const Engine::Vector3& position, const Engine::Vector3& rotation) override;
    void SwitchFiltration(bool isEnabled) override;
    void SetValues(const CameraValues& values) override;
    Engine::Vector3 TransformDirection(const Engine::Vector3& direction) const override;
    void ForceCameraPosition(const Engine::Vector3& position) override;

    Engine::Vector3 ViewportToWorldPoint(const Engine::Vector3& position) const override {
        return BaseCameraAdapter::ViewportToWorldPoint(position);
    }
    Engine::Vector3 WorldToScreenPoint(const Engine::Vector3& position) const override {
        return BaseCameraAdapter::WorldToScreenPoint(position);
    }
    Engine::Vector3 WorldToViewportPoint(const Engine::Vector3& position) const override {
        return BaseCameraAdapter::WorldToViewportPoint(position);
    }
    Engine::Vector3 ScreenToWorldPoint(const Engine::Vector3& position) const override {
        return BaseCameraAdapter::ScreenToWorldPoint(position);
    }
    Engine::Ray ScreenPointToRay(const Engine::Vector3& position) const override {
        return BaseCameraAdapter::ScreenPointToRay(position);
    }
    bool IsBoundsVisible(const Engine::Bounds& bounds, const Engine::Vector3& modifier) const override {
        return BaseCameraAdapter::IsBoundsVisible(bounds, modifier);
    }
    bool IsWorldPointOnScreenBounds(const Engine::Vector3& worldPosition, float screenOffset) const override;
    bool IsScreenPointOnScreenBounds(Engine::Vector2 screenPosition, float screenOffset) const override;

    void Initialize() override;
    void LateTick() override;
    void Dispose() override;

private:
    Engine::CameraBrain& Brain() const;
    // The live plain virtual camera of the rig; null when none is live.
    Engine::VirtualCamera* LiveVirtualCamera() const;
    // The current virtual camera, for an operation that cannot go without one.
    Engine::VirtualCamera& RequireVirtualCamera(std::string_view operation) const;
    void OnCameraActivated();
    void OnFidelityChanged(bool isLow);

    Engine::Event<> onTransformUpdated;
    Engine::Event<> onCameraSet;
    Engine::Ref<Engine::CameraBrain> cameraBrain;
    std::shared_ptr<GraphicsFidelity::GraphicsFidelitySettings> graphicsFidelitySettings;
    std::shared_ptr<GraphicsFidelity::IGraphicsFidelity> graphicsFidelity;
    Engine::Ref<Engine::VirtualCamera> currentVirtualCamera;
    std::optional<CameraValues> cachedValues;
    Engine::EventSubscription activationSubscription;
    Engine::EventSubscription fidelitySubscription;
};

} // namespace Kelmora::GameCamera::Adapter

ENGINE_TYPE_NAME(Kelmora::GameCamera::Adapter::GameCameraAdapter, "Kelmora.GameCamera.Adapter.GameCameraAdapter")
