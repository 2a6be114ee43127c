/*
 * Exercises cancellation from both ends: a source hands out tokens, callbacks register on a token,
 * and Cancel on the source runs them. Callbacks append to a local list or bump a counter, which
 * shows order and repetition, while RegistrationCount shows whether the source still holds on to
 * anything. Registrations unregister when destroyed, so the tests keep them in named variables
 * even where the variable is not used again. Timed cancellation advances only as the runtime runs
 * frames.
 */
#include "engine/core/CancellationToken.h"
#include "engine/core/CancellationTokenRegistration.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

TEST(CancellationToken, NoneCanNeverBeCancelled) {
    const CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    bool ran = false;
    // Registering on a token that can never be cancelled is accepted, and the callback simply
    // never runs.
    CancellationTokenRegistration registration = none.Register([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(none, CancellationToken());
    EXPECT_TRUE(CancellationToken(true).IsCancellationRequested());
    EXPECT_FALSE(CancellationToken(false).CanBeCanceled());
}

TEST(CancellationTokenSource, CancelRunsEachCallbackOnceInRegistrationOrder) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    std::vector<std::string> ran;
    auto first = token.Register([&] { ran.push_back("first"); });
    auto second = token.Register([&] { ran.push_back("second"); });
    auto third = token.Register([&] { ran.push_back("third"); });
    EXPECT_EQ(source.RegistrationCount(), 3u);
    EXPECT_FALSE(token.IsCancellationRequested());

    source.Cancel();
    // A second Cancel does nothing: the list below still holds each name once.
    source.Cancel();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
    EXPECT_EQ(source.RegistrationCount(), 0u);
}

TEST(CancellationTokenSource, ReleasedRegistrationsNeverRun) {
    CancellationTokenSource source;
    std::vector<std::string> ran;
    auto disposed = source.Token().Register([&] { ran.push_back("disposed"); });
    std::optional<CancellationTokenRegistration> destroyed(
        source.Token().Register([&] { ran.push_back("destroyed"); }));
    // Declared ahead of the callback that captures it by reference, and filled in afterwards, so
    // that an earlier callback can release a later one.
    CancellationTokenRegistration later;
    auto unregisterer = source.Token().Register([&] {
        ran.push_back("unregisterer");
        later.Dispose();
    });
    later = source.Token().Register([&] { ran.push_back("later"); });
    CancellationTokenRegistration moved = source.Token().Register([&] { ran.push_back("moved"); });
    // Moving the handle must leave the callback registered; the new owner now controls it.
    CancellationTokenRegistration target = std::move(moved);

    EXPECT_TRUE(disposed.Unregister());
    disposed.Dispose();
    destroyed.reset();
    // Five were registered; one was unregistered and one destroyed with its handle, which leaves
    // unregisterer, later and moved.
    EXPECT_EQ(source.RegistrationCount(), 3u);
    source.Cancel();
    // The first callback releases later before its turn comes, so later is skipped although Cancel
    // had already begun.
    EXPECT_EQ(ran, (std::vector<std::string>{"unregisterer", "moved"}));
    EXPECT_FALSE(target.Unregister()) << "it already ran";
}

TEST(CancellationTokenSource, RegisteringOnACancelledTokenRunsTheCallbackAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    int runs = 0;
    // The callback runs inside Register itself, so nothing is left stored and the count stays at
    // zero.
    CancellationTokenRegistration registration = source.Token().Register([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(source.RegistrationCount(), 0u);
}

TEST(CancellationTokenSource, CallbackFailuresAreCollectedAfterAllRan) {
    CancellationTokenSource source;
    int runs = 0;
    auto a = source.Token().Register([&] {
        ++runs;
        throw std::runtime_error("a");
    });
    // Sits between the two that throw, to show that a failure does not stop the callbacks after
    // it.
    auto b = source.Token().Register([&] { ++runs; });
    auto c = source.Token().Register([&] {
        ++runs;
        throw std::logic_error("c");
    });
    try {
        source.Cancel();
        FAIL() << "Cancel did not throw";
    } catch (const AggregateException& e) {
        // Two of the three callbacks threw, and both exceptions arrive together in one aggregate
        // once all three have run.
        EXPECT_EQ(e.InnerExceptions().size(), 2u);
    }
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancellationTokenSource, DisposeFollowsDotNetRules) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    bool ran = false;
    auto registration = token.Register([&] { ran = true; });
    // Disposing is not cancelling: it drops the callbacks without running them, and a token taken
    // earlier still reports that it is not cancelled. Repeating it is harmless, but cancelling,
    // arming a timer or asking for a token afterwards throws.
    source.Dispose();
    source.Dispose();
    EXPECT_EQ(source.RegistrationCount(), 0u) << "callbacks that can never run are dropped";
    EXPECT_THROW(source.Cancel(), ObjectDisposedException);
    EXPECT_THROW(source.CancelAfter(10), ObjectDisposedException);
    EXPECT_THROW((void)source.Token(), ObjectDisposedException);
    EXPECT_FALSE(source.IsCancellationRequested());
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_TRUE(token.CanBeCanceled());
    EXPECT_FALSE(ran);

    // A token outlives its source and keeps the state it had.
    CancellationToken outlived;
    {
        CancellationTokenSource shortLived;
        outlived = shortLived.Token();
        shortLived.Cancel();
    }
    EXPECT_TRUE(outlived.IsCancellationRequested());
}

TEST(CancellationTokenSource, LinkedSourceEndsWithAnyParent) {
    // Each pass cancels a different parent, so the link is proved for the first, middle and last
    // position.
    for (int cancelled = 0; cancelled < 3; ++cancelled) {
        CancellationTokenSource first;
        CancellationTokenSource second;
        CancellationTokenSource third;
        CancellationTokenSource* parents[] = {&first, &second, &third};
        CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(
            std::vector<CancellationToken>{first.Token(), second.Token(), third.Token()});
        EXPECT_FALSE(linked.IsCancellationRequested());
        parents[cancelled]->Cancel();
        EXPECT_TRUE(linked.IsCancellationRequested()) << cancelled;
        // Once cancelled it lets go of the parents that are still running.
        EXPECT_EQ(first.RegistrationCount() + second.RegistrationCount() + third.RegistrationCount(), 0u);
    }

    CancellationTokenSource done;
    done.Cancel();
    CancellationTokenSource running;
    // One parent is already cancelled, so the linked source starts out cancelled and must leave no
    // registration on the running parent, even though that one comes first in the list.
    CancellationTokenSource born =
        CancellationTokenSource::CreateLinkedTokenSource(running.Token(), done.Token());
    EXPECT_TRUE(born.IsCancellationRequested());
    EXPECT_EQ(running.RegistrationCount(), 0u);

    // A parent that can never be cancelled adds no link, so only the source's own Cancel ends it.
    CancellationTokenSource none =
        CancellationTokenSource::CreateLinkedTokenSource(CancellationToken::None());
    EXPECT_FALSE(none.IsCancellationRequested());
    none.Cancel();
    EXPECT_TRUE(none.IsCancellationRequested());
}

TEST(CancellationTokenSource, RenewedLinkedSourcesDoNotPileUpOnTheParent) {
    CancellationTokenSource session;
    std::optional<CancellationTokenSource> child;
    for (int run = 0; run < 100; ++run) {
        // Here each child is cancelled before it is replaced, so its registration on the session
        // goes at that moment. After 100 rounds only the last child, which is still running, is
        // registered.
        if (child)
            child->Cancel();
        child.emplace(CancellationTokenSource::CreateLinkedTokenSource(session.Token()));
    }
    EXPECT_EQ(session.RegistrationCount(), 1u);

    // This time nothing is cancelled: emplace destroys the previous child, and its destructor
    // alone has to detach it from the long-lived parent.
    for (int run = 0; run < 100; ++run)
        child.emplace(CancellationTokenSource::CreateLinkedTokenSource(session.Token()));
    EXPECT_EQ(session.RegistrationCount(), 1u) << "destroyed children detach";
    child->Dispose();
    EXPECT_EQ(session.RegistrationCount(), 0u) << "disposed children detach";

    CancellationTokenSource moved = CancellationTokenSource::CreateLinkedTokenSource(session.Token());
    // The parent link must follow the move, so that cancelling the session reaches the new object
    // and not the moved-from one.
    CancellationTokenSource target = std::move(moved);
    session.Cancel();
    EXPECT_TRUE(target.IsCancellationRequested());
}

TEST(CancellationTokenSource, CancelAfterCountsRealTimeEvenAtTimeScaleZero) {
    EngineRuntime runtime;
    // With game time frozen, the delays can only elapse if they are measured in unscaled time.
    // Delays are in milliseconds and each frame below lasts 0.1 seconds.
    Time::SetTimeScale(0.0f);
    CancellationTokenSource source;
    source.CancelAfter(500);
    CancellationTokenSource replaced;
    replaced.CancelAfter(200);
    // A new delay replaces the pending one, so the 200 ms deadline must no longer fire.
    replaced.CancelAfter(800);
    CancellationTokenSource stopped;
    stopped.CancelAfter(200);
    // Minus one calls off the pending delay; any number below that is rejected, as the last check
    // shows with -2.
    stopped.CancelAfter(-1);
    CancellationTokenSource constructed(300);

    runtime.RunFrames(2, 0.1);
    EXPECT_FALSE(source.IsCancellationRequested());
    EXPECT_FALSE(replaced.IsCancellationRequested());
    // 0.3 seconds in: the source built with a 300 ms delay is due.
    runtime.RunFrames(1, 0.1);
    EXPECT_TRUE(constructed.IsCancellationRequested());
    // 0.5 seconds in: the 500 ms source is due, while the replaced one still waits for 800 ms.
    runtime.RunFrames(2, 0.1);
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_FALSE(replaced.IsCancellationRequested());
    runtime.RunFrames(3, 0.1);
    EXPECT_TRUE(replaced.IsCancellationRequested());
    // 1.8 seconds in, well past the 200 ms that was called off.
    runtime.RunFrames(10, 0.1);
    EXPECT_FALSE(stopped.IsCancellationRequested());
    EXPECT_THROW(stopped.CancelAfter(-2), ArgumentOutOfRangeException);
}

TEST(CancellationTokenSource, DisposingTheSourceFromACallbackLetsTheOtherCallbacksRun) {
    std::optional<CancellationTokenSource> source(std::in_place);
    std::vector<std::string> ran;
    auto first = source->Token().Register([&] {
        ran.push_back("first");
        // Destroys the source while its own Cancel is still on the call stack. Cancel therefore
        // has to keep the callback list alive by itself, or the second callback would be lost or
        // read from freed memory.
        source.reset();
    });
    auto second = source->Token().Register([&] { ran.push_back("second"); });
    source->Cancel();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}
