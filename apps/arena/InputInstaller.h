#pragma once

// Arena.InputInstaller: the first scene's input services until the game's main installer takes them
// over. It runs InputSystemInstaller with the KelmoraInputSettings asset of its field "settings".
// Install it after the camera installer: the scene tapping controller casts through the world camera.

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"
#include "packages/inputsystem/Runtime/Scripts/Settings/KelmoraInputSettings.h"

#include <memory>

namespace Arena {

class InputInstaller final : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<InputInstaller>& type);

    // Throws InvalidOperationException without the settings asset.
    void InstallBindings() override;

private:
    std::shared_ptr<Kelmora::InputSystem::Settings::KelmoraInputSettings> settings;
};

} // namespace Arena

ENGINE_TYPE_NAME(Arena::InputInstaller, "Arena.InputInstaller")
