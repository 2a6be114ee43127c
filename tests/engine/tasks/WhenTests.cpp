/*
 * Checks how tasks joined by WhenAll and WhenAny end, frame by frame. The helper coroutines yield
 * for a given number of frames, then return, throw or cancel, and some note their end in a shared
 * vector from which a test reads the order. Start runs a task up to its first suspension, and
 * Frames then moves it on. Failures that no awaiter is left to receive are expected in the
 * fixture's unobserved list.
 */
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WhenAny.h"
#include "tests/engine/tasks/TaskTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

class Combinators : public TaskTest {};

// Ends in the frame numbered `frames`, or inside Start when that is 0. The vector is held by
// shared pointer, so a task that outlives its handle can still write to it.
Task<int> ValueAfter(int frames, int value, std::shared_ptr<std::vector<int>> finished) {
    for (int i = 0; i < frames; ++i)
        co_await Yield();
    finished->push_back(value);
    co_return value;
}

Task<int> FailAfter(int frames, std::shared_ptr<std::vector<int>> finished) {
    for (int i = 0; i < frames; ++i)
        co_await Yield();
    finished->push_back(-1);
    throw std::runtime_error("failed");
}

Task<void> CancelAfterFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await Yield();
    throw OperationCanceledException();
}

Task<void> YieldFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await Yield();
}

} // namespace

TEST_F(Combinators, WhenAllGivesTheValuesInTaskOrder) {
    auto finished = std::make_shared<std::vector<int>>();
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfter(3, 10, finished));
    tasks.push_back(ValueAfter(1, 20, finished));
    tasks.push_back(ValueAfter(0, 30, finished));
    TaskHandle<std::vector<int>> all = Start(WhenAll(std::move(tasks)));
    Frames(2);
    EXPECT_FALSE(all.IsCompleted());
    // The slowest task needs three frames, so the join ends here. The result keeps the argument
    // order although the tasks ended in reverse.
    Frames(1);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.Result(), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(*finished, (std::vector<int>{30, 20, 10}));

    // An empty join has nothing to wait for and succeeds inside Start, before a frame has run.
    TaskHandle<std::vector<int>> none = Start(WhenAll(std::vector<Task<int>>()));
    ASSERT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_TRUE(none.Result().empty());
    EXPECT_TRUE(Start(WhenAll(std::vector<Task<void>>())).IsCompletedSuccessfully());
}

TEST_F(Combinators, WhenAllFailsAsSoonAsOneTaskFailsAndLetsTheOthersRunOn) {
    auto finished = std::make_shared<std::vector<int>>();
    TaskHandle<std::vector<int>> all =
        Start(WhenAll(ValueAfter(5, 1, finished), FailAfter(2, finished), FailAfter(4, finished)));
    // The second task throws in frame 2 and the join faults at once. The other two need 5 and 4
    // frames, hence two detached tasks.
    Frames(2);
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.Result(), std::runtime_error);
    EXPECT_TRUE(unobserved.empty());
    EXPECT_EQ(TaskScheduler::DetachedTaskCount(), 2u);

    // The rest finish on their own; the late failure is reported, the value dropped.
    Frames(3);
    EXPECT_EQ(*finished, (std::vector<int>{-1, -1, 1}));
    EXPECT_EQ(unobserved.size(), 1u);
    EXPECT_EQ(TaskScheduler::DetachedTaskCount(), 0u);
}

TEST_F(Combinators, WhenAllOfVoidTasksReportsTheFirstFailureAndLateCancellationsQuietly) {
    // Frame 1 cancels the join through the second task. The third cancels in frame 2, and a late
    // cancellation is not reported as a late failure would be.
    TaskHandle<void> all = Start(WhenAll(YieldFrames(1), CancelAfterFrames(1), CancelAfterFrames(2)));
    Frames(1);
    EXPECT_TRUE(all.IsCanceled());
    Frames(2);
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(Combinators, WhenAllWhoseAwaiterIsDestroyedReportsLaterFailures) {
    auto finished = std::make_shared<std::vector<int>>();
    { TaskHandle<std::vector<int>> all = Start(WhenAll(ValueAfter(1, 1, finished), FailAfter(2, finished))); }
    // The handle died at the closing brace before a frame ran, yet both tasks go on to their ends.
    Frames(2);
    EXPECT_EQ(*finished, (std::vector<int>{1, -1}));
    EXPECT_EQ(unobserved.size(), 1u);
}

TEST_F(Combinators, WhenAnyGivesTheFirstToEnd) {
    auto finished = std::make_shared<std::vector<int>>();
    TaskHandle<std::pair<std::size_t, int>> any =
        Start(WhenAny(ValueAfter(3, 10, finished), ValueAfter(1, 20, finished), FailAfter(2, finished)));
    // The task at index 1 needs one frame and wins. The failing one ends a frame later, too late
    // to change the result.
    Frames(1);
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    EXPECT_EQ(any.Result().first, 1u);
    EXPECT_EQ(any.Result().second, 20);
    Frames(2);
    EXPECT_EQ(unobserved.size(), 1u) << "the loser's failure is nobody's to observe";

    TaskHandle<std::size_t> index = Start(WhenAny(YieldFrames(2), YieldFrames(1)));
    Frames(1);
    ASSERT_TRUE(index.IsCompletedSuccessfully());
    EXPECT_EQ(index.Result(), 1u);

    TaskHandle<std::pair<std::size_t, int>> failed =
        Start(WhenAny(ValueAfter(2, 1, finished), FailAfter(1, finished)));
    // A failure counts as an end too, so it beats the value due in frame 2.
    Frames(1);
    EXPECT_TRUE(failed.IsFaulted());

    // Unlike WhenAll, an empty WhenAny is an error, since no task can be the first to end.
    EXPECT_THROW(Start(WhenAny(std::vector<Task<int>>())).Result(), ArgumentException);
    EXPECT_THROW(Start(WhenAny(std::vector<Task<void>>())).Result(), ArgumentException);
    Frames(2);
}
