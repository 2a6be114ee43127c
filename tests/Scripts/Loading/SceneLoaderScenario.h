#pragma once

#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Loading/SceneLoader.h"
#include "Scripts/Scene/CurrentLocationProvider.h"
#include "tests/Scripts/Loading/LoadingScreenScenario.h"

#include "tests/support/TempFolder.h"

#include "engine/core/CancellationTokenSource.h"
#include "engine/tasks/TaskHandle.h"

#include <memory>
#include <string>

namespace LoadingTests {

// Two small content scenes, "Menu" and "Arena" (bundles "menu" and "arena"), packed into a temporary
// content folder and loaded from it by file URL, with gameplay settings naming them, and a scene loader
// over the game's loading screen. The first scene ("First") stays loaded throughout.
class SceneLoaderScenario : public LoadingScreenScenario {
protected:
    void SetUp() override;
    void TearDown() override;

    // Settings whose gameplay scene is `gameplayKey`.
    std::shared_ptr<Game::Gameplay::GameplaySettings> Settings(const std::string& gameplayKey);
    std::shared_ptr<Game::Loading::SceneLoader> MakeLoader(const std::string& gameplayKey = "Arena");
    // Runs frames (and waits briefly for file reads) until the task has ended.
    bool Settle(const Engine::TaskHandle<void>& task);
    void Frame();
    // Loaded scenes of that name.
    static int Loaded(const std::string& name);
    std::string Location() const { return location->CurrentLocationId().value_or("<none>"); }

    TestSupport::TempFolder content;
    std::shared_ptr<Engine::AssetDatabase> contentAssets;
    std::shared_ptr<Game::Scene::CurrentLocationProvider> location =
        std::make_shared<Game::Scene::CurrentLocationProvider>();
    Engine::CancellationTokenSource session;
    std::shared_ptr<Game::Loading::SceneLoader> loader;
};

} // namespace LoadingTests
