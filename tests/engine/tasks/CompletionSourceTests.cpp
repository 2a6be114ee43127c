/*
 * Checks a source whose outcome is set by hand: the tasks it hands out finish when a TrySet call,
 * or the loss of the last copy of the source, completes it. Each test awaits source tasks in small
 * coroutines, completes the source, then reads the handles or a shared log. Setting an outcome
 * resumes the waiters inside the call, so those tests run no frames. Only the test of a released
 * source steps the loop, because its waiters end at an Update.
 */
#include "engine/core/Exceptions.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tasks/Waits.h"
#include "tests/engine/tasks/Counted.h"
#include "tests/engine/tasks/TaskTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class CompletionSources : public TaskTest {};

// Parameters are taken by value because the coroutine frame outlives the call that made it;
// references to the temporaries passed in would dangle after the first suspension.
Task<int> Note(Task<int> task, std::shared_ptr<std::vector<std::string>> log, std::string name) {
    const int value = co_await std::move(task);
    log->push_back(name + " got " + std::to_string(value));
    co_return value;
}

Task<int> ValueOf(Task<Counted> task) {
    Counted got = co_await std::move(task);
    co_return got.value;
}

Task<void> AwaitVoid(Task<void> task) {
    co_await std::move(task);
}

} // namespace

TEST_F(CompletionSources, ResumeEveryAwaiterInTheOrderTheyBeganOnceTheFirstResultIsSet) {
    auto log = std::make_shared<std::vector<std::string>>();
    CompletionSource<int> source;
    TaskHandle<int> first = Start(Note(source.Task(), log, "first"));
    TaskHandle<int> second = Start(Note(source.Task(), log, "second"));
    EXPECT_FALSE(first.IsCompleted());

    EXPECT_TRUE(source.TrySetResult(7));
    EXPECT_EQ(*log, (std::vector<std::string>{"first got 7", "second got 7"}));
    EXPECT_TRUE(source.IsCompleted());
    // The first completion wins: later attempts, with a value or as a cancellation, return false
    // and leave the 7 in place, as the late awaiter shows.
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_FALSE(source.TrySetCanceled());

    // A task awaited after completion continues at once.
    TaskHandle<int> late = Start(Note(source.Task(), log, "late"));
    ASSERT_TRUE(late.IsCompletedSuccessfully());
    EXPECT_EQ(late.Result(), 7);
}

TEST_F(CompletionSources, FailureAndCancellationReachTheAwaiters) {
    struct Case {
        const char* name;
        void (*complete)(CompletionSource<int>&);
        bool faulted;
    };
    const Case cases[] = {
        {"exception",
         [](CompletionSource<int>& s) {
             s.TrySetException(std::make_exception_ptr(ArgumentException("bad")));
         },
         true},
        {"canceled", [](CompletionSource<int>& s) { s.TrySetCanceled(); }, false},
    };
    for (const Case& c : cases) {
        CompletionSource<int> source;
        // One handle starts waiting before completion and one after it, so both the outcome
        // delivered to a waiter and the stored one are checked.
        TaskHandle<int> before = Start(source.Task());
        c.complete(source);
        TaskHandle<int> after = Start(source.Task());
        for (TaskHandle<int>* handle : {&before, &after}) {
            EXPECT_EQ(handle->IsFaulted(), c.faulted) << c.name;
            EXPECT_EQ(handle->IsCanceled(), !c.faulted) << c.name;
        }
        if (c.faulted) {
            EXPECT_THROW(before.Result(), ArgumentException);
        } else {
            EXPECT_THROW(before.Result(), TaskCanceledException);
        }
    }
    CompletionSource<int> source;
    EXPECT_THROW(source.TrySetException(nullptr), ArgumentNullException);
}

TEST_F(CompletionSources, VoidSourcesCompleteTheSameWay) {
    CompletionSource<> source;
    TaskHandle<void> waiting = Start(AwaitVoid(source.Task()));
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_TRUE(source.TrySetResult());
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_FALSE(source.TrySetResult());
}

TEST_F(CompletionSources, EachAwaiterGetsOneCopyAndNothingLeaks) {
    Counted::Reset();
    {
        CompletionSource<Counted> source;
        TaskHandle<int> first = Start(ValueOf(source.Task()));
        TaskHandle<int> second = Start(ValueOf(source.Task()));
        source.TrySetResult(Counted(4));
        // Only Counted(4) uses the value constructor; each of the two awaiters then takes one copy
        // of the stored value, giving 2. Moves are left unchecked here.
        EXPECT_EQ(Counted::counts.constructions, 1);
        EXPECT_EQ(Counted::counts.copies, 2);
        EXPECT_EQ(first.Result(), 4);
        EXPECT_EQ(second.Result(), 4);
    }
    // The inner scope has to end first, since the source and the handles can own values until
    // then.
    EXPECT_EQ(Counted::counts.Alive(), 0);
}

TEST_F(CompletionSources, ADestroyedAwaiterIsNotResumed) {
    CompletionSource<int> source;
    auto log = std::make_shared<std::vector<std::string>>();
    std::optional<TaskHandle<int>> gone(Start(Note(source.Task(), log, "gone")));
    TaskHandle<int> kept = Start(Note(source.Task(), log, "kept"));
    // Resetting the optional destroys the handle and with it the suspended Note frame, before the
    // source completes; the next awaiter must still get its value.
    gone.reset();
    source.TrySetResult(1);
    EXPECT_EQ(*log, (std::vector<std::string>{"kept got 1"}));
}

TEST_F(CompletionSources, ReleasingTheLastSourceWithoutAResultCancelsItsTasks) {
    // Waiters are cancelled at the next Update, never inside the releasing destructor.
    std::optional<CompletionSource<int>> source(std::in_place);
    TaskHandle<int> waiting = Start(source->Task());
    // This task is held unstarted past the end of the source, to show that a task first awaited
    // after that is canceled too.
    Task<int> notYetAwaited = source->Task();
    CompletionSource<int> copy = *source;
    source.reset();
    Frames(1);
    EXPECT_FALSE(waiting.IsCompleted()) << "a copy still holds the source";

    { CompletionSource<int> last = std::move(copy); }
    EXPECT_FALSE(waiting.IsCompleted());
    Frames(1);
    EXPECT_TRUE(waiting.IsCanceled());
    TaskHandle<int> late = Start(std::move(notYetAwaited));
    EXPECT_TRUE(late.IsCanceled());

    // With nobody waiting, the source ends at once.
    Task<int> orphan = CompletionSource<int>().Task();
    EXPECT_TRUE(Start(std::move(orphan)).IsCanceled());
}
