/*
 * Checks what the first scene's container holds once the scene is loaded through StartupFixture.
 * One test resolves the shared services twice to see that the instance stays the same; the other
 * looks at the scene's own objects and settings, and at a session token that must be cancelled
 * when the scenes are unloaded. No frames are stepped in the test bodies, so they see the state
 * that loading leaves.
 */
#include "tests/support/startup/StartupFixture.h"

#include "Scripts/Analytics/IMainAnalyticEventsSender.h"
#include "Scripts/Analytics/MainAnalyticEventsSender.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Haptics/HapticController.h"
#include "Scripts/Loading/ILoadingUIController.h"
#include "Scripts/Loading/SceneLoader.h"
#include "Scripts/Loading/UI/LoadingUI.h"
#include "Scripts/Scene/IStageLoader.h"
#include "Scripts/Settings/ISettings.h"
#include "Scripts/Storage/IGameStorage.h"
#include "packages/ads/Runtime/IAdsService.h"
#include "packages/common/Runtime/CancellationTokenIds.h"
#include "packages/common/Runtime/IEqualityComparer.h"
#include "packages/common/Runtime/Storage/PersistentStorageManager.h"
#include "packages/logger/IClientLogger.h"
#include "packages/ping-service/IErrorHandler.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include "engine/core/CancellationToken.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using FirstSceneComposition = TestSupport::StartupFixture;

// Resolves T twice and compares the pointers, so a binding that builds a new object per request
// fails. The first result is held meanwhile, which keeps a second object from being created at the
// same address and passing by chance. T is the exact type the container is asked for, here a
// shared pointer to an interface or class.
template <class T>
void ExpectOneInstance(Engine::DI::DiContainer& container, const char* name) {
    // Adds the service name to failure messages, which would otherwise point at the same lines for
    // all the calls.
    SCOPED_TRACE(name);
    auto first = container.Resolve<T>();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(first, container.Resolve<T>());
}

TEST_F(FirstSceneComposition, TheSharedServicesResolveToOneInstanceEach) {
    LoadFirstScene();
    Engine::DI::DiContainer& container = FirstSceneContext()->Container();
    ExpectOneInstance<std::shared_ptr<Kelmora::PingService::IErrorHandler>>(container, "IErrorHandler");
    ExpectOneInstance<std::shared_ptr<Game::Loading::ILoadingUIController>>(container, "ILoadingUIController");
    ExpectOneInstance<std::shared_ptr<Game::Settings::ISettings>>(container, "ISettings");
    ExpectOneInstance<std::shared_ptr<Game::Loading::SceneLoader>>(container, "SceneLoader");
    ExpectOneInstance<std::shared_ptr<Kelmora::Logger::IClientLogger>>(container, "IClientLogger");
    ExpectOneInstance<std::shared_ptr<Game::Storage::IGameStorage>>(container, "IGameStorage");
    ExpectOneInstance<std::shared_ptr<Game::Haptics::HapticController>>(container, "HapticController");
    ExpectOneInstance<std::shared_ptr<Kelmora::Ads::IAdsService>>(container, "IAdsService");
    ExpectOneInstance<std::shared_ptr<Kelmora::Common::Storage::PersistentStorageManager>>(container,
                                                                                        "PersistentStorageManager");
    auto sender = container.Resolve<std::shared_ptr<Game::Analytics::IMainAnalyticEventsSender>>();
    // The interface is asked for but the concrete type is checked, so another implementation bound
    // in its place would fail.
    EXPECT_NE(dynamic_cast<Game::Analytics::MainAnalyticEventsSender*>(sender.get()), nullptr);
    EXPECT_NE(container.Resolve<std::shared_ptr<Game::Scene::IStageLoader>>(), nullptr);
}

TEST_F(FirstSceneComposition, TheSceneCarriesItsAssetsTheComparerAndTheSessionToken) {
    LoadFirstScene();
    Engine::DI::DiContainer& container = FirstSceneContext()->Container();
    auto comparer = container.Resolve<std::shared_ptr<Kelmora::Common::IEqualityComparer<float>>>();
    // The first pair is about 0.000009 apart and counts as equal; the second, about 0.00002 apart,
    // does not.
    EXPECT_TRUE(comparer->Equals(1.0f, 1.000009f));
    EXPECT_FALSE(comparer->Equals(1.0f, 1.00002f));
    auto settings = container.Resolve<std::shared_ptr<Game::Gameplay::GameplaySettings>>();
    EXPECT_EQ(settings->MainMenuScene().RuntimeKey(), "MainMenu");
    EXPECT_EQ(settings->GameplayScene().RuntimeKey(), "Gameplay");
    auto* ui = container.Resolve<Game::Loading::UI::LoadingUI*>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->gameObject().name(), "LoadingScreen") << "the loading screen template, cloned in place";
    auto* manager = container.Resolve<Kelmora::UI::WindowsSystem::WindowManager*>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().name(), "WindowManager");

    // Resolved by id, which picks out this token among others of the same type. The local copy is
    // used after the unload, when the container reference and the raw pointers above must no
    // longer be touched.
    auto session = container.ResolveId<Engine::CancellationToken>(Kelmora::Common::CancellationTokenIds::Session);
    // Checked before the unload too, so that the cancellation seen afterwards can be put down to
    // it.
    EXPECT_FALSE(session.IsCancellationRequested());
    Engine::SceneManager::UnloadEverything();
    EXPECT_TRUE(session.IsCancellationRequested()) << "the Session token ends with the first scene";
}

} // namespace
