/*
 * Runs the two progress reporters frame by frame against a recording sink and checks how many
 * fractions arrive and when the loop ends. A test creates the runtime first, calls Report(), keeps
 * the returned Reporter in a local, and then advances time only through RunFrames, so the number
 * of recorded values can be worked out exactly. The cases cover an operation that finishes, a
 * reporter disposed midway, and reporters with nothing to read or nowhere to report.
 */
#include "Scripts/Loading/Progress/AsyncOperationHandleProgressReporter.h"
#include "Scripts/Loading/Progress/AsyncOperationProgressReporter.h"
#include "tests/Scripts/Loading/RecordingProgress.h"

#include "engine/content/ContentOperation.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/EngineRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Game::Loading::Progress::AsyncOperationHandleProgressReporter;
using Game::Loading::Progress::AsyncOperationProgressReporter;
using Game::Loading::Progress::ProgressReporter;
using LoadingTests::RecordingProgress;

namespace {

TEST(ProgressReporter, SetsTheFractionOncePerFrameAndNotTheFinalOneOfAFinishedOperation) {
    Engine::EngineRuntime runtime;
    auto sink = std::make_shared<RecordingProgress>();
    auto operation = std::make_shared<Engine::AsyncOperation>();
    auto reporter = std::make_shared<AsyncOperationProgressReporter>(operation, sink);
    ProgressReporter::Reporter running = reporter->Report();
    EXPECT_EQ(sink->progress, std::vector<float>{0.0f}) << "the first report is made at once";
    // Report() itself recorded one value and three frames add one each: 1 + 3 = 4.
    runtime.RunFrames(3, 0.1);
    EXPECT_EQ(sink->progress.size(), 4u) << "one report per frame";
    // Completed between frames, so the next frame already finds the operation done. The vector
    // must stay at four zeros even though progress() now reads 1.
    operation->Complete();
    runtime.RunFrames(3, 0.1);
    EXPECT_EQ(sink->progress, std::vector<float>(4, 0.0f)) << "the finished operation's 1 is never reported";
    EXPECT_EQ(operation->progress(), 1.0f);
}

TEST(ProgressReporter, DisposingTheReporterStopsItsLoop) {
    Engine::EngineRuntime runtime;
    auto sink = std::make_shared<RecordingProgress>();
    auto operation = std::make_shared<Engine::Content::ContentOperation>("Fake");
    auto reporter = std::make_shared<AsyncOperationHandleProgressReporter>(
        Engine::Content::ContentHandle(operation), sink);
    ProgressReporter::Reporter running = reporter->Report();
    ASSERT_TRUE(running.IsRunning());
    runtime.RunFrames(2, 0.1);
    // The move hands the loop to `moved`, so the source must stop claiming to run and disposal
    // goes through the new owner.
    ProgressReporter::Reporter moved = std::move(running);
    EXPECT_FALSE(running.IsRunning());
    moved.Dispose();
    // Disposing twice must have no further effect.
    moved.Dispose();
    // One immediate report plus two frames gives 3, and the three frames after disposal must leave
    // that count alone.
    const std::size_t reported = sink->progress.size();
    runtime.RunFrames(3, 0.1);
    EXPECT_EQ(sink->progress.size(), reported);
    EXPECT_EQ(reported, 3u);
}

TEST(ProgressReporter, AnInvalidHandleOrAMissingSinkReportsNothing) {
    Engine::EngineRuntime runtime;
    auto sink = std::make_shared<RecordingProgress>();
    auto released = std::make_shared<Engine::Content::ContentOperation>("Fake");
    Engine::Content::ContentHandle handle(released);
    // The handle is made before the release, so the reporter receives one that has since become
    // invalid.
    released->Release();
    auto invalid = std::make_shared<AsyncOperationHandleProgressReporter>(handle, sink);
    ProgressReporter::Reporter first = invalid->Report();
    // The recording sink cannot observe this reporter, which has none, so IsRunning() is what gets
    // checked.
    auto unsunk =
        std::make_shared<AsyncOperationProgressReporter>(std::make_shared<Engine::AsyncOperation>(), nullptr);
    ProgressReporter::Reporter second = unsunk->Report();
    EXPECT_FALSE(second.IsRunning());
    runtime.RunFrames(2, 0.1);
    EXPECT_TRUE(sink->progress.empty());
}

} // namespace
