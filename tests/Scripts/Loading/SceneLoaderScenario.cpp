/*
 * Prepares real packed content for the scene loader tests and gives them a loader to run against
 * it. SetUp writes the scenes and manifest, packs them, configures the content system on that
 * folder and builds the loader last, on the controller inherited from the base scenario. Tests
 * then advance time by Frame() or Settle().
 */
#include "tests/Scripts/Loading/SceneLoaderScenario.h"

#include "Scripts/Gameplay/RegisterGameplayTypes.h"

#include "engine/content/ContentOptions.h"
#include "engine/content/ContentPacker.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/web/WebTransfers.h"
#include "tests/support/RunFramesUntil.h"

namespace LoadingTests {

void SceneLoaderScenario::SetUp() {
    // The base goes first because MakeLoader below needs its controller.
    LoadingScreenScenario::SetUp();
    Game::Gameplay::RegisterGameplayTypes();
    content.Write("Levels/Menu.scene.json", R"({"objects": [{"name": "MenuRoot"}]})");
    content.Write("Levels/Arena.scene.json", R"({"objects": [{"name": "ArenaRoot"}]})");
    content.Write(Engine::Content::ContentPacker::ManifestPath, R"({"catalogId": "LoaderContent", "bundles": [
        {"name": "menu", "dependencies": [], "assets": [{"key": "Menu", "path": "Levels/Menu.scene.json"}]},
        {"name": "arena", "dependencies": [], "assets": [{"key": "Arena", "path": "Levels/Arena.scene.json"}]}]})");
    // Packing works from the files in the folder, so both scenes and the manifest must be written
    // before it.
    Engine::Content::ContentPacker::Write(content.Path(),
                                          Engine::Content::ContentPacker::Pack(content.Path()));
    Engine::Content::ContentSystem::Configure(Engine::Content::ContentOptions::Defaults(content.Path()));
    contentAssets = std::make_shared<Engine::AssetDatabase>(content.Path());
    // Settings() loads through contentAssets, so the database has to exist by now.
    loader = MakeLoader();
}

void SceneLoaderScenario::TearDown() {
    // The loader lets go of the controller before the base takes its own state down.
    loader.reset();
    LoadingScreenScenario::TearDown();
}

std::shared_ptr<Game::Gameplay::GameplaySettings>
SceneLoaderScenario::Settings(const std::string& gameplayKey) {
    const std::string file = "Settings/" + gameplayKey + ".asset.json";
    // The key is spliced between two raw strings: "Arena" gives {"guid": "Arena"}. A key absent
    // from the manifest, such as "Missing", still yields loadable settings, so the failure comes
    // only when the scene is loaded.
    content.Write(file,
                  R"({"type": "Game.Gameplay.GameplaySettings", "fields": {"gameplayScene": {"guid": ")" +
                      gameplayKey + R"("}, "mainMenuScene": {"guid": "Menu"}}})");
    return contentAssets->Load<Game::Gameplay::GameplaySettings>(file);
}

std::shared_ptr<Game::Loading::SceneLoader> SceneLoaderScenario::MakeLoader(const std::string& gameplayKey) {
    return std::make_shared<Game::Loading::SceneLoader>(controller, Settings(gameplayKey), location,
                                                        session.Token());
}

void SceneLoaderScenario::Frame() {
    // File reads need real time, hence the short wait. The frame itself has a time step of 0.0.
    Engine::Web::WebTransfers::WaitForActivity(5);
    runtime.RunFrames(1, 0.0);
}

bool SceneLoaderScenario::Settle(const Engine::TaskHandle<void>& task) {
    return TestSupport::RunFramesUntil(runtime, [&] { return task.IsCompleted(); });
}

int SceneLoaderScenario::Loaded(const std::string& name) {
    // Counts instead of stopping at the first match, so a scene loaded twice shows up as 2.
    int count = 0;
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
        if (Engine::SceneManager::GetSceneAt(i).name() == name &&
            Engine::SceneManager::GetSceneAt(i).isLoaded())
            ++count;
    return count;
}

} // namespace LoadingTests
