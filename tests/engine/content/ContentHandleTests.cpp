/*
 * Tests content handles against an operation that the test finishes by hand, without any loading.
 * The fixture keeps both ends: the test settles or fails the operation, then looks at the handle
 * and at tasks made with ToTask. A handle shows the outcome at once, but an await picks it up
 * while frames run, so RunFrames has to come between settling the operation and checking the task.
 * Releasing a handle affects its copies too, since they share one state.
 */
#include "engine/content/BundleFetch.h"
#include "engine/content/ContentHandle.h"
#include "engine/content/ContentOperationException.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/TaskHandle.h"

#include <gtest/gtest.h>

using namespace Engine::Content;

namespace {

// Member order matters: handle is built from operation, so operation must be declared before it.
// The runtime comes first, so it is destroyed last and outlives both.
class ContentHandleTest : public ::testing::Test {
protected:
    Engine::EngineRuntime runtime;
    std::shared_ptr<ContentOperationOf<int>> operation = std::make_shared<ContentOperationOf<int>>("LoadAsset");
    ContentHandleOf<int> handle{operation};
};

} // namespace

TEST_F(ContentHandleTest, AwaitEndsWithTheOutcomeInTheFrameUpdate) {
    Engine::TaskHandle<int> await(handle.ToTask());
    // Two frames with the operation still pending must leave the await open.
    runtime.RunFrames(2, 0.1);
    EXPECT_FALSE(await.IsCompleted());
    operation->SetResult(7);
    operation->Succeed();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), ContentOperationStatus::Succeeded);
    runtime.RunFrames(1, 0.1);
    ASSERT_TRUE(await.IsCompletedSuccessfully());
    EXPECT_EQ(await.Result(), 7);

    auto failed = std::make_shared<ContentOperationOf<int>>("LoadAsset");
    ContentHandleOf<int> failing(failed);
    // The cast to the base class selects the ToTask that carries no result. A failure has to reach
    // this untyped task as well.
    Engine::TaskHandle<void> untyped(static_cast<const ContentHandle&>(failing).ToTask());
    failed->Fail(std::make_exception_ptr(ContentOperationException("no")));
    runtime.RunFrames(1, 0.1);
    ASSERT_TRUE(untyped.IsFaulted());
    EXPECT_EQ(failing.OperationException(), failed->Error());
}

TEST_F(ContentHandleTest, CancellingTheWaitLeavesTheOperationRunning) {
    Engine::CancellationTokenSource source;
    Engine::TaskHandle<int> await(handle.ToTask(source.Token()));
    // The token belongs to this one wait. The operation goes on, so a second ToTask on the same
    // handle still receives 3.
    source.Cancel();
    runtime.RunFrames(1, 0.1);
    EXPECT_TRUE(await.IsCanceled());
    EXPECT_TRUE(handle.IsValid());
    EXPECT_FALSE(handle.IsDone());
    Engine::TaskHandle<int> again(handle.ToTask());
    operation->SetResult(3);
    operation->Succeed();
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(again.Result(), 3);
}

TEST_F(ContentHandleTest, ReleaseInvalidatesEveryCopyAndEndsARunningAwaitWithAnOperationError) {
    Engine::TaskHandle<int> await(handle.ToTask());
    const ContentHandleOf<int> copy = handle;
    // A pointer lets the loop below check the fixture's handle itself without making a further
    // copy.
    const ContentHandleOf<int>* original = &handle;
    handle.Release();
    runtime.RunFrames(1, 0.1);
    ASSERT_TRUE(await.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(await.Exception()), ContentOperationException);
    for (const ContentHandleOf<int>* released : {original, &copy}) {
        EXPECT_FALSE(released->IsValid());
        // A released handle counts as done although its status is None, so IsDone alone does not
        // mean that a result can be read.
        EXPECT_TRUE(released->IsDone());
        EXPECT_EQ(released->Status(), ContentOperationStatus::None);
        EXPECT_EQ(released->OperationException(), nullptr);
        EXPECT_THROW(released->Result(), Engine::InvalidOperationException);
        EXPECT_THROW(released->PercentComplete(), Engine::InvalidOperationException);
    }
    EXPECT_THROW(handle.Release(), Engine::InvalidOperationException);
    EXPECT_FALSE(ContentHandle().IsValid());
}

TEST_F(ContentHandleTest, AnAwaitOfACompletedOperationReleasedBeforeItsPollGetsTheOutcome) {
    Engine::TaskHandle<int> await(handle.ToTask());
    operation->SetResult(9);
    operation->Succeed();
    // The outcome was set before the release, so the waiting task still gets 9 in the next frame.
    // Had the operation still been running, the await would have ended with an error, as in the
    // test above.
    handle.Release();
    runtime.RunFrames(1, 0.1);
    ASSERT_TRUE(await.IsCompletedSuccessfully());
    EXPECT_EQ(await.Result(), 9);
}

TEST_F(ContentHandleTest, CompletionIsTheMeanOfFetchesAndTheBuildStepAndTheDownloadStatusSumsFetches) {
    auto first = std::make_shared<BundleFetch>(nullptr, "art", "h1", 300);
    auto second = std::make_shared<BundleFetch>(nullptr, "skins", "h2", 100);
    operation->AddFetch(first);
    operation->AddFetch(second);
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 0.0f);
    first->Finish(nullptr);
    // Progress counts steps, not bytes: two fetches and the build step make three, and one is
    // finished. The download status counts bytes instead, which gives 300 / 400 = 0.75.
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 1.0f / 3.0f);
    EXPECT_EQ(handle.GetDownloadStatus().DownloadedBytes, 300);
    EXPECT_EQ(handle.GetDownloadStatus().TotalBytes, 400);
    EXPECT_FLOAT_EQ(handle.GetDownloadStatus().Percent(), 0.75f);
    second->Finish(nullptr);
    operation->Succeed();
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 1.0f);
    EXPECT_TRUE(handle.GetDownloadStatus().IsDone);
    // With a total of 0 bytes there is no ratio to take, so IsDone decides between 1 and 0.
    const DownloadStatus nothingDone{0, 0, true};
    const DownloadStatus nothingYet{0, 0, false};
    EXPECT_FLOAT_EQ(nothingDone.Percent(), 1.0f);
    EXPECT_FLOAT_EQ(nothingYet.Percent(), 0.0f);
}

TEST_F(ContentHandleTest, AnUntypedHandleGivesItsTypedViewBackOnlyForItsOwnResultType) {
    const ContentHandle untyped = handle;
    operation->SetResult(4);
    operation->Succeed();
    EXPECT_EQ(ContentHandleOf<int>(untyped).Result(), 4);
    EXPECT_EQ(ContentHandleOf<int>(untyped), handle);
    // The braces are needed: with parentheses this statement would declare a new variable named
    // untyped instead of converting the handle.
    EXPECT_THROW(ContentHandleOf<bool>{untyped}, Engine::InvalidCastException);
    // An empty handle has no result type to clash with, so it converts to an invalid handle
    // instead of throwing.
    EXPECT_FALSE(ContentHandleOf<bool>(ContentHandle()).IsValid());
}
