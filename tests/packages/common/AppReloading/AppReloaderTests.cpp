/*
 * Checks when a reload loads the first scene again and how the locker keeps reloads and holds
 * apart. A reload first waits until no hold is taken, then obtains the lock, requests the load and
 * releases the lock, all in one update; the engine builds the scene a frame later. Obtain and Hold
 * are tasks that hand out disposable handles, and disposing or destroying a handle gives up what
 * it stands for. The fixture boots the scene "Boot" once, so bootBuilds is 1 at the start of each
 * test and each completed reload adds one.
 */
#include "packages/common/Runtime/AppReloading/AppReloader.h"
#include "packages/common/Runtime/AppReloading/AppReloadingLocker.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tasks/TaskScheduler.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <vector>

namespace {

using Kelmora::Common::AppReloading::AppReloader;
using Kelmora::Common::AppReloading::AppReloadingLocker;

constexpr double Frame = 0.016;

class Marker : public Engine::MonoBehaviour {};

class AppReloadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reload returns no task to look at, so its failures can be seen only through this
        // handler. It captures the fixture, which is why TearDown removes it.
        Engine::TaskScheduler::SetUnobservedExceptionHandler(
            [this](std::exception_ptr failure) { unobserved.push_back(failure); });
        Engine::SceneManager::RegisterSceneBuilder("Boot", [this](Engine::Scene scene) {
            ++bootBuilds;
            Engine::GameObject::Create("BootObject", scene)->AddComponent<Marker>();
        });
        Engine::SceneManager::RegisterSceneBuilder(
            "Menu", [](Engine::Scene scene) { Engine::GameObject::Create("MenuObject", scene); });
        Engine::SceneManager::LoadScene("Boot");
        runtime.RunFrames(1, Frame);
    }
    void TearDown() override { Engine::TaskScheduler::SetUnobservedExceptionHandler(nullptr); }

    Engine::EngineRuntime runtime;
    // Must stay above reloader, whose initializer takes this pointer; members are initialized in
    // the order they are declared.
    std::shared_ptr<AppReloadingLocker> locker = std::make_shared<AppReloadingLocker>();
    AppReloader reloader{locker};
    std::vector<std::exception_ptr> unobserved;
    int bootBuilds = 0;
};

TEST_F(AppReloadingTest, ReloadAsksForTheFirstSceneAtTheNextUpdateAndReleasesTheLockAtOnce) {
    // A second scene is loaded next to Boot so that the test can tell a full replacement from a
    // mere rebuild of the first scene: the count must fall from 2 to 1.
    Engine::SceneManager::LoadScene("Menu", Engine::LoadSceneMode::Additive);
    runtime.RunFrames(1, Frame);
    ASSERT_EQ(Engine::SceneManager::sceneCount(), 2);
    Engine::Ref<Engine::GameObject> bootObject(Engine::GameObject::Find("BootObject"));
    auto* projectObject = Engine::GameObject::Create("Project");
    Engine::GameObject::DontDestroyOnLoad(projectObject);
    Engine::Ref<Engine::GameObject> project(projectObject);

    reloader.Reload();
    EXPECT_EQ(bootBuilds, 1) << "nothing happens inside Reload";

    runtime.RunFrames(1, Frame); // Update: the wait ends, the load is requested, the lock released
    EXPECT_FALSE(locker->IsReloading());
    EXPECT_EQ(bootBuilds, 1) << "the engine loads at the start of the next frame";
    EXPECT_EQ(Engine::TaskScheduler::DetachedTaskCount(), 0u);

    runtime.RunFrames(1, Frame);
    EXPECT_EQ(bootBuilds, 2);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 1);
    EXPECT_EQ(Engine::SceneManager::GetSceneAt(0).name(), "Boot");
    EXPECT_EQ(Engine::GameObject::Find("MenuObject"), nullptr);
    // One more frame passes before the references to the old objects are checked.
    runtime.RunFrames(1, Frame);
    EXPECT_FALSE(bootObject) << "scene objects are made anew";
    EXPECT_TRUE(project) << "project objects survive";
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(AppReloadingTest, ReloadWaitsWhileAHoldIsTaken) {
    Engine::TaskHandle<std::unique_ptr<Engine::IDisposable>> hold = Engine::Start(locker->Hold());
    runtime.RunFrames(1, Frame);
    ASSERT_TRUE(hold.IsCompletedSuccessfully());
    EXPECT_EQ(locker->HoldCount(), 1u);

    reloader.Reload();
    // Without the hold two frames would be enough to rebuild the scene, so five unchanged frames
    // show that the reload is really waiting.
    runtime.RunFrames(5, Frame);
    EXPECT_EQ(bootBuilds, 1);
    EXPECT_FALSE(locker->IsReloading()) << "the lock is taken only after the wait";

    hold.Result()->Dispose();
    EXPECT_EQ(locker->HoldCount(), 0u);
    // The first frame ends the wait and requests the load, the second builds the scene.
    runtime.RunFrames(2, Frame);
    EXPECT_EQ(bootBuilds, 2);
}

