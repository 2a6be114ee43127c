#pragma once

// The camera package's scene installer. Its fields: "worldCamera" and "uiCamera" (cameras in the same
// scene, by local id; the world camera's object carries the rig's CameraBrain) and "fidelitySettings"
// (the GraphicsFidelitySettings asset).
//
// It builds a child container with its own kernel, the world camera, the brain, GameCameraAdapter, the
// GraphicsFidelityController (created at once), the settings and the mode's typed file, and binds in the
// installing container: the child's kernel (so the child's start-up, late-tick and clean-up hooks run),
// UiCameraAdapter over the interface camera, and from the child the world adapter's IWorldCamera,
// IBaseCamera, IWorldCameraController, IWorldCameraEvents, ICameraUtility and IGraphicsFidelity. All
// single. A missing field, or a world camera without a CameraBrain, is an InvalidOperationException.

#include "engine/assets/Fwd.h"
#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/GraphicsFidelitySettings.h"

#include <memory>

namespace Kelmora::GameCamera {

class CamerasInstaller final : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<CamerasInstaller>& type);

    void InstallBindings() override;

    void SetWorldCamera(Engine::Camera* camera) { worldCamera = camera; }
    void SetUiCamera(Engine::Camera* camera) { uiCamera = camera; }
    void SetFidelitySettings(std::shared_ptr<GraphicsFidelity::GraphicsFidelitySettings> settings) {
        fidelitySettings = std::move(settings);
    }

private:
    Engine::Ref<Engine::Camera> worldCamera;
    Engine::Ref<Engine::Camera> uiCamera;
    std::shared_ptr<GraphicsFidelity::GraphicsFidelitySettings> fidelitySettings;
};

} // namespace Kelmora::GameCamera

ENGINE_TYPE_NAME(Kelmora::GameCamera::CamerasInstaller, "Kelmora.GameCamera.CamerasInstaller")
