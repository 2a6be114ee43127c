/*
 * Answers each Single scene load with an additive load of the console scene.
 */
#include "apps/arena/ConsoleScene.h"

#include "engine/core/LoadSceneMode.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Arena {

ConsoleScene::ConsoleScene() {
    loaded_ = Engine::SceneManager::sceneLoaded().Subscribe([](Engine::Scene, Engine::LoadSceneMode mode) {
        // Without this test the console's own additive load would trigger another.
        if (mode == Engine::LoadSceneMode::Single)
            Engine::SceneManager::LoadScene(Name, Engine::LoadSceneMode::Additive);
    });
}

} // namespace Arena