TEST_F(AppReloadingTest, HoldWaitsForTheReloadInProgress) {
    Engine::TaskHandle<std::unique_ptr<Engine::IDisposable>> obtained = Engine::Start(locker->Obtain());
    runtime.RunFrames(1, Frame);
    ASSERT_TRUE(obtained.IsCompletedSuccessfully());
    ASSERT_TRUE(locker->IsReloading());

    Engine::TaskHandle<std::unique_ptr<Engine::IDisposable>> hold = Engine::Start(locker->Hold());
    runtime.RunFrames(3, Frame);
    EXPECT_FALSE(hold.IsCompleted());

    // Destroying the handle releases the lock without a call to Dispose. The flag clears at once,
    // but the waiting Hold needs another frame to see it.
    obtained.Result().reset();
    EXPECT_FALSE(locker->IsReloading());
    runtime.RunFrames(1, Frame);
    EXPECT_TRUE(hold.IsCompletedSuccessfully());
    EXPECT_EQ(locker->HoldCount(), 1u);
    hold.Result().reset();
    EXPECT_EQ(locker->HoldCount(), 0u);
}

TEST_F(AppReloadingTest, ObtainDuringAReloadFailsBeforeAnyWait) {
    Engine::TaskHandle<std::unique_ptr<Engine::IDisposable>> first = Engine::Start(locker->Obtain());
    runtime.RunFrames(1, Frame);
    ASSERT_TRUE(locker->IsReloading());

    // Obtain checks for a running reload before it first suspends, so the task is already complete
    // when Start returns. The error is kept in the handle and thrown by Result().
    Engine::TaskHandle<std::unique_ptr<Engine::IDisposable>> second = Engine::Start(locker->Obtain());
    ASSERT_TRUE(second.IsCompleted()) << "no frame has run";
    EXPECT_THROW(second.Result(), Engine::InvalidOperationException);
    EXPECT_TRUE(locker->IsReloading()) << "the running reload keeps its lock";
}

TEST_F(AppReloadingTest, FailedReloadGoesToTheUnobservedHandler) {
    Engine::TaskHandle<std::unique_ptr<Engine::IDisposable>> first = Engine::Start(locker->Obtain());
    runtime.RunFrames(1, Frame);

    reloader.Reload();
    // The failure is reported before Reload returns, as no frame has run since the call. The two
    // frames below would suffice for a reload that worked, so an unchanged count shows that no
    // load was requested.
    ASSERT_EQ(unobserved.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(unobserved[0]), Engine::InvalidOperationException);
    runtime.RunFrames(2, Frame);
    EXPECT_EQ(bootBuilds, 1);
}

TEST_F(AppReloadingTest, TwoReloadsInOneFrameBothRequestTheLoadInTheSameUpdate) {
    reloader.Reload();
    reloader.Reload();
    EXPECT_EQ(Engine::TaskScheduler::DetachedTaskCount(), 2u);

    runtime.RunFrames(1, Frame);
    EXPECT_EQ(Engine::TaskScheduler::DetachedTaskCount(), 0u) << "both runs ended in that update";
    EXPECT_FALSE(locker->IsReloading());
    EXPECT_TRUE(unobserved.empty());
    // Neither reload holds the lock while it waits, and the first releases it before the second
    // asks, so they do not collide. Both requests are carried out in this frame: 1 build from
    // SetUp plus 2 gives 3, and the later load replaces the earlier scene.
    runtime.RunFrames(1, Frame);
    EXPECT_EQ(bootBuilds, 3);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 1);
}

TEST_F(AppReloadingTest, HandlesMayOutliveTheLocker) {
    std::unique_ptr<Engine::IDisposable> hold;
    {
        // This locker dies at the end of the block while the handle, moved out of the task, lives
        // on. Disposing it afterwards must still work.
        AppReloadingLocker shortLived;
        Engine::TaskHandle<std::unique_ptr<Engine::IDisposable>> taken = Engine::Start(shortLived.Hold());
        runtime.RunFrames(1, Frame);
        hold = std::move(taken.Result());
    }
    EXPECT_NO_THROW(hold->Dispose());
    hold.reset();
}

TEST_F(AppReloadingTest, InProgressLockDisposedTwiceClearsOnlyOnce) {
    Engine::TaskHandle<std::unique_ptr<Engine::IDisposable>> first = Engine::Start(locker->Obtain());
    runtime.RunFrames(1, Frame);
    // The handle is kept after its release, so that it can be disposed again while a different
    // Obtain owns the lock.
    std::unique_ptr<Engine::IDisposable> stale = std::move(first.Result());
    stale->Dispose();

    Engine::TaskHandle<std::unique_ptr<Engine::IDisposable>> second = Engine::Start(locker->Obtain());
    runtime.RunFrames(1, Frame);
    ASSERT_TRUE(locker->IsReloading());
    stale->Dispose();
    EXPECT_TRUE(locker->IsReloading()) << "a released handle does not clear a newer reload's lock";
}

} // namespace
