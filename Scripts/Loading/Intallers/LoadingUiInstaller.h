#pragma once

#include "Scripts/Loading/LoadingScreenSettings.h"

#include "engine/core/TypeName.h"
#include "engine/di/Installer.h"

#include <memory>

namespace Game::Loading::Intallers {

// Binds the loading screen: its settings asset, the LoadingUI found in the scene (inactive objects
// included) and the LoadingUIController to its interfaces and itself, all single.
class LoadingUiInstaller : public Engine::DI::Installer {
public:
    explicit LoadingUiInstaller(std::shared_ptr<LoadingScreenSettings> settings);
    void InstallBindings() override;

private:
    std::shared_ptr<LoadingScreenSettings> settings;
};

} // namespace Game::Loading::Intallers

ENGINE_TYPE_NAME(Game::Loading::Intallers::LoadingUiInstaller, "Game.Loading.Intallers.LoadingUiInstaller")
