#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"

namespace Game::Settings {

// Binds the saved game state (GameStorage as IGameStorage and itself), the settings service (as
// ISettings and itself) and the start hook that initialises them. The data store and the audio settings
// come from the installers before it (DataStorageMonoInstaller, AudioModuleInstaller).
class SettingsInstaller : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<SettingsInstaller>& type);
    void InstallBindings() override;
};

} // namespace Game::Settings

ENGINE_TYPE_NAME(Game::Settings::SettingsInstaller, "Game.Settings.SettingsInstaller")
