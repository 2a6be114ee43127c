/*
 * Checks the waits that coroutines await on the player loop: which phase and frame they resume in,
 * which clock they count, and how they end when a token is cancelled or a predicate throws. Tests
 * start FrameAfter or NoteAfter with a wait, step the manual clock, then compare the frame number
 * or the log. Probes adds a system to each phase that writes to the same log, so the position of a
 * resumption among the phase names shows where it ran.
 */
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "tests/engine/tasks/TaskTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class Waits : public TaskTest {};

// Awaits `wait` and notes the frame it resumed in.
Task<int> FrameAfter(FrameWait wait) {
    co_await std::move(wait);
    co_return Time::frameCount();
}

Task<void> NoteAfter(FrameWait wait, std::shared_ptr<std::vector<std::string>> log, std::string name) {
    try {
        co_await std::move(wait);
        log->push_back(name + " resumed");
    } catch (const OperationCanceledException&) {
        log->push_back(name + " canceled");
        // The rethrow keeps the outer task canceled; swallowing the exception after logging would
        // make it end successfully.
        throw;
    }
}

// Phase systems that write their phase into the log, so a resumption shows where it ran.
std::vector<PlayerLoopSystemHandle> Probes(std::shared_ptr<std::vector<std::string>> log) {
    std::vector<PlayerLoopSystemHandle> probes;
    for (int phase = 0; phase < PlayerLoopTimingCount; ++phase) {
        const auto timing = static_cast<PlayerLoopTiming>(phase);
        probes.push_back(
            PlayerLoop::AddSystem(timing, 0, [log, timing] { log->push_back(ToString(timing)); }));
    }
    return probes;
}

} // namespace

TEST_F(Waits, ScaledDelayStandsStillAtTimeScaleZeroAndEndsAfterOneScaledSecond) {
    Time::SetTimeScale(0.0f);
    TaskHandle<int> handle = Start(FrameAfter(Delay(1000, DelayType::DeltaTime)));
    Frames(20);
    EXPECT_FALSE(handle.IsCompleted());
    Time::SetTimeScale(1.0f);
    // 20 frames at scale 0 add nothing to the delay; at scale 1 nine frames reach 0.9 s and the
    // tenth completes it, in frame 20 + 10 = 30.
    Frames(9);
    EXPECT_FALSE(handle.IsCompleted());
    Frames(1);
    ASSERT_TRUE(handle.IsCompletedSuccessfully());
    EXPECT_EQ(handle.Result(), 30);
}

TEST_F(Waits, DelayCountsItsOwnTimeBase) {
    struct Case {
        DelayType type;
        float timeScale;
        int expectedFrame; // frames of 0.1 s; 0 = not within 40 frames
    };
    const Case cases[] = {
        {DelayType::DeltaTime, 1.0f, 10},         {DelayType::DeltaTime, 0.5f, 20},
        {DelayType::DeltaTime, 0.0f, 0},          {DelayType::UnscaledDeltaTime, 1.0f, 10},
        {DelayType::UnscaledDeltaTime, 0.5f, 10}, {DelayType::UnscaledDeltaTime, 0.0f, 10},
        {DelayType::Realtime, 0.0f, 10},          {DelayType::Realtime, 2.0f, 10},
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        // All cases share one runtime, so the frame count keeps rising and each result is measured
        // from its own start. At scale 0.5 a frame adds 0.05 s, hence 20 frames for 1 s.
        const int start = Time::frameCount();
        TaskHandle<int> handle = Start(FrameAfter(Delay(1000, c.type)));
        for (int i = 0; i < 40 && !handle.IsCompleted(); ++i)
            Frames(1);
        const int ended = handle.IsCompleted() ? handle.Result() - start : 0;
        EXPECT_EQ(ended, c.expectedFrame) << "type " << static_cast<int>(c.type) << " scale " << c.timeScale;
    }
}

TEST_F(Waits, RealtimeDelayFollowsTheClockNotTheCappedFrameTime) {
    // One frame of 2 s counts as at most maximumDeltaTime of frame time, but the clock moved 2 s.
    TaskHandle<int> realtime = Start(FrameAfter(Delay(1500, DelayType::Realtime)));
    TaskHandle<int> unscaled = Start(FrameAfter(Delay(1500, DelayType::UnscaledDeltaTime)));
    runtime->RunFrames(1, 2.0);
    EXPECT_TRUE(realtime.IsCompleted());
    EXPECT_FALSE(unscaled.IsCompleted());
}

