/*
 * Hands the container what the loading screen is built from. The controller's constructor also
 * asks for a float comparer, which is not bound here.
 */
#include "Scripts/Loading/Intallers/LoadingUiInstaller.h"

#include "Scripts/Loading/LoadingUIController.h"
#include "Scripts/Loading/UI/LoadingUI.h"

#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"

namespace Game::Loading::Intallers {

LoadingUiInstaller::LoadingUiInstaller(std::shared_ptr<LoadingScreenSettings> settings)
    : settings(std::move(settings)) {
    // Tests the member, because the parameter of the same name has been moved from.
    if (!this->settings)
        throw Engine::ArgumentNullException("settings");
}

void LoadingUiInstaller::InstallBindings() {
    Container().BindInstance(settings).AsSingle();
    Container().Bind<UI::LoadingUI>().FromComponentInHierarchy().AsSingle();
    Container().BindInterfacesAndSelfTo<LoadingUIController>().AsSingle();
}

} // namespace Game::Loading::Intallers
