/*
 * Describes the installer to the engine and registers three single-instance bindings in the
 * container.
 */
#include "Scripts/Settings/SettingsInstaller.h"

#include "Scripts/Settings/SettingsService.h"
#include "Scripts/Settings/SettingsStartHook.h"
#include "Scripts/Storage/GameStorage.h"

#include "engine/assets/TypeDescription.h"
#include "engine/di/DiContainer.h"

namespace Game::Settings {

void SettingsInstaller::Describe(Engine::TypeDescription<SettingsInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>();
}

void SettingsInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<Storage::GameStorage>().AsSingle();
    Container().BindInterfacesAndSelfTo<SettingsService>().AsSingle();
    // Bound by its interfaces only, so the hook is reached as IInitializable and IDisposable and
    // not by its own type.
    Container().BindInterfacesTo<SettingsStartHook>().AsSingle();
}

} // namespace Game::Settings