TEST_F(Waits, ResumeInTheRequestedPhase) {
    for (int phase = 0; phase < PlayerLoopTimingCount; ++phase) {
        const auto timing = static_cast<PlayerLoopTiming>(phase);
        auto log = std::make_shared<std::vector<std::string>>();
        std::vector<PlayerLoopSystemHandle> probes = Probes(log);
        TaskHandle<void> handle = Start(NoteAfter(Yield(timing), log, "wait"));
        Frames(1);
        ASSERT_TRUE(handle.IsCompletedSuccessfully()) << ToString(timing);
        // Continuations run at the start of their phase: after the previous phase's systems, before
        // this phase's.
        std::vector<std::string> expected;
        // For phase FixedUpdate the wait is noted once, before the first of the five step entries;
        // for Update it falls between PreUpdate and Update.
        for (int p = 0; p < PlayerLoopTimingCount; ++p) {
            if (p == phase)
                expected.push_back("wait resumed");
            expected.push_back(ToString(static_cast<PlayerLoopTiming>(p)));
            if (p == static_cast<int>(PlayerLoopTiming::FixedUpdate))
                for (int step = 1; step < 5; ++step) // five fixed steps of 0.02 s in a 0.1 s frame
                    expected.push_back("FixedUpdate");
        }
        EXPECT_EQ(*log, expected) << ToString(timing);
    }
}

TEST_F(Waits, FixedUpdateWaitsResumeInsideAFixedStep) {
    auto inFixedStep = std::make_shared<bool>(false);
    // The predicate records what it sees when the loop polls it and then returns true, so one
    // frame is enough.
    TaskHandle<int> handle = Start(FrameAfter(WaitUntil(
        [inFixedStep] {
            *inFixedStep = Time::inFixedTimeStep();
            return true;
        },
        PlayerLoopTiming::FixedUpdate)));
    Frames(1);
    EXPECT_TRUE(handle.IsCompletedSuccessfully());
    EXPECT_TRUE(*inFixedStep);

    // A scaled delay in FixedUpdate counts fixedDeltaTime per step: 100 ms is five steps.
    const double startFixedTime = Time::fixedTime();
    TaskHandle<int> delay =
        Start(FrameAfter(Delay(100, DelayType::DeltaTime, PlayerLoopTiming::FixedUpdate)));
    // 0.06 s holds three steps of 0.02 s, or 60 of the 100 ms, and the 0.04 s frame supplies the
    // other two.
    runtime->RunFrames(1, 0.06);
    EXPECT_FALSE(delay.IsCompleted());
    runtime->RunFrames(1, 0.04);
    EXPECT_TRUE(delay.IsCompleted());
    EXPECT_NEAR(Time::fixedTime() - startFixedTime, 0.1, 1e-6);
}

TEST_F(Waits, YieldTakesTheNextRunOfItsPhaseAndNextFrameALaterFrame) {
    struct Case {
        PlayerLoopTiming startedIn; // the phase whose system starts the wait
        bool nextFrame;
        int framesLater; // frame it resumes in (Update), relative to the starting frame
    };
    // Update's waits are polled before its systems: a Yield started in a PreUpdate system still
    // meets this frame's Update poll (0), while one started in an Update system has missed it (1).
    // NextFrame takes a later frame in both cases.
    const Case cases[] = {
        {PlayerLoopTiming::PreUpdate, false, 0},
        {PlayerLoopTiming::PreUpdate, true, 1},
        {PlayerLoopTiming::Update, false, 1},
        {PlayerLoopTiming::Update, true, 1},
    };
    for (const Case& c : cases) {
        TaskHandle<int> handle;
        int startFrame = 0;
        // The system runs each frame, so the guard keeps it from starting a second wait over the
        // first. The locals captured by reference are declared before starter and so outlive it.
        PlayerLoopSystemHandle starter = PlayerLoop::AddSystem(c.startedIn, 0, [&] {
            if (handle.IsValid())
                return;
            startFrame = Time::frameCount();
            handle = Start(FrameAfter(c.nextFrame ? NextFrame() : Yield()));
        });
        Frames(3);
        ASSERT_TRUE(handle.IsCompletedSuccessfully());
        EXPECT_EQ(handle.Result() - startFrame, c.framesLater)
            << ToString(c.startedIn) << (c.nextFrame ? " NextFrame" : " Yield");
    }
}

TEST_F(Waits, CancelledWaitsEndAtTheirNextPollInTheOrderTheyBegan) {
    auto log = std::make_shared<std::vector<std::string>>();
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    std::vector<TaskHandle<void>> handles;
    handles.push_back(Start(NoteAfter(
        Delay(100000, DelayType::Realtime, PlayerLoopTiming::PreLateUpdate, token), log, "late delay")));
    handles.push_back(Start(NoteAfter(Delay(100000, token), log, "delay")));
    handles.push_back(Start(NoteAfter(WaitUntil([] { return false; }, token), log, "until")));
    handles.push_back(Start(NoteAfter(WaitWhile([] { return true; }, token), log, "while")));
    std::vector<PlayerLoopSystemHandle> probes = Probes(log);
    // This frame gets the first four waits polled once before the cancellation; the next-frame
    // wait starts after it, as it would otherwise have resumed here.
    Frames(1);
    handles.push_back(Start(NoteAfter(NextFrame(PlayerLoopTiming::Update, token), log, "next frame")));
    log->clear();

    source.Cancel();
    EXPECT_TRUE(log->empty()) << "a wait ended inside Cancel()";
    for (const TaskHandle<void>& handle : handles)
        EXPECT_FALSE(handle.IsCompleted());

    Frames(1);
    // Order of beginning counts only within a phase: the late delay began first but is polled in
    // PreLateUpdate, after the four Update waits. The next-frame wait was due in this frame and
    // still ends canceled.
    const std::vector<std::string> expected = {
        "Initialization", "EarlyUpdate",         "FixedUpdate",    "FixedUpdate",
        "FixedUpdate",    "FixedUpdate",         "FixedUpdate",    "PreUpdate",
        "delay canceled", "until canceled",      "while canceled", "next frame canceled",
        "Update",         "late delay canceled", "PreLateUpdate",  "PostLateUpdate"};
    EXPECT_EQ(*log, expected);
    for (const TaskHandle<void>& handle : handles)
        EXPECT_TRUE(handle.IsCanceled());
}

