#include "engine/core/PlayerLoop.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WhenAny.h"
#include "tests/engine/tasks/Counted.h"
#include "tests/engine/tasks/TaskTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace Engine;

namespace {

// What happens to suspended forgotten work when whatever would resume it goes away: the player loop is
// cleared (the engine stops), or a completion source is released. Nothing may stay suspended with no
// owner (LeakSanitizer would report the frames), and nothing may run after its resumer is gone.
class Abandonment : public TaskTest {};

Task<void> Hold(Task<void> inner, std::shared_ptr<bool> ranOn) {
    Counted local(1);
    co_await std::move(inner);
    *ranOn = true;
}

Task<void> Forever() {
    co_await WaitUntil([] { return false; });
}

Task<void> YieldFrames(int count) {
    for (int i = 0; i < count; ++i)
        co_await Yield();
}

Task<void> AwaitAll(std::vector<Task<void>> tasks) {
    co_await WhenAll(std::move(tasks));
}

Task<void> AwaitAny(std::vector<Task<void>> tasks) {
    co_await WhenAny(std::move(tasks));
}

} // namespace

TEST_F(Abandonment, StoppingTheEngineDestroysEveryKindOfSuspendedForgottenWork) {
    Counted::Reset();
    auto ranOn = std::make_shared<bool>(false);
    CompletionSource<> pending;
    std::optional<CompletionSource<>> released(std::in_place);

    Hold(Forever(), ranOn).Forget();
    std::vector<Task<void>> all;
    all.push_back(Forever());
    all.push_back(YieldFrames(1));
    Hold(AwaitAll(std::move(all)), ranOn).Forget();
    std::vector<Task<void>> any;
    any.push_back(Forever());
    any.push_back(Forever());
    Hold(AwaitAny(std::move(any)), ranOn).Forget();
    Hold(released->Task(), ranOn).Forget();
    Hold(pending.Task(), ranOn).Forget();
    Frames(2);
    released.reset(); // its waiters would be cancelled at the next Update, which never comes
    EXPECT_GT(TaskScheduler::DetachedTaskCount(), 0u);

    runtime.reset();
    EXPECT_EQ(TaskScheduler::DetachedTaskCount(), 1u) << "only the one on the live source is left";
    pending.TrySetResult();
    EXPECT_EQ(TaskScheduler::DetachedTaskCount(), 0u);
    EXPECT_TRUE(*ranOn) << "the live source still resumes its waiter";
    *ranOn = false;
    EXPECT_EQ(Counted::counts.Alive(), 0);
    EXPECT_TRUE(unobserved.empty());
}

namespace {

// Suspended for good, holding the last handle to a source: when the engine stops and this frame goes,
// the source is released with a waiter, which schedules that waiter's cancellation on the loop.
Task<void> HoldSourceForever(CompletionSource<> source) {
    Counted local(2);
    co_await WaitUntil([] { return false; });
    source.TrySetResult();
}

} // namespace

TEST_F(Abandonment, WorkScheduledWhileTheEngineStopsIsDestroyedToo) {
    Counted::Reset();
    auto ranOn = std::make_shared<bool>(false);
    {
        CompletionSource<> source;
        Hold(source.Task(), ranOn).Forget();
        HoldSourceForever(source).Forget();
    }
    Frames(2);
    EXPECT_EQ(TaskScheduler::DetachedTaskCount(), 2u);

    runtime.reset();
    EXPECT_EQ(TaskScheduler::DetachedTaskCount(), 0u);
    EXPECT_EQ(PlayerLoop::ContinuationCount(PlayerLoopTiming::Update), 0u);
    EXPECT_EQ(Counted::counts.Alive(), 0);
    EXPECT_FALSE(*ranOn);
    EXPECT_TRUE(unobserved.empty());
}
