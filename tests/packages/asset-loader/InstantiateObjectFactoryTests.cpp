/*
 * Checks asset references on their own and then the factory that loads a template and creates its
 * object under a parent. The factory tests watch the parent's child count to see what was created,
 * and the load counter and handle cache to see what was loaded. Creation runs as a task that has
 * to be settled before its result is read.
 */
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "packages/addressable-assets/Runtime/AssetReferencePrefab.h"
#include "packages/addressable-assets/Runtime/AssetReferenceScene.h"
#include "packages/addressable-assets/Runtime/Exceptions/InvalidGuidAddressableException.h"
#include "packages/addressable-assets/Runtime/HandleMemoryCache.h"
#include "tests/packages/asset-loader/AssetLoaderTest.h"

#include <gtest/gtest.h>

using namespace Kelmora::AssetLoader;
using AddressableTests::FixtureWindow;
using Engine::TaskHandle;

namespace {

class InstantiateObjectFactoryTest : public AssetLoaderTests::AssetLoaderTest {
protected:
    InstantiateObjectFactoryTest() {
        // The scene and then the parent are made before a test can call Create, which takes the
        // address of the parent's transform.
        Engine::SceneManager::CreateScene("Factory");
        parent = Engine::GameObject::Create("Parent");
    }
    // The default token can't be cancelled, so only the cancellation test passes one.
    TaskHandle<FixtureWindow*> Create(const std::string& key, Engine::CancellationToken token = {}) {
        return TaskHandle<FixtureWindow*>(
            Resolve<IPrefabFactory>()->CreateAsync<FixtureWindow>(key, &parent->transform(), token));
    }

    // Set in the constructor and not deleted by the fixture.
    Engine::GameObject* parent = nullptr;
};

} // namespace

TEST(AssetReferenceScene, ValidatesOnlyScenePathsInTheirLetterCase) {
    struct Case {
        const char* path;
        bool valid;
    };
    // An empty path passes as valid. The suffix is compared with its letter case, so .Scene.Json
    // is refused although .scene.json is accepted.
    const Case cases[] = {
        {"", true},
        {"Scenes/MainMenu.scene.json", true},
        {"Scenes/MainMenu.Scene.Json", false},
        {"UI/Window.prefab.json", false},
    };
    const Kelmora::AddressableAssets::AssetReferenceScene reference("MainMenu");
    for (const Case& c : cases)
        EXPECT_EQ(reference.ValidateAsset(c.path), c.valid) << c.path;
    EXPECT_EQ(reference.RuntimeKey(), "MainMenu");
}

TEST(AssetReferencePrefab, NamesItsSubObjectAfterTheComponentTypesShortName) {
    const Kelmora::AddressableAssets::AssetReferencePrefab<FixtureWindow> reference("window-pause");
    EXPECT_EQ(reference.RuntimeKey(), "window-pause");
    // The short name has no namespace, though the type lives in AddressableTests.
    EXPECT_EQ(reference.SubObjectName(), "FixtureWindow");
    EXPECT_TRUE(reference.ValidateAsset("UI/Window.prefab.json"));
    EXPECT_FALSE(reference.ValidateAsset("Scenes/MainMenu.scene.json"));
}

TEST_F(InstantiateObjectFactoryTest, TwoCreationsOfOneKeyMakeTwoInjectedObjectsFromOneLoad) {
    TaskHandle<FixtureWindow*> first = Create("Windows/Pause");
    ASSERT_TRUE(Settle(first));
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    // Started after the first has settled, so the template is already cached when the second
    // creation asks for it.
    TaskHandle<FixtureWindow*> second = Create("Windows/Pause");
    ASSERT_TRUE(Settle(second));
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    ASSERT_NE(first.Result(), nullptr);
    ASSERT_NE(second.Result(), nullptr);
    EXPECT_NE(first.Result(), second.Result());
    EXPECT_EQ(parent->transform().childCount(), 2);
    for (FixtureWindow* window : {first.Result(), second.Result()}) {
        EXPECT_EQ(window->transform().parent(), &parent->transform());
        // The component records whether injection came before its Awake. Awake code that uses
        // injected members depends on that order.
        EXPECT_TRUE(window->injectedBeforeAwake);
    }
    // Two objects from one load operation: the template is shared and only the instances are new.
    EXPECT_EQ(Counters().Started("LoadAsset"), 1);
}

TEST_F(InstantiateObjectFactoryTest, AFailedLoadCreatesNothingAndPassesTheErrorOn) {
    TaskHandle<FixtureWindow*> run = Create("Nope");
    ASSERT_TRUE(Settle(run));
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(run.Exception()),
                 Kelmora::AddressableAssets::Exceptions::InvalidGuidAddressableException);
    // The error comes from the load, before an object exists, so nothing is left under the parent.
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(InstantiateObjectFactoryTest, ACancelledCreationThrowsAndTheTemplateStaysLoaded) {
    TaskHandle<FixtureWindow*> first = Create("Windows/Pause");
    ASSERT_TRUE(Settle(first));
    Engine::CancellationTokenSource source;
    // Cancelled before Create is called, so the creation gets a token that has already fired.
    source.Cancel();
    TaskHandle<FixtureWindow*> cancelled = Create("Windows/Pause", source.Token());
    ASSERT_TRUE(Settle(cancelled));
    EXPECT_TRUE(cancelled.IsCanceled());
    // The one child belongs to the first creation, and the cancelled one added nothing.
    EXPECT_EQ(parent->transform().childCount(), 1);
    auto cache = Resolve<Kelmora::AddressableAssets::HandleMemoryCache>();
    // Asserted first, as GetHandle below needs an entry to return. Cancelling one creation must
    // not release a template that other objects came from.
    ASSERT_TRUE(cache->HasHandle("Windows/Pause"));
    EXPECT_TRUE(cache->GetHandle("Windows/Pause").IsValid());
}
