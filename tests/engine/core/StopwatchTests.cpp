/*
 * Advances engine time by hand through RunFrames and checks that the stopwatch follows those
 * frames, so the results are exact and need no sleeping.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/Stopwatch.h"

#include <gtest/gtest.h>

using Engine::Stopwatch;

TEST(Stopwatch, ManualFramesOfATenthAddUpToExactMilliseconds) {
    Engine::EngineRuntime runtime;
    Stopwatch watch = Stopwatch::StartNew();
    // 0.1 has no exact binary form, so plainly summed and truncated seconds could fall a
    // millisecond short.
    runtime.RunFrames(3, 0.1);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 300);
    runtime.RunFrames(97, 0.1);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 10000);
    EXPECT_EQ(watch.ElapsedTicks(), 10000 * Stopwatch::TicksPerMillisecond);
}

TEST(Stopwatch, StopKeepsTheTimeStartGoesOnRestartBeginsAgain) {
    Engine::EngineRuntime runtime;
    Stopwatch watch;
    EXPECT_FALSE(watch.IsRunning());
    runtime.RunFrames(1, 0.25);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
    watch.Start();
    runtime.RunFrames(1, 0.25);
    watch.Stop();
    // A full second passes while stopped and must not count: 250 ms stay.
    runtime.RunFrames(4, 0.25);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 250);
    watch.Start();
    runtime.RunFrames(1, 0.25);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 500);
    watch.Restart();
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
    // 1.5 ms reads as 1, since whole milliseconds are cut off, not rounded.
    runtime.RunFrames(1, 0.0015);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1);
    watch.Reset();
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(watch.ElapsedTicks(), 0);
}