TEST_F(Waits, AWaitOnAnAlreadyCancelledTokenEndsAtOnce) {
    const CancellationToken canceled(true);
    // The zero delay and the satisfied predicates are included because those waits would otherwise
    // end successfully at their first poll; the cancelled token takes precedence.
    std::vector<std::function<FrameWait()>> waits = {
        [&] { return Yield(canceled); },
        [&] { return NextFrame(canceled); },
        [&] { return Delay(0, canceled); },
        [&] { return Delay(1000, DelayType::Realtime, canceled); },
        [&] { return WaitUntil([] { return true; }, canceled); },
        [&] { return WaitWhile([] { return false; }, canceled); },
    };
    for (std::size_t i = 0; i < waits.size(); ++i) {
        TaskHandle<int> handle = Start(FrameAfter(waits[i]()));
        EXPECT_TRUE(handle.IsCanceled()) << "wait " << i;
        // A count of 0 shows that the wait was not left queued in Update, the phase these waits
        // use by default.
        EXPECT_EQ(PlayerLoop::ContinuationCount(PlayerLoopTiming::Update), 0u) << "wait " << i;
    }
}

TEST_F(Waits, WaitUntilAndWaitWhileCheckTheirPredicateAtEachPoll) {
    auto polls = std::make_shared<int>(0);
    // The counter reaches 3 at the third poll, one per frame, so this wait ends in frame 3; the
    // other sees open turn false only afterwards and ends in frame 4.
    TaskHandle<int> until = Start(FrameAfter(WaitUntil([polls] { return ++*polls >= 3; })));
    auto open = std::make_shared<bool>(true);
    TaskHandle<int> whileOpen = Start(FrameAfter(WaitWhile([open] { return *open; })));
    EXPECT_EQ(*polls, 0) << "checked before the first poll";
    Frames(2);
    EXPECT_FALSE(until.IsCompleted());
    Frames(1);
    ASSERT_TRUE(until.IsCompletedSuccessfully());
    EXPECT_EQ(until.Result(), 3);
    EXPECT_FALSE(whileOpen.IsCompleted());
    *open = false;
    Frames(1);
    ASSERT_TRUE(whileOpen.IsCompletedSuccessfully());
    EXPECT_EQ(whileOpen.Result(), 4);
}

TEST_F(Waits, PredicateFailureEndsTheWaitWithIt) {
    // The explicit bool return type is needed, since a lambda that only throws would deduce void.
    TaskHandle<int> handle = Start(FrameAfter(WaitUntil([]() -> bool { throw std::logic_error("broken"); })));
    Frames(1);
    ASSERT_TRUE(handle.IsFaulted());
    EXPECT_THROW(handle.Result(), std::logic_error);
}

TEST_F(Waits, BadArgumentsAreRejectedWhenTheWaitIsMade) {
    // These factories throw from the plain call, so no coroutine or loop entry is involved.
    EXPECT_THROW(Delay(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(WaitUntil(nullptr), ArgumentNullException);
    EXPECT_THROW(WaitWhile(std::function<bool()>()), ArgumentNullException);
}

TEST_F(Waits, AZeroDelayResumesAtTheNextPoll) {
    TaskHandle<int> handle = Start(FrameAfter(Delay(0)));
    // Even with nothing to wait for, the coroutine suspends first and resumes in frame 1.
    EXPECT_FALSE(handle.IsCompleted());
    Frames(1);
    ASSERT_TRUE(handle.IsCompletedSuccessfully());
    EXPECT_EQ(handle.Result(), 1);
}

TEST_F(Waits, AWaitIsAValueThatBecomesATask) {
    // A wait does nothing until awaited; converted to tasks it joins the combinators.
    FrameWait unused = Delay(100);
    EXPECT_EQ(PlayerLoop::ContinuationCount(PlayerLoopTiming::Update), 0u);
    std::vector<Task<void>> tasks;
    // 200 ms is over in frame 2 and 500 ms in frame 5, so WhenAll stays open through four frames
    // and ends with the longer one.
    tasks.push_back(Delay(200));
    tasks.push_back(Delay(500, DelayType::Realtime));
    TaskHandle<void> both = Start(WhenAll(std::move(tasks)));
    Frames(4);
    EXPECT_FALSE(both.IsCompleted());
    Frames(1);
    EXPECT_TRUE(both.IsCompletedSuccessfully());
}
