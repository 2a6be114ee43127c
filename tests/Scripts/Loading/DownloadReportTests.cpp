/*
 * Follows background downloads from a loopback server, or from hand-driven operations, to the
 * progress lines the loading controller logs. Report queues a handle while a screen is held,
 * frames drive the loop that writes the lines, and the tests read the captured log and the queue
 * length. A pair leaves the queue when its download ends, its handle is let go or the screen is
 * hidden. Exceptions that no one awaited are gathered by the base fixture and must stay absent.
 */
#include "tests/Scripts/Loading/LoadingScreenScenario.h"

#include "tests/engine/web/support/LoopbackServer.h"
#include "tests/support/RunFramesUntil.h"

#include "engine/content/ContentOperation.h"
#include "engine/content/ContentOptions.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/rendering/RegisterRenderingTypes.h"
#include "engine/web/WebTransfers.h"

#include <optional>
#include <regex>

namespace {

using Engine::Content::ContentHandle;
using Engine::Content::ContentOperation;
using Game::Loading::LoadingProgressDisposableGuard;

// The pattern in Counts spells out this same text, so the two have to change together.
constexpr const char* Line = "Background downloading: ";

// The game's remote content served from a loopback server; downloads land in the run's own cache.
class DownloadReportTest : public LoadingTests::LoadingScreenScenario {
protected:
    // The base fixture comes first because it installs the log capture and the main database. The
    // server has to exist before the content options can take its address.
    void SetUp() override {
        LoadingScreenScenario::SetUp();
        Engine::RegisterRenderingTypes();
        server.emplace(std::string(KELMORA_SOURCE_DIR) + "/assets/Content/Remote");
        Engine::Content::ContentOptions options =
            Engine::Content::ContentOptions::Defaults(std::string(KELMORA_SOURCE_DIR) + "/assets");
        options.remoteBaseUrl = server->BaseUrl();
        Engine::Content::ContentSystem::Configure(options);
    }

    // One frame of no game time after waiting (briefly) for the server.
    void Frame() {
        // The wait gives the network real time, while the frame itself advances the game clock by
        // nothing. Progress seen here therefore comes from arriving data and not from timed
        // animation.
        Engine::Web::WebTransfers::WaitForActivity(20);
        runtime.RunFrames(1, 0.0);
    }

