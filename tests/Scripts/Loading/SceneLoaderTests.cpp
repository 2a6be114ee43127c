/*
 * Checks scene switching from start to finish: the order of unload and load, the recorded
 * location, and how long the loading screen stays up. Tests start a loader task, which runs up to
 * its first wait, inspect the state before any frame, then run frames until it ends. Showing the
 * screen is tied to guards, so the canvas state tells whether some guard is still held. Unload
 * counts are compared with a value taken earlier in the same test, and the last test runs the
 * stage loader next to the scene loader to show that each tracks its own scene.
 */
#include "tests/Scripts/Loading/SceneLoaderScenario.h"

#include "Scripts/Scene/StageLoader.h"

#include "engine/content/ContentOperationException.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/ExceptionAs.h"
#include "engine/core/SceneManager.h"

namespace {

using Engine::Start;
using Engine::TaskHandle;
using Game::Loading::LoadingProgressDisposableGuard;

// Adds the step most tests begin with, a finished first menu load, and a count of started scene
// unloads.
class SceneLoaderTest : public LoadingTests::SceneLoaderScenario {
protected:
    // The first LoadMainMenu, under a start-up guard as start-up makes it.
    void LoadFirstMainMenu() {
        // The guard is a local, so it is released when this helper returns and callers start with
        // the screen hidden.
        LoadingProgressDisposableGuard startUp = controller->ShowLoadingScreen();
        TaskHandle<void> menu = Start(loader->LoadMainMenu());
        ASSERT_TRUE(Settle(menu));
        ASSERT_TRUE(menu.IsCompletedSuccessfully()) << Engine::DescribeException(menu.Exception());
    }
    int Unloads() const {
        // The entry may be absent when no unload has started, which reads as 0. Callers compare
        // differences, not absolute counts.
        auto found = Engine::Content::ContentSystem::Counters().operationsStarted.find("UnloadScene");
        return found == Engine::Content::ContentSystem::Counters().operationsStarted.end() ? 0
                                                                                           : found->second;
    }
};

TEST_F(SceneLoaderTest, TheFirstMainMenuLoadTakesNoGuardOfItsOwnAndRecordsTheMainMenu) {
    LoadingProgressDisposableGuard startUp = controller->ShowLoadingScreen();
    TaskHandle<void> menu = Start(loader->LoadMainMenu());
    EXPECT_FALSE(location->CurrentLocationId().has_value()) << "empty before the load completes";
    // Released while the load is still pending. A guard held by the loader would keep the canvas
    // on here.
    startUp.Dispose();
    EXPECT_FALSE(CanvasEnabled()) << "the loader holds no guard: releasing start-up's hides the screen";
    ASSERT_TRUE(Settle(menu));
    ASSERT_TRUE(menu.IsCompletedSuccessfully()) << Engine::DescribeException(menu.Exception());
    EXPECT_EQ(Location(), "Menu");
    EXPECT_EQ(Loaded("Menu"), 1);
    EXPECT_EQ(Loaded("First"), 1) << "loaded additively";
    EXPECT_FALSE(CanvasEnabled());
}

TEST_F(SceneLoaderTest, TheFirstLoadReportsItsProgressToStartUpsScreen) {
    // Held to the end of the test, so the screen is still up when the bar is read.
    LoadingProgressDisposableGuard startUp = controller->ShowLoadingScreen();
    TaskHandle<void> menu = Start(loader->LoadMainMenu());
    ASSERT_TRUE(Settle(menu));
    EXPECT_GT(Bar(), 0.0f) << "the load's fraction reached the bar";
    EXPECT_TRUE(CanvasEnabled());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SceneLoaderTest, GameplaySwitchUnloadsTheMenuAndLoadsTheArenaUnderTheScreen) {
    LoadFirstMainMenu();
    ASSERT_FALSE(CanvasEnabled());
    TaskHandle<void> game = Start(loader->LoadGameplayScene());
    // Checked before any frame runs: the switch must raise the screen as soon as it starts.
    EXPECT_TRUE(CanvasEnabled());
    std::vector<float> bar;
    bool barEverShown = false;
    bool menuGoneBeforeArena = false;
    // The cap of 2000 frames turns a switch that never ends into a failed assertion below instead
    // of a hang.
    for (int frame = 0; frame < 2000 && !game.IsCompleted(); ++frame) {
        Frame();
        // The frame just run may have finished the switch, which hides the screen and changes the
        // location, so these checks hold only while it is pending.
        if (!game.IsCompleted()) {
            EXPECT_TRUE(CanvasEnabled()) << "frame " << frame;
            EXPECT_EQ(Location(), "Menu") << "frame " << frame;
        }
        barEverShown = barEverShown || BarShown();
        bar.push_back(Bar());
        // Stays true once one frame has seen neither scene loaded. Loading the arena before
        // unloading the menu would leave at least one of them loaded throughout.
        menuGoneBeforeArena = menuGoneBeforeArena || (Loaded("Menu") == 0 && Loaded("Arena") == 0);
    }
    ASSERT_TRUE(game.IsCompletedSuccessfully()) << Engine::DescribeException(game.Exception());
    EXPECT_EQ(Location(), "Arena");
    EXPECT_EQ(Loaded("Menu"), 0);
    EXPECT_EQ(Loaded("Arena"), 1);
    EXPECT_EQ(Loaded("First"), 1);
    EXPECT_TRUE(menuGoneBeforeArena) << "the menu is unloaded before the arena loads";
    EXPECT_FALSE(CanvasEnabled()) << "the last guard was released";
    EXPECT_FALSE(barEverShown) << "nothing shows the bar during a switch";
    ASSERT_FALSE(bar.empty());
    // Compares neighbouring samples: 0.2, 0.2, 0.5 passes, while 0.5 followed by 0.2 fails.
    for (std::size_t i = 1; i < bar.size(); ++i)
        EXPECT_GE(bar[i], bar[i - 1]) << "the bar never moves back (frame " << i << ")";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SceneLoaderTest, AnOuterGuardKeepsTheScreenUpAfterTheSwitch) {
    LoadFirstMainMenu();
    // Two guards overlap during the switch, this one and the loader's. The screen may go only when
    // the second of them is released.
    LoadingProgressDisposableGuard outer = controller->ShowLoadingScreen();
    TaskHandle<void> game = Start(loader->LoadGameplayScene());
    ASSERT_TRUE(Settle(game));
    EXPECT_TRUE(CanvasEnabled());
    outer.Dispose();
    EXPECT_FALSE(CanvasEnabled());
}

TEST_F(SceneLoaderTest, AFailedLoadReleasesItsGuardAndKeepsTheLocationAndALaterSwitchStillLoads) {
    // Replaced before the first menu load, so the loader that records the menu is also the one
    // whose gameplay key is not in the manifest.
    loader = MakeLoader("Missing");
    LoadFirstMainMenu();
    ASSERT_EQ(Location(), "Menu");
    // Kept for comparison, because the loader's record is expected to still name this scene after
    // it has been unloaded.
    const Engine::Scene menuScene = loader->CurrentScene()->Scene();
    const int unloadsBefore = Unloads();
    TaskHandle<void> game = Start(loader->LoadGameplayScene());
    ASSERT_TRUE(Settle(game));
    EXPECT_TRUE(game.IsFaulted());
    EXPECT_FALSE(CanvasEnabled());
    EXPECT_EQ(Location(), "Menu") << "kept after the failed load";
    EXPECT_EQ(Loaded("Menu"), 0) << "the menu was unloaded before the load failed";
    ASSERT_TRUE(loader->CurrentScene().has_value());
    EXPECT_EQ(loader->CurrentScene()->Scene(), menuScene) << "still the scene unloaded before the load";

    // The failed switch has already used the one unload allowed since unloadsBefore. Trying to
    // unload the stale record again would raise the count to two.
    TaskHandle<void> menu = Start(loader->LoadMainMenu());
    ASSERT_TRUE(Settle(menu));
    ASSERT_TRUE(menu.IsCompletedSuccessfully()) << Engine::DescribeException(menu.Exception());
    EXPECT_EQ(Unloads(), unloadsBefore + 1) << "the recorded menu, already gone, is not unloaded again";
    EXPECT_EQ(Loaded("Menu"), 1);
    EXPECT_EQ(Location(), "Menu");
    EXPECT_FALSE(CanvasEnabled());
}

TEST_F(SceneLoaderTest, ACancelledSwitchReleasesItsGuardAndKeepsTheLocation) {
    LoadFirstMainMenu();
    TaskHandle<void> game = Start(loader->LoadGameplayScene());
    // The loader was built with this source's token. Cancelling before any frame has run catches
    // the switch while it is under way.
    session.Cancel();
    ASSERT_TRUE(Settle(game));
    // Cancellation must end the task as cancelled, not as faulted.
    EXPECT_TRUE(game.IsCanceled());
    EXPECT_FALSE(CanvasEnabled());
    EXPECT_EQ(Location(), "Menu");
}

TEST_F(SceneLoaderTest, TwoSwitchesInOneFrameLoadOneArenaAndTheSecondFailsAtItsUnload) {
    LoadFirstMainMenu();
    // Both calls start before a frame runs, so both set out to unload the same menu and only one
    // can succeed. Forget() leaves no handle to inspect, so the loser's exception is looked for in
    // `unobserved`.
    loader->LoadGameplayScene().Forget();
    loader->LoadGameplayScene().Forget();
    EXPECT_TRUE(CanvasEnabled());
    // Waits for both conditions: the arena may be loaded while a guard is still held.
    for (int frame = 0; frame < 2000 && (Loaded("Arena") == 0 || CanvasEnabled()); ++frame)
        Frame();
    EXPECT_EQ(Loaded("Arena"), 1);
    EXPECT_EQ(Location(), "Arena");
    EXPECT_FALSE(CanvasEnabled()) << "both guards were released";
    ASSERT_EQ(unobserved.size(), 1u);
    EXPECT_NE(Engine::ExceptionAs<Engine::Content::ContentOperationException>(unobserved[0]), nullptr)
        << Engine::DescribeException(unobserved[0]);
}

TEST_F(SceneLoaderTest, ReloadUnloadsOnceAndLoadsTheArenaAgain) {
    LoadFirstMainMenu();
    TaskHandle<void> game = Start(loader->LoadGameplayScene());
    ASSERT_TRUE(Settle(game));
    // Both loads produce a scene named "Arena", so the old scene value is needed to tell them
    // apart. A count of 1 would also hold if the reload did nothing.
    const Engine::Scene first = loader->CurrentScene()->Scene();
    const int unloadsBefore = Unloads();
    TaskHandle<void> reload = Start(loader->ReloadGameplayScene());
    EXPECT_TRUE(CanvasEnabled());
    ASSERT_TRUE(Settle(reload));
    ASSERT_TRUE(reload.IsCompletedSuccessfully()) << Engine::DescribeException(reload.Exception());
    EXPECT_EQ(Unloads(), unloadsBefore + 1);
    EXPECT_EQ(Loaded("Arena"), 1);
    EXPECT_FALSE(first.isLoaded());
    EXPECT_TRUE(loader->CurrentScene()->Scene().isLoaded());
    EXPECT_EQ(Location(), "Arena");
    EXPECT_FALSE(CanvasEnabled());
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(SceneLoaderTest, TheStageLoaderUnloadsNothingBeforeItHasLoadedAndReadiesItsScene) {
    LoadFirstMainMenu();
    // The first scene and the menu are both present, so a stage loader that unloaded something not
    // its own would have a target.
    ASSERT_GE(Engine::SceneManager::sceneCount(), 2);
    auto stage = std::make_shared<Game::Scene::StageLoader>(loader);
    const int unloadsBefore = Unloads();
    TaskHandle<void> unload = Start(stage->UnloadAsync(controller, {}));
    // No frame has run since the start, so the task has to finish without waiting.
    EXPECT_TRUE(unload.IsCompletedSuccessfully()) << "nothing recorded: nothing to do";
    LoadingProgressDisposableGuard guard = controller->ShowLoadingScreen();
    TaskHandle<void> load =
        Start(stage->LoadAsync(Kelmora::AddressableAssets::AssetReferenceScene("Arena"), controller, {}));
    ASSERT_TRUE(Settle(load));
    ASSERT_TRUE(load.IsCompletedSuccessfully()) << Engine::DescribeException(load.Exception());
    EXPECT_EQ(Unloads(), unloadsBefore);
    EXPECT_EQ(Loaded("Menu"), 1) << "the scene loader's scene is not the stage loader's";
    // Readying makes the loaded arena the active scene, again without a frame.
    TaskHandle<void> ready = Start(stage->ReadyAsync(controller, {}));
    EXPECT_TRUE(ready.IsCompletedSuccessfully());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Arena");

    // Loading the same key again must replace the stage loader's scene: one more unload, and one
    // arena instead of two.
    TaskHandle<void> again =
        Start(stage->LoadAsync(Kelmora::AddressableAssets::AssetReferenceScene("Arena"), controller, {}));
    ASSERT_TRUE(Settle(again));
    ASSERT_TRUE(again.IsCompletedSuccessfully()) << Engine::DescribeException(again.Exception());
    EXPECT_EQ(Unloads(), unloadsBefore + 1) << "its own scene went first";
    EXPECT_EQ(Loaded("Arena"), 1);
    EXPECT_EQ(Location(), "Menu") << "the stage loader records no location";
}

} // namespace
