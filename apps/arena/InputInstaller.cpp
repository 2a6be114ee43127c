/*
 * Checks the settings asset, then passes it to the input system's installer on the same container.
 */
#include "apps/arena/InputInstaller.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "packages/inputsystem/Runtime/Scripts/InputSystemInstaller.h"

namespace Arena {

void InputInstaller::Describe(Engine::TypeDescription<InputInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>().Field("settings", &InputInstaller::settings);
}

void InputInstaller::InstallBindings() {
    // Thrown before anything is bound, so a scene with an unfilled field fails here with the
    // field's name.
    if (!settings)
        throw Engine::InvalidOperationException(
            "InputInstaller needs its KelmoraInputSettings asset (field \"settings\").");
    Container().Install<Kelmora::InputSystem::InputSystemInstaller>(settings);
}

} // namespace Arena
