/*
 * Registers the services the first scene shares, pulling in two further installers for the loading
 * screen and analytics. The two settings assets come from the scene's fields and are handed on
 * from here to the container.
 */
#include "apps/arena/ArenaAppInstaller.h"

#include "Scripts/Analytics/AnalyticsServiceInstaller.h"
#include "Scripts/Gameplay/PlayerSkinSelection.h"
#include "Scripts/Haptics/HapticController.h"
#include "Scripts/Loading/Intallers/LoadingUiInstaller.h"
#include "Scripts/Loading/SceneLoader.h"
#include "Scripts/Scene/CurrentLocationProvider.h"
#include "Scripts/Scene/StageLoader.h"

#include "packages/common/Runtime/CancellationTokenIds.h"
#include "packages/common/Runtime/FloatEqualityComparer.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"

namespace Arena {

void ArenaAppInstaller::Describe(Engine::TypeDescription<ArenaAppInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>()
        .Field("loadingScreenSettings", &ArenaAppInstaller::loadingScreenSettings)
        .Field("gameplaySettings", &ArenaAppInstaller::gameplaySettings);
}

void ArenaAppInstaller::InstallBindings() {
    // Checked before the first binding, so a forgotten asset stops the installation with the field
    // names in the message and leaves nothing half bound.
    if (!loadingScreenSettings || !gameplaySettings)
        throw Engine::InvalidOperationException("ArenaAppInstaller needs its settings assets (fields "
                                                "\"loadingScreenSettings\" and \"gameplaySettings\").");
    Engine::DI::DiContainer& container = Container();
    container.Install<Game::Loading::Intallers::LoadingUiInstaller>(loadingScreenSettings);
    container.Bind<Game::Haptics::HapticController>().AsSingle();
    // The id tells this token apart from other cancellation tokens in the container. The method
    // captures this object, so the installer must still be alive when it runs.
    container.Bind<Engine::CancellationToken>()
        .WithId(Kelmora::Common::CancellationTokenIds::Session)
        .FromMethod([this] { return GetCancellationTokenOnDestroy(); })
        .AsSingle();
    // Bound under the interface, so users of the comparer share one tolerance and do not depend on
    // the concrete class.
    container.Bind<Kelmora::Common::IEqualityComparer<float>>().FromInstance(
        std::make_shared<Kelmora::Common::FloatEqualityComparer>(
            Kelmora::Common::FloatEqualityComparer::DefaultTolerance));
    container.BindInterfacesTo<Game::Scene::StageLoader>().AsSingle();
    container.Bind<Game::Scene::CurrentLocationProvider>().AsSingle();
    container.Bind<Game::Loading::SceneLoader>().AsSingle();
    container.Bind<Game::Gameplay::PlayerSkinSelection>().AsSingle();
    // Binds the object loaded from the asset itself, so whoever asks for the gameplay settings
    // sees the values set there.
    container.BindInstance(gameplaySettings).AsSingle();
    container.Install<Game::Analytics::AnalyticsServiceInstaller>();
}

} // namespace Arena
