#pragma once

#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/di/Installer.h"

namespace Kelmora::UI::WindowsSystem {

// Binds a SceneCanvasesInitializer for its scene to its interfaces, single, created at once.
class CanvasInitializerInstaller final : public Engine::DI::Installer {
public:
    explicit CanvasInitializerInstaller(Engine::Scene scene) : scene(scene) {}

    void InstallBindings() override;

private:
    Engine::Scene scene;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::CanvasInitializerInstaller,
                 "Kelmora.UI.WindowsSystem.CanvasInitializerInstaller")
