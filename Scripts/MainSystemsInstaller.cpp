/*
 * Fills the container with the game's application-wide services. InstallBindings first checks that
 * the seven settings assets are assigned, then binds in five groups: services, interface, content,
 * game state and loading. Six of the assets are handed to sub-installers, some under an interface
 * type, and gameplaySettings is bound as an instance for injection. Moving a binding within or
 * between the groups can change the start-up order.
 */
#include "Scripts/MainSystemsInstaller.h"

#include "Scripts/Analytics/AnalyticsServiceInstaller.h"
#include "Scripts/Connection/ConnectionInstaller.h"
#include "Scripts/Content/AddressableLogger.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/PlayerSkinSelection.h"
#include "Scripts/Gameplay/State/SaveSystem.h"
#include "Scripts/Haptics/HapticController.h"
#include "Scripts/Loading/Intallers/LoadingUiInstaller.h"
#include "Scripts/Loading/LoadingScreenSettings.h"
#include "Scripts/Loading/SceneLoader.h"
#include "Scripts/Scene/CurrentLocationProvider.h"
#include "Scripts/Scene/StageLoader.h"
#include "Scripts/Settings/SettingsService.h"
#include "Scripts/Storage/GameStorage.h"

#include "packages/addressable-assets/Runtime/AddressableInstaller.h"
#include "packages/addressable-assets/Runtime/HandleMemoryCache.h"
#include "packages/addressable-assets/Runtime/Settings/AddressableSettings.h"
#include "packages/ads/Runtime/Applovin/ApplovinAdsInstaller.h"
#include "packages/asset-loader/AddressableAssetLoader.h"
#include "packages/asset-loader/InstantiateObjectFactory.h"
#include "packages/backend/Runtime/BackendInstaller.h"
#include "packages/backend/Runtime/Settings/BackendApiSettings.h"
#include "packages/common/Runtime/CancellationTokenIds.h"
#include "packages/common/Runtime/FloatEqualityComparer.h"
#include "packages/common/Runtime/Storage/PersistentStorageManager.h"
#include "packages/inputsystem/Runtime/Scripts/InputSystemInstaller.h"
#include "packages/inputsystem/Runtime/Scripts/Settings/KelmoraInputSettings.h"
#include "packages/network-client/Runtime/NetworkClientSettings.h"
#include "packages/ui/Runtime/WindowsSystem/Installer/WindowsSystemInstaller.h"
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/WindowPathCacheBase.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"

