/*
 * Lets the raycasters see the game camera through the narrow IRaycasterView interface.
 * BaseSceneRaycaster asks it for a ray and a layer mask on every cast, and each question is passed
 * on to a different camera service. Nothing is cached, so a change in either service shows in the
 * next tap.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/gamecamera/Runtime/Scripts/ICameraUtility.h"
#include "packages/gamecamera/Runtime/Scripts/IWorldCamera.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/Raycasters/IRaycasterView.h"

#include <memory>

namespace Kelmora::InputSystem::SceneTapping::Raycasters {

// The world camera as a raycaster view: its culling mask, and rays from the camera utility.
class CameraRaycasterView : public IRaycasterView {
public:
    using Interfaces = Engine::DI::Interfaces<IRaycasterView>;
    using Inject = Engine::DI::Inject<std::shared_ptr<GameCamera::IWorldCamera>,
                                      std::shared_ptr<GameCamera::ICameraUtility>>;
    // The parameters follow the order of the Inject list above, so change both together. Neither
    // pointer is checked, here or on use, so both must be non-null.
    CameraRaycasterView(std::shared_ptr<GameCamera::IWorldCamera> worldCamera,
                        std::shared_ptr<GameCamera::ICameraUtility> cameraUtility)
        : worldCamera(std::move(worldCamera)), cameraUtility(std::move(cameraUtility)) {}

    Engine::Ray ScreenPointToRay(const Engine::Vector3& point) const override {
        return cameraUtility->ScreenPointToRay(point);
    }
    // Read afresh for each cast, so layers the camera stops drawing also stop taking taps.
    std::int32_t CullingMask() const override { return worldCamera->CullingMask(); }

private:
    // Shared ownership keeps both services alive for as long as the view is in use.
    std::shared_ptr<GameCamera::IWorldCamera> worldCamera;
    std::shared_ptr<GameCamera::ICameraUtility> cameraUtility;
};

} // namespace Kelmora::InputSystem::SceneTapping::Raycasters

ENGINE_TYPE_NAME(Kelmora::InputSystem::SceneTapping::Raycasters::CameraRaycasterView,
                 "Kelmora.InputSystem.SceneTapping.Raycasters.CameraRaycasterView")