    // Optional because the server is started in SetUp and not with the fixture. As a member of the
    // derived class it is destroyed before the base fixture's runtime.
    std::optional<TestSupport::LoopbackServer> server;
};

// Reads the two numbers of a progress line, so "Background downloading: 10/250" gives {10, 250}.
// The whole line has to match; anything else gives {-1, -1}, which fails the caller's check that
// the first count is 0. The pattern admits a minus sign, so a negative count is parsed and then
// caught by the range checks.
std::pair<long, long> Counts(const std::string& line) {
    static const std::regex pattern("Background downloading: (-?[0-9]+)/(-?[0-9]+)");
    std::smatch match;
    if (!std::regex_match(line, match, pattern))
        return {-1, -1};
    return {std::stol(match[1]), std::stol(match[2])};
}

TEST_F(DownloadReportTest, AReportWithoutAHeldScreenIsIgnored) {
    auto handle = Engine::Content::ContentSystem::LoadAssetAsync<Engine::Object>("Meshes/Cat");
    controller->Report(handle, {});
    EXPECT_EQ(controller->QueuedDownloads(), 0u);
    // The load is run to its end before the log is read, so a line written late in the download
    // would be found as well.
    ASSERT_TRUE(TestSupport::RunFramesUntil(runtime, [&] { return handle.IsDone(); }));
    EXPECT_TRUE(InfoLines(Line).empty());
}

TEST_F(DownloadReportTest, AHeldScreenWritesOneLinePerFrameCountedFromWhenTheSizeWasKnown) {
    server->SendInSteps(100);
    LoadingProgressDisposableGuard guard = controller->ShowLoadingScreen();
    auto handle = Engine::Content::ContentSystem::LoadAssetAsync<Engine::Object>("Meshes/Cat");
    controller->Report(handle, {});
    controller->Report(handle, {});
    EXPECT_EQ(controller->QueuedDownloads(), 1u) << "a second report of the same handle queues nothing";

    std::vector<std::size_t> linesPerFrame;
    // The cap keeps a stalled download from hanging the test; the assertion after the loop then
    // reports it.
    for (int frame = 0; frame < 2000 && !handle.IsDone(); ++frame) {
        const std::size_t before = InfoLines(Line).size();
        // A step is released on frames 2, 5, 8 and so on, which leaves two frames between releases
        // in which the count may stand still.
        if (frame % 3 == 2)
            server->ReleaseStep();
        Frame();
        // The difference in log length is what this one frame wrote. It is stored and checked
        // after the loop, so a failure can name its frame.
        linesPerFrame.push_back(InfoLines(Line).size() - before);
    }
    ASSERT_TRUE(handle.IsDone());
    for (std::size_t i = 0; i < linesPerFrame.size(); ++i)
        EXPECT_LE(linesPerFrame[i], 1u) << "frame " << i;
    const std::vector<std::string> lines = InfoLines(Line);
    // With fewer lines the checks below on order and on a constant total would show little.
    ASSERT_GE(lines.size(), 3u);
    const auto first = Counts(lines.front());
    EXPECT_EQ(first.first, 0) << lines.front() << ": counted from the moment the size was known";
    EXPECT_GT(first.second, 0);
    long previous = 0;
    // The total must stay the one in the first line, and the count may pause but not fall or
    // exceed that total.
    for (const std::string& line : lines) {
        const auto counts = Counts(line);
        EXPECT_EQ(counts.second, first.second) << line;
        EXPECT_GE(counts.first, previous) << line;
        EXPECT_LE(counts.first, counts.second) << line;
        previous = counts.first;
    }
    EXPECT_GT(previous, 0) << "the bytes that arrived show";
    const std::size_t written = lines.size();
    Frame();
    Frame();
    EXPECT_EQ(InfoLines(Line).size(), written) << "nothing after the download ended";
    EXPECT_EQ(controller->QueuedDownloads(), 0u);
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(DownloadReportTest, HidingTheScreenStopsTheReportsAndEmptiesTheQueue) {
    server->SendInSteps(100);
    LoadingProgressDisposableGuard guard = controller->ShowLoadingScreen();
    auto handle = Engine::Content::ContentSystem::LoadAssetAsync<Engine::Object>("Meshes/Cat");
    controller->Report(handle, {});
    // No step is released here, so the download is still under way when its first line appears and
    // the screen can be hidden in the middle of it.
    for (int frame = 0; frame < 200 && InfoLines(Line).empty(); ++frame)
        Frame();
    ASSERT_FALSE(InfoLines(Line).empty());
    guard.Dispose();
    EXPECT_EQ(controller->QueuedDownloads(), 0u);
    const std::size_t written = InfoLines(Line).size();
    // The server goes on sending after the screen is hidden. A report loop that had survived would
    // get new progress to write during the five frames below.
    server->ReleaseHeld();
    server->SendInSteps(0);
    for (int frame = 0; frame < 5; ++frame) {
        server->ReleaseStep();
        Frame();
    }
    EXPECT_EQ(InfoLines(Line).size(), written);
    EXPECT_TRUE(unobserved.empty());
}

// A download whose size never becomes known ends, or its handle is let go, while the loop waits for the
// size: the pair is dropped at once and the screen stays up without a loop spinning behind it.
TEST_F(DownloadReportTest, TheWaitForTheSizeEndsWhenTheHandleIsDoneOrInvalid) {
    LoadingProgressDisposableGuard guard = controller->ShowLoadingScreen();
    // Operations driven by hand replace the server, so the test decides exactly when each one
    // finishes or is released, and no size is ever given to them.
    auto finishing = std::make_shared<ContentOperation>("Fake");
    auto released = std::make_shared<ContentOperation>("Fake");
    controller->Report(ContentHandle(finishing), {});
    Frames(3);
    EXPECT_EQ(controller->QueuedDownloads(), 1u) << "waiting for the size";
    finishing->Succeed();
    Frames(1);
    EXPECT_EQ(controller->QueuedDownloads(), 0u) << "dropped once the handle was done";

    controller->Report(ContentHandle(released), {});
    Frames(2);
    // Here the operation is released without having succeeded, so the loop has to notice an
    // invalid handle and not just a finished one.
    released->Release();
    Frames(1);
    EXPECT_EQ(controller->QueuedDownloads(), 0u) << "dropped once the handle was let go";
    EXPECT_TRUE(unobserved.empty()) << "no status read from a released handle";
    EXPECT_TRUE(InfoLines(Line).empty());
    EXPECT_TRUE(CanvasEnabled());
}

// Three reports are refused for different reasons: a finished operation, a default handle with no
// operation behind it, and a live operation whose token is already cancelled. A screen is held
// throughout, so its absence cannot be the cause.
TEST_F(DownloadReportTest, ReportsOfFinishedHandlesOrCancelledTokensAreIgnored) {
    LoadingProgressDisposableGuard guard = controller->ShowLoadingScreen();
    auto done = std::make_shared<ContentOperation>("Fake");
    done->Succeed();
    controller->Report(ContentHandle(done), {});
    controller->Report(ContentHandle(), {});
    Engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    controller->Report(ContentHandle(std::make_shared<ContentOperation>("Fake")), cancelled.Token());
    EXPECT_EQ(controller->QueuedDownloads(), 0u);
}

} // namespace
