#pragma once

// Arena.StartupScreenSteps: start-up's loading screen steps until the bootstrap exists. From its Start
// it holds the screen, starts the fake progress, shows the bar, loads the main menu, takes the bar to 1
// and lets the screen go; it logs where the content comes from, the bar before the screen hides
// ("Start-up: loading bar at 1"), the screen hiding, and every location the scene loader records
// ("Location: MainMenu").

#include "Scripts/Loading/ILoadingUIController.h"
#include "Scripts/Loading/SceneLoader.h"
#include "Scripts/Loading/UI/LoadingUI.h"
#include "Scripts/Scene/CurrentLocationProvider.h"

#include "packages/common/Runtime/CancellationTokenIds.h"

#include "engine/assets/Fwd.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Id.h"
#include "engine/di/Inject.h"
#include "engine/di/Injectable.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Arena {

class StartupScreenSteps : public Engine::MonoBehaviour, public Engine::DI::Injectable<StartupScreenSteps> {
public:
    using Inject = Engine::DI::Inject<
        std::shared_ptr<Game::Loading::ILoadingUIController>, std::shared_ptr<Game::Loading::SceneLoader>,
        std::shared_ptr<Game::Scene::CurrentLocationProvider>, Game::Loading::UI::LoadingUI*,
        Engine::DI::Id<Engine::CancellationToken, Kelmora::Common::CancellationTokenIds::Session>>;

    static void Describe(Engine::TypeDescription<StartupScreenSteps>& type);
    void Construct(std::shared_ptr<Game::Loading::ILoadingUIController> loadingUIController,
                   std::shared_ptr<Game::Loading::SceneLoader> sceneLoader,
                   std::shared_ptr<Game::Scene::CurrentLocationProvider> currentLocationProvider,
                   Game::Loading::UI::LoadingUI* loadingUI, Engine::CancellationToken sessionToken);

    void Start() override;
    void Update() override;

private:
    static Engine::Task<void> Run(std::shared_ptr<Game::Loading::ILoadingUIController> loading,
                                  std::shared_ptr<Game::Loading::SceneLoader> sceneLoader,
                                  Engine::Ref<Game::Loading::UI::LoadingUI> view,
                                  Engine::CancellationToken session);

    std::shared_ptr<Game::Loading::ILoadingUIController> loadingUIController;
    std::shared_ptr<Game::Loading::SceneLoader> sceneLoader;
    std::shared_ptr<Game::Scene::CurrentLocationProvider> currentLocationProvider;
    Engine::Ref<Game::Loading::UI::LoadingUI> loadingUI;
    Engine::CancellationToken sessionToken;
    std::optional<std::string> loggedLocation;
};

} // namespace Arena

ENGINE_TYPE_NAME(Arena::StartupScreenSteps, "Arena.StartupScreenSteps")
