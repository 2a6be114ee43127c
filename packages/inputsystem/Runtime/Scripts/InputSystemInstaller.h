#pragma once

// Kelmora::InputSystem::InputSystemInstaller: builds the input services in a child container with its
// own kernel: the controls map (enabled at once when the settings' activateOnLoad is set), the pointer
// input manager, the interaction dispatcher, the settings and their three parts, the gesture handlers
// in the dispatcher's order (interface, long tap, swipe, pinch, drag, tap), the scene tapping
// controller with the 2D and 3D raycasters, and the world camera as the raycaster view (IWorldCamera
// and ICameraUtility come from the installing container). The installing container gets the child's
// kernel and, from the child, PointerInputManager, ControlsMap, ISceneTappingController and the six
// handlers. The interaction dispatcher needs an AppLifecycleDispatcher from the installing container
// or its parents. Register the input types first (InputSystemTypes::Register).

#include "engine/core/TypeName.h"
#include "engine/di/Installer.h"
#include "packages/inputsystem/Runtime/Scripts/Settings/KelmoraInputSettings.h"

#include <memory>

namespace Kelmora::InputSystem {

class InputSystemInstaller : public Engine::DI::Installer {
public:
    // Throws ArgumentNullException without settings.
    explicit InputSystemInstaller(std::shared_ptr<Settings::KelmoraInputSettings> settings);

    void InstallBindings() override;

private:
    std::shared_ptr<Settings::KelmoraInputSettings> settings;
};

} // namespace Kelmora::InputSystem

ENGINE_TYPE_NAME(Kelmora::InputSystem::InputSystemInstaller, "Kelmora.InputSystem.InputSystemInstaller")