namespace Game {

// The names given here are repeated in CheckSettings, so a required field that is added or renamed
// has to be changed in both for the error message to name it correctly.
void MainSystemsInstaller::Describe(Engine::TypeDescription<MainSystemsInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>()
        .Field("addressableSettings", &MainSystemsInstaller::addressableSettings)
        .Field("backendApiSettings", &MainSystemsInstaller::backendApiSettings)
        .Field("networkSettings", &MainSystemsInstaller::networkSettings)
        .Field("windowPathCache", &MainSystemsInstaller::windowPathCache)
        .Field("loadingScreenSettings", &MainSystemsInstaller::loadingScreenSettings)
        .Field("kelmoraInputSettings", &MainSystemsInstaller::kelmoraInputSettings)
        .Field("gameplaySettings", &MainSystemsInstaller::gameplaySettings);
}

void MainSystemsInstaller::CheckSettings() const {
    const std::pair<bool, const char*> fields[] = {
        {addressableSettings != nullptr, "addressableSettings"},
        {backendApiSettings != nullptr, "backendApiSettings"},
        {networkSettings != nullptr, "networkSettings"},
        {windowPathCache != nullptr, "windowPathCache"},
        {loadingScreenSettings != nullptr, "loadingScreenSettings"},
        {kelmoraInputSettings != nullptr, "kelmoraInputSettings"},
        {gameplaySettings != nullptr, "gameplaySettings"},
    };
    // Stops at the first unset field in table order: with networkSettings and gameplaySettings
    // both missing, the message names networkSettings alone.
    for (const auto& [set, name] : fields)
        if (!set)
            throw Engine::InvalidOperationException(std::string("MainSystemsInstaller needs its settings asset \"") +
                                                    name + "\".");
}

// The order below is the order of the container's start-up hooks: each service's Initialize runs after
// the ones bound before it.
void MainSystemsInstaller::InstallBindings() {
    // Runs before any binding, so a missing asset fails here by name and not later inside a
    // sub-installer that received a null pointer.
    CheckSettings();
    InstallServices();
    InstallInterface();
    InstallContent();
    InstallGameState();
    InstallLoading();
}

void MainSystemsInstaller::InstallServices() {
    Engine::DI::DiContainer& container = Container();
    container.Install<Kelmora::Ads::Applovin::ApplovinAdsInstaller>();
    // The explicit shared_ptr conversion passes the settings under their interface type; ownership
    // is still shared with this installer's field.
    container.Install<Kelmora::Backend::BackendInstaller>(
        backendApiSettings, std::shared_ptr<Kelmora::NetworkClient::INetworkClientSettings>(networkSettings));
    container.Install<Analytics::AnalyticsServiceInstaller>();
    // The same two assets serve again with their roles swapped: networkSettings goes in as its own
    // type, backendApiSettings under an interface.
    container.Install<Connection::ConnectionInstaller>(
        networkSettings, std::shared_ptr<Kelmora::PingService::IPingUrlSettings>(backendApiSettings));
    // NonLazy has the save system created at start-up even when nothing asks for it; the other
    // bindings written out in this class do not request that.
    container.BindInterfacesAndSelfTo<Gameplay::State::SaveSystem>().AsSingle().NonLazy();
}

void MainSystemsInstaller::InstallInterface() {
    Engine::DI::DiContainer& container = Container();
    container.Bind<Kelmora::AssetLoader::IPrefabFactory>().To<Kelmora::AssetLoader::InstantiateObjectFactory>().AsSingle();
    container.Install<Kelmora::UI::WindowsSystem::Installer::WindowsSystemInstaller>(
        std::shared_ptr<Kelmora::UI::WindowsSystem::IWindowPathResolver>(windowPathCache));
    container.Install<Loading::Intallers::LoadingUiInstaller>(loadingScreenSettings);
    container.Install<Kelmora::InputSystem::InputSystemInstaller>(kelmoraInputSettings);
}

void MainSystemsInstaller::InstallContent() {
    Engine::DI::DiContainer& container = Container();
    container.Bind<Kelmora::AddressableAssets::Logging::IAddressableLogger>().To<Content::AddressableLogger>().AsSingle();
    // Binding the type and its interfaces together makes one instance answer for all of them, so
    // callers share the same cache.
    container.BindInterfacesAndSelfTo<Kelmora::AddressableAssets::HandleMemoryCache>().AsSingle();
    container.Bind<Kelmora::AssetLoader::IAssetLoader>().To<Kelmora::AssetLoader::AddressableAssetLoader>().AsSingle();
    container.Install<Kelmora::AddressableAssets::AddressableInstaller>(addressableSettings);
}

void MainSystemsInstaller::InstallGameState() {
    Engine::DI::DiContainer& container = Container();
    container.Bind<Haptics::HapticController>().AsSingle();
    container.Bind<Storage::IGameStorage>().To<Storage::GameStorage>().AsSingle();
    container.Bind<Settings::ISettings>().To<Settings::SettingsService>().AsSingle();
    // The id keeps this token apart from other CancellationToken bindings and must match the one
    // in SceneLoader's Inject list. The token comes from this installer, so session work such as a
    // scene switch is cancelled when the installer is destroyed.
    container.Bind<Engine::CancellationToken>()
        .WithId(Kelmora::Common::CancellationTokenIds::Session)
        .FromMethod([this] { return GetCancellationTokenOnDestroy(); })
        .AsSingle();
    container.Bind<Kelmora::Common::IEqualityComparer<float>>().FromInstance(
        std::make_shared<Kelmora::Common::FloatEqualityComparer>(
            Kelmora::Common::FloatEqualityComparer::DefaultTolerance));
    // The path is read when the manager is created, not while bindings are being installed.
    container.Bind<Kelmora::Common::Storage::PersistentStorageManager>()
        .FromMethod([] {
            return std::make_shared<Kelmora::Common::Storage::PersistentStorageManager>(
                Engine::Application::persistentDataPath());
        })
        .AsSingle();
}

void MainSystemsInstaller::InstallLoading() {
    Engine::DI::DiContainer& container = Container();
    // Bound through its interfaces only, so this line gives no binding for StageLoader itself.
    container.BindInterfacesTo<Scene::StageLoader>().AsSingle();
    container.Bind<Scene::CurrentLocationProvider>().AsSingle();
    // A single instance matters because the loader remembers which scene is loaded; a second one
    // would start with no recorded scene and would not unload the first one's.
    container.Bind<Loading::SceneLoader>().AsSingle();
    container.Bind<Gameplay::PlayerSkinSelection>().AsSingle();
    // SceneLoader takes these settings in its constructor, so this binding has to exist before the
    // loader is first resolved; CheckSettings has already ruled out null.
    container.BindInstance(gameplaySettings).AsSingle();
}

} // namespace Game
