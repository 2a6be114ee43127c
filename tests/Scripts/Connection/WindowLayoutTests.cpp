#include "Scripts/Connection/RegisterConnectionTypes.h"
#include "Scripts/Launcher/EULA/RegisterEulaTypes.h"
#include "Scripts/Loading/RegisterLoadingTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/WindowPathResourceCache.h"

#include <gtest/gtest.h>

namespace ConnectionTests {
namespace {

// The two start-up windows are found through the shipped path cache, animate in unscaled time (the
// error window stops game time) and sort above the loading screen, so the terms window shows over the
// held screen and takes its clicks.
TEST(StartUpWindowTemplates, AreCachedAnimateInUnscaledTimeAndSortAboveTheLoadingScreen) {
    Engine::EngineRuntime runtime;
    Engine::SceneManager::CreateScene("Connection");
    Game::Connection::RegisterConnectionTypes();
    Game::Launcher::EULA::RegisterEulaTypes();
    Game::Loading::RegisterLoadingTypes();
    auto assets = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
    auto cache = assets->Load<Kelmora::UI::WindowsSystem::WindowPathCache::WindowPathResourceCache>(
        "Settings/WindowPathResourceCache.asset.json");
    Engine::GameObject* screen = Engine::Instantiate(*assets->Load<Engine::ObjectTemplate>("UI/Loading/LoadingScreen.prefab.json"));
    const int screenOrder = screen->GetComponent<Engine::UI::Canvas>()->sortingOrder();

    for (const std::string name : {"EULAWindow", "ConnectionErrorWindow"}) {
        SCOPED_TRACE(name);
        const std::string path = cache->GetPath(name);
        ASSERT_EQ(path, "UI/Windows/" + name + ".prefab.json");
        Engine::GameObject* window = Engine::Instantiate(*assets->Load<Engine::ObjectTemplate>(path));
        EXPECT_GT(window->GetComponent<Engine::UI::Canvas>()->sortingOrder(), screenOrder);
        ASSERT_NE(window->GetComponent<Engine::Animator>(), nullptr);
        EXPECT_EQ(window->GetComponent<Engine::Animator>()->updateMode(), Engine::AnimatorUpdateMode::UnscaledTime);
    }
}

} // namespace
} // namespace ConnectionTests
