#pragma once

// Game.MainSystemsInstaller: the first scene's main installer. It binds the application's services in
// a fixed order (ads, backend, analytics, connection, saving, windows, loading screen, input, content,
// haptics, storage and settings, the Session token, loading and the round's shared settings). Its
// seven settings assets are fields of the scene file; InstallBindings throws InvalidOperationException
// naming the first one missing.

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"

#include <memory>

namespace Kelmora::AddressableAssets::Settings {
class AddressableSettings;
}
namespace Kelmora::Backend::Settings {
class BackendApiSettings;
}
namespace Kelmora::NetworkClient {
class NetworkClientSettings;
}
namespace Kelmora::UI::WindowsSystem::WindowPathCache {
class WindowPathCacheBase;
}
namespace Kelmora::InputSystem::Settings {
class KelmoraInputSettings;
}
namespace Game::Loading {
class LoadingScreenSettings;
}
namespace Game::Gameplay {
class GameplaySettings;
}

namespace Game {

class MainSystemsInstaller final : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<MainSystemsInstaller>& type);
    void InstallBindings() override;

private:
    void CheckSettings() const;
    void InstallServices();
    void InstallInterface();
    void InstallContent();
    void InstallGameState();
    void InstallLoading();

    std::shared_ptr<Kelmora::AddressableAssets::Settings::AddressableSettings> addressableSettings;
    std::shared_ptr<Kelmora::Backend::Settings::BackendApiSettings> backendApiSettings;
    std::shared_ptr<Kelmora::NetworkClient::NetworkClientSettings> networkSettings;
    std::shared_ptr<Kelmora::UI::WindowsSystem::WindowPathCache::WindowPathCacheBase> windowPathCache;
    std::shared_ptr<Loading::LoadingScreenSettings> loadingScreenSettings;
    std::shared_ptr<Kelmora::InputSystem::Settings::KelmoraInputSettings> kelmoraInputSettings;
    std::shared_ptr<Gameplay::GameplaySettings> gameplaySettings;
};

} // namespace Game

ENGINE_TYPE_NAME(Game::MainSystemsInstaller, "Game.MainSystemsInstaller")
