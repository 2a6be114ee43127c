#pragma once

// Kelmora::UI::WindowsSystem::SceneCanvasesInitializer: at start-up, binds the outermost canvases of a
// scene that render in screen-space-camera mode to the interface camera. The walk goes breadth first
// from the scene's roots and does not descend into an object with a canvas.

#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "engine/di/Optional.h"
#include "packages/gamecamera/Runtime/Scripts/IUiCamera.h"
#include "packages/gamecamera/Runtime/Scripts/IWorldCamera.h"

#include <memory>

namespace Kelmora::UI::WindowsSystem {

class SceneCanvasesInitializer final : public Engine::DI::IInitializable {
public:
    using Interfaces = Engine::DI::Interfaces<Engine::DI::IInitializable>;
    using Inject = Engine::DI::Inject<std::shared_ptr<GameCamera::IUiCamera>,
                                      Engine::DI::Optional<std::shared_ptr<GameCamera::IWorldCamera>>, Engine::Scene>;

    SceneCanvasesInitializer(std::shared_ptr<GameCamera::IUiCamera> uiCamera,
                             std::shared_ptr<GameCamera::IWorldCamera> worldCamera, Engine::Scene scene);

    void Initialize() override;

private:
    Engine::Scene scene;
    std::shared_ptr<GameCamera::IUiCamera> uiCamera;
    std::shared_ptr<GameCamera::IWorldCamera> worldCamera;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::SceneCanvasesInitializer,
                 "Kelmora.UI.WindowsSystem.SceneCanvasesInitializer")
