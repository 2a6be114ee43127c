#pragma once

// Arena.ArenaAppInstaller: the first scene's share of the application's bindings until the main
// installer exists: the loading screen (LoadingUiInstaller with "loadingScreenSettings"), the Session
// token (this object's destroy token), the shared float comparer, the current location, the scene
// loader, the stage loader, the skin selection and "gameplaySettings"; and what the gameplay scene
// takes from the first scene: the haptic controller and a game analytics sender that sends nothing.

#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Loading/LoadingScreenSettings.h"

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"

#include <memory>

namespace Arena {

class ArenaAppInstaller : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<ArenaAppInstaller>& type);
    void InstallBindings() override;

private:
    std::shared_ptr<Game::Loading::LoadingScreenSettings> loadingScreenSettings;
    std::shared_ptr<Game::Gameplay::GameplaySettings> gameplaySettings;
};

} // namespace Arena

ENGINE_TYPE_NAME(Arena::ArenaAppInstaller, "Arena.ArenaAppInstaller")
