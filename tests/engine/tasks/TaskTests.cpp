/*
 * Checks the coroutine task type on its own: when it starts running, how values, failures and
 * cancellations reach the awaiter or the handle, and when suspended frames are freed. The small
 * coroutines at the top are the inputs. Tests pass them to Start, which returns a handle, or call
 * Forget, which leaves them to the scheduler, and then step frames to let the yields resume.
 * Counted and shared pointers reveal leaks, and Holds sorts stored exceptions by type. Tests that
 * read the Counted tally reset it first, since it is static.
 */
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoop.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"
#include "tests/engine/tasks/Counted.h"
#include "tests/engine/tasks/TaskTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

Task<int> Immediate(int value) {
    co_return value;
}

Task<int> CountCalls(int* calls) {
    ++*calls;
    co_return *calls;
}

// With 0 frames the loop is skipped and the task ends without suspending; otherwise each Yield
// costs one Update poll, so AfterFrames(2, 5) started between frames ends in the second.
Task<int> AfterFrames(int frames, int value) {
    for (int i = 0; i < frames; ++i)
        co_await Yield();
    co_return value;
}

Task<int> Throwing(int framesFirst) {
    for (int i = 0; i < framesFirst; ++i)
        co_await Yield();
    throw ArgumentException("bad input", "value");
}

Task<int> CanceledAfter(int framesFirst) {
    for (int i = 0; i < framesFirst; ++i)
        co_await Yield();
    throw OperationCanceledException();
}

Task<std::string> CatchInner() {
    try {
        co_await Throwing(1);
    } catch (const ArgumentException& e) {
        co_return std::string("caught: ") + e.Message();
    }
    co_return std::string("not thrown");
}

Task<int> AwaitEmpty(bool movedFrom) {
    Task<int> task;
    // With movedFrom, the value goes to taken first, so the second move from original hands over
    // an emptied task; otherwise the default-constructed one is awaited.
    if (movedFrom) {
        Task<int> original = Immediate(1);
        Task<int> taken = std::move(original);
        task = std::move(original);
    }
    co_return co_await std::move(task);
}

Task<int> AwaitTwiceAsLvalue() {
    Task<int> task = Immediate(21);
    // Awaiting an lvalue yields a reference to the value kept in the task, so doubling 21 here is
    // visible to the second await, which returns 42.
    int& first = co_await task;
    first *= 2;
    int& second = co_await task;
    co_return second;
}

// Takes a pointer so that two coroutines can await one task; the pointed-to task has to outlive
// both frames.
Task<int> AwaitShared(Task<int>* shared) {
    co_return co_await *shared;
}

Task<long> SumOfImmediates(int count) {
    long sum = 0;
    for (int i = 0; i < count; ++i)
        sum += co_await Immediate(1);
    co_return sum;
}

// Builds a chain of depth + 1 suspended frames, each with one Counted local: depth 3 gives locals
// for 3, 2, 1 and 0, and only the innermost waits on the loop.
Task<void> HoldCountedAcrossYield(int depth, bool* resumed) {
    Counted local(depth);
    if (depth > 0)
        co_await HoldCountedAcrossYield(depth - 1, resumed);
    else
        co_await Delay(10000);
    *resumed = true;
}

Task<Counted> MakeCounted(int value) {
    Counted made(value);
    co_await Yield();
    // Returning the local by name lets the language move it into the result, which keeps the copy
    // count at 0.
    co_return made;
}

Task<Counted> PassCountedOn(int value) {
    Counted got = co_await MakeCounted(value);
    co_return got;
}

Task<void> FailLater(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await Yield();
    throw std::runtime_error("lost work");
}

Task<void> CancelLater(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await Yield();
    throw OperationCanceledException();
}

// The predicate stays false, so the frame with its Counted and its marker reference lives until
// something destroys it; a write to marker would show that it was resumed instead.
Task<void> ForgottenWithCounted(std::shared_ptr<int> marker) {
    Counted local(1);
    co_await WaitUntil([] { return false; });
    *marker = 1;
}

class CapturingLog : public ILogHandler {
public:
    void LogFormat(LogType, const Object*, std::string_view, const std::vector<FormatArg>&) override {}
    void LogException(std::exception_ptr exception, const Object*) override {
        exceptions.push_back(exception);
    }
    std::vector<std::exception_ptr> exceptions;
};

// The exception must not be null, since std::rethrow_exception requires a real one; types derived
// from E match as well.
template <class E>
bool Holds(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TEST_F(TaskTest, TaskRunsNothingUntilAwaitedOrStarted) {
    int calls = 0;
    {
        Task<int> never = CountCalls(&calls);
        EXPECT_TRUE(never.IsValid());
        EXPECT_FALSE(never.IsCompleted());
    }
    // Dropping an unstarted task destroys it without running its body.
    EXPECT_EQ(calls, 0);

    TaskHandle<int> handle = Start(CountCalls(&calls));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(handle.IsCompletedSuccessfully());
    EXPECT_EQ(handle.Result(), 1);
}

TEST_F(TaskTest, ExceptionsTravelToTheAwaiterAcrossSuspensions) {
    TaskHandle<std::string> handle = Start(CatchInner());
    EXPECT_FALSE(handle.IsCompleted());
    Frames(1);
    ASSERT_TRUE(handle.IsCompletedSuccessfully());
    EXPECT_EQ(handle.Result(), "caught: bad input (Parameter 'value')");
}

TEST_F(TaskTest, AwaitingAnEmptyTaskThrowsInvalidOperation) {
    for (bool movedFrom : {false, true}) {
        TaskHandle<int> handle = Start(AwaitEmpty(movedFrom));
        ASSERT_TRUE(handle.IsFaulted()) << "movedFrom=" << movedFrom;
        EXPECT_TRUE(Holds<InvalidOperationException>(handle.Exception()));
    }
    EXPECT_THROW(Start(Task<int>()), InvalidOperationException);
}

TEST_F(TaskTest, AwaitingAnLvalueTaskAgainGivesTheSameStoredValue) {
    TaskHandle<int> handle = Start(AwaitTwiceAsLvalue());
    ASSERT_TRUE(handle.IsCompletedSuccessfully());
    EXPECT_EQ(handle.Result(), 42);
}

TEST_F(TaskTest, ASecondCoroutineAwaitingAPendingTaskIsRejected) {
    Task<int> shared = AfterFrames(2, 5);
    TaskHandle<int> first = Start(AwaitShared(&shared));
    // The task is already pending for the first awaiter, so the second fails at once, and the
    // first must still get its 5 two frames later.
    TaskHandle<int> second = Start(AwaitShared(&shared));
    ASSERT_TRUE(second.IsFaulted());
    EXPECT_TRUE(Holds<InvalidOperationException>(second.Exception()));
    Frames(2);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(first.Result(), 5);
}

TEST_F(TaskTest, LongLoopsOverTasksThatEndAtOnceKeepTheStackFlat) {
    // Half a million nested resumptions would overflow the stack if each immediate task resumed its
    // awaiter from inside its own frame.
    TaskHandle<long> handle = Start(SumOfImmediates(500000));
    ASSERT_TRUE(handle.IsCompletedSuccessfully());
    EXPECT_EQ(handle.Result(), 500000);
}

TEST_F(TaskTest, HandleReportsHowTheTaskEnded) {
    struct Case {
        const char* name;
        Task<int> (*make)();
        bool completed;
        bool faulted;
        bool canceled;
    };
    const Case cases[] = {
        {"value", [] { return AfterFrames(1, 3); }, true, false, false},
        {"failure", [] { return Throwing(1); }, true, true, false},
        {"cancellation", [] { return CanceledAfter(1); }, true, false, true},
        {"still running", [] { return AfterFrames(5, 3); }, false, false, false},
    };
    for (const Case& c : cases) {
        TaskHandle<int> handle = Start(c.make());
        EXPECT_FALSE(handle.IsCompleted()) << c.name;
        EXPECT_THROW(handle.Result(), InvalidOperationException) << c.name;
        Frames(1);
        EXPECT_EQ(handle.IsCompleted(), c.completed) << c.name;
        EXPECT_EQ(handle.IsFaulted(), c.faulted) << c.name;
        EXPECT_EQ(handle.IsCanceled(), c.canceled) << c.name;
        EXPECT_EQ(handle.IsCompletedSuccessfully(), c.completed && !c.faulted && !c.canceled) << c.name;
        // A cancellation is kept as an exception too, so Exception() is set for both endings while
        // IsFaulted() tells them apart.
        EXPECT_EQ(static_cast<bool>(handle.Exception()), c.faulted || c.canceled) << c.name;
        if (c.faulted) {
            EXPECT_THROW(handle.Result(), ArgumentException) << c.name;
        }
        if (c.canceled) {
            EXPECT_THROW(handle.Result(), OperationCanceledException) << c.name;
        }
    }
}

TEST_F(TaskTest, DestroyingAnUnfinishedHandleDestroysEverySuspendedFrame) {
    Counted::Reset();
    bool resumed = false;
    {
        TaskHandle<void> handle = Start(HoldCountedAcrossYield(3, &resumed));
        Frames(2);
        EXPECT_EQ(Counted::counts.Alive(), 4);
    }
    EXPECT_EQ(Counted::counts.Alive(), 0);
    // The wait they were in leaves the loop at its next poll without resuming anything.
    EXPECT_EQ(PlayerLoop::ContinuationCount(PlayerLoopTiming::Update), 1u);
    // 200 frames make 20 s, well past the 10 s delay, so a wait that still meant to resume would
    // have done so.
    Frames(200);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(PlayerLoop::ContinuationCount(PlayerLoopTiming::Update), 0u);
}

TEST_F(TaskTest, ResultsTravelByMoveWithoutCopiesOrLeaks) {
    Counted::Reset();
    {
        TaskHandle<Counted> handle = Start(PassCountedOn(9));
        Frames(1);
        ASSERT_TRUE(handle.IsCompletedSuccessfully());
        EXPECT_EQ(handle.Result().value, 9);
        EXPECT_EQ(Counted::counts.constructions, 1);
        EXPECT_EQ(Counted::counts.copies, 0);
    }
    EXPECT_EQ(Counted::counts.Alive(), 0);
}

TEST_F(TaskTest, ForgottenFailuresReachTheUnobservedHandlerAndCancellationsDoNot) {
    FailLater(0).Forget();
    FailLater(2).Forget();
    CancelLater(1).Forget();
    Task<void>().Forget();
    // FailLater(0) fails inside Forget and the empty task is refused there, giving two entries in
    // call order; the other two are still suspended and counted as detached.
    ASSERT_EQ(unobserved.size(), 2u);
    EXPECT_TRUE(Holds<std::runtime_error>(unobserved[0]));
    EXPECT_TRUE(Holds<InvalidOperationException>(unobserved[1]));
    EXPECT_EQ(TaskScheduler::DetachedTaskCount(), 2u);
    Frames(3);
    ASSERT_EQ(unobserved.size(), 3u);
    EXPECT_TRUE(Holds<std::runtime_error>(unobserved[2]));
    EXPECT_EQ(TaskScheduler::DetachedTaskCount(), 0u);
}

TEST_F(TaskTest, DefaultUnobservedHandlerLogsTheException) {
    auto log = std::make_shared<CapturingLog>();
    Debug::SetLogHandler(log);
    TaskScheduler::SetUnobservedExceptionHandler(nullptr);
    FailLater(0).Forget();
    // A handler that throws does not lose the failure either: both are logged.
    TaskScheduler::SetUnobservedExceptionHandler(
        [](std::exception_ptr) { throw std::logic_error("handler"); });
    FailLater(0).Forget();
    Debug::ResetLogHandler();
    // The default handler logs one exception; the throwing handler leads to two, the task's
    // failure first and then its own error.
    ASSERT_EQ(log->exceptions.size(), 3u);
    EXPECT_TRUE(Holds<std::runtime_error>(log->exceptions[0]));
    EXPECT_TRUE(Holds<std::runtime_error>(log->exceptions[1]));
    EXPECT_TRUE(Holds<std::logic_error>(log->exceptions[2]));
}

TEST_F(TaskTest, ForgottenWorkStillSuspendedWhenTheEngineStopsIsDestroyed) {
    Counted::Reset();
    auto marker = std::make_shared<int>(0);
    ForgottenWithCounted(marker).Forget();
    Frames(3);
    EXPECT_EQ(TaskScheduler::DetachedTaskCount(), 1u);
    // One reference is the test's and the other belongs to the suspended frame, so a drop to 1
    // after the engine stops proves that the frame was destroyed.
    EXPECT_EQ(marker.use_count(), 2);
    runtime.reset();
    EXPECT_EQ(TaskScheduler::DetachedTaskCount(), 0u);
    EXPECT_EQ(marker.use_count(), 1);
    EXPECT_EQ(*marker, 0);
    EXPECT_EQ(Counted::counts.Alive(), 0);
    EXPECT_TRUE(unobserved.empty());
}
