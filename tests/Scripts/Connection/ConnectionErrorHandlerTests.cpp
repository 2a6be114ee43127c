/*
 * Tests what happens when the connection fails: the handler logs, commits analytics, reports the
 * failure and asks for a modal window, and a reload follows once the player chooses it. A lock
 * holds a call back until release, and the end of the session stops it. The fakes write into one
 * shared journal, so a single comparison checks both what was done and in which order. Calls are
 * started without being awaited, and the tests move them on by running frames.
 */
#include "Scripts/Connection/ConnectionErrorHandler.h"
#include "Scripts/Connection/ConnectionErrorWindow.h"
#include "tests/Scripts/Connection/ConnectionFakes.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include <gtest/gtest.h>

namespace ConnectionTests {
namespace {

using Game::Connection::ConnectionErrorHandler;
using Game::Connection::ConnectionErrorWindow;
using Kelmora::UI::WindowsSystem::WindowManager;

// The journal is compared as whole strings, so this text and the next must match the handler's
// messages character for character.
const std::string ShutdownLine = "log: Отключение геймплея по причине отсутствия интернета";
const std::string UnreachableLine = "exception: Kelmora.PingService.InternetUnreachableException: Ошибка соединения с интернетом";

// The handler over a window manager that queues requests without serving them, so a test reads the
// queued modal requests; everything else it does lands in one journal.
class ConnectionErrorHandlerTest : public ::testing::Test {
protected:
    ConnectionErrorHandlerTest() {
        Engine::SceneManager::CreateScene("Connection");
        windows = Engine::GameObject::Create("Windows")->AddComponent<WindowManager>();
        handler = std::make_shared<ConnectionErrorHandler>(std::make_shared<JournalLogger>(journal),
                                                           std::make_shared<JournalReloader>(journal), windows,
                                                           std::make_shared<JournalAnalytics>(journal), session.Token());
    }
    // The time scale is shared by the whole process and one test sets it to 0, so it is put back
    // here even if that test fails.
    ~ConnectionErrorHandlerTest() override { Engine::Time::SetTimeScale(1.0f); }

    std::size_t ModalRequests() const { return windows->ModalRequests().size(); }
    // The cast is unchecked and holds as long as the queued requests are for
    // ConnectionErrorWindow. The result refers to the request's own data, so it must not be used
    // after that data is gone.
    const ConnectionErrorWindow::Data& ModalData(std::size_t at) const {
        return static_cast<const ConnectionErrorWindow::Data&>(*windows->ModalRequests().at(at).Request.Data());
    }
    void Frames(int count) { runtime.RunFrames(count, 0.1); }

    Engine::EngineRuntime runtime;
    // Declared before the log scope, which is built from it.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    JournalLogScope logScope{journal};
    Engine::CancellationTokenSource session;
    WindowManager* windows = nullptr;
    std::shared_ptr<ConnectionErrorHandler> handler;
};

TEST_F(ConnectionErrorHandlerTest, UnlockedItLogsCommitsWritesTheFailureAndQueuesOneModalWindowInThatOrder) {
    // No frame is run after this: without a lock the call gets as far as queuing the window before
    // it returns.
    handler->HandleError().Forget();

    EXPECT_EQ(*journal, (Journal{ShutdownLine, "commit", UnreachableLine}));
    ASSERT_EQ(ModalRequests(), 1u);
    EXPECT_EQ(windows->ModalRequests()[0].Request.Type(), Kelmora::UI::WindowsSystem::WindowType::Of<ConnectionErrorWindow>());
    EXPECT_EQ(windows->ModalRequests()[0].Priority, 0);
    EXPECT_TRUE(windows->MainRequests().empty());
}

TEST_F(ConnectionErrorHandlerTest, LockedNothingHappensUntilTheFirstFrameUpdateAfterTheRelease) {
    handler->Lock();
    handler->HandleError().Forget();
    // Several frames pass under the lock, to show that the call really waits and does not merely
    // skip one frame.
    Frames(3);
    EXPECT_TRUE(journal->empty());
    EXPECT_EQ(ModalRequests(), 0u);

    handler->Unlock();
    EXPECT_TRUE(journal->empty()) << "the wait looks again at the next frame update, not at the release";
    Frames(1);
    EXPECT_EQ(*journal, (Journal{ShutdownLine, "commit", UnreachableLine}));
    EXPECT_EQ(ModalRequests(), 1u);
}

// Each case ends the session at a different moment relative to the lock, and in none of them may
// the call log, commit or open a window.
TEST_F(ConnectionErrorHandlerTest, TheSessionEndingEndsTheCallQuietlyWhateverTheLock) {
    const struct {
        const char* name;
        bool endBeforeTheCall;
        bool unlockInTheSameFrame;
    } cases[] = {
        {"ended while locked", false, false},
        // The start-up run releases the lock in the frame in which the teardown ends the session.
        {"ended and unlocked in one frame", false, true},
        {"ended before the call, locked", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own token and handler, because a cancelled source cannot be used
        // again. The journal and the window queue are shared, so anything that leaked from one
        // case would fail the check.
        Engine::CancellationTokenSource token;
        ConnectionErrorHandler quiet(std::make_shared<JournalLogger>(journal), std::make_shared<JournalReloader>(journal),
                                     windows, std::make_shared<JournalAnalytics>(journal), token.Token());
        quiet.Lock();
        if (c.endBeforeTheCall)
            token.Cancel();
        quiet.HandleError().Forget();
        Frames(2);
        token.Cancel();
        // No frame runs between the cancel and this release, so the waiting call sees both at its
        // next update and the ended session has to win.
        if (c.unlockInTheSameFrame)
            quiet.Unlock();
        Frames(3);
        // A call still waiting on the lock would be set free here, and the two frames after it
        // would bring its entries into the journal.
        quiet.Unlock();
        Frames(2);
        EXPECT_TRUE(journal->empty());
        EXPECT_EQ(ModalRequests(), 0u);
    }
}

// Without a lock there is no wait in which to notice the cancelled token, so it has to be checked
// on the direct path as well.
TEST_F(ConnectionErrorHandlerTest, AnEndedSessionStopsAnUnlockedCallToo) {
    session.Cancel();
    handler->HandleError().Forget();
    Frames(1);
    EXPECT_TRUE(journal->empty());
    EXPECT_EQ(ModalRequests(), 0u);
}

// Calls are not merged: each failure queues its own window, and the data of the two must differ so
// that answering one does not answer the other.
TEST_F(ConnectionErrorHandlerTest, TwoFailuresInOneFrameQueueTwoWindowsWithSourcesOfTheirOwn) {
    handler->HandleError().Forget();
    handler->HandleError().Forget();
    ASSERT_EQ(ModalRequests(), 2u);
    EXPECT_FALSE(ModalData(0) == ModalData(1));
}

TEST_F(ConnectionErrorHandlerTest, ChoosingReloadReloadsOnceAndPutsGameTimeBack) {
    handler->HandleError().Forget();
    ASSERT_EQ(ModalRequests(), 1u);
    const ConnectionErrorWindow::Data& data = ModalData(0);
    // Stands for a game that is paused when the player chooses; the reload must work at scale 0
    // and set the scale back to 1.
    Engine::Time::SetTimeScale(0.0f);
    // Drops the entries of the failure itself, so that the journal can be compared with the reload
    // alone.
    journal->clear();

    data.SetResult();
    // A second choice on the same window must have no effect, so the journal holds one reload and
    // not two.
    data.SetResult();
    Frames(2);
    EXPECT_EQ(*journal, Journal{"reload"});
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(ConnectionErrorHandlerTest, ACallOutlivesTheHandlerItCameFrom) {
    handler->Lock();
    handler->HandleError().Forget();
    handler->Unlock();
    // The lock is already released, but no frame has run, so the call is still waiting when the
    // test gives up its pointer. It must keep what it needs alive by itself and finish in the next
    // frame.
    handler.reset();
    Frames(1);
    EXPECT_EQ(*journal, (Journal{ShutdownLine, "commit", UnreachableLine}));
    EXPECT_EQ(ModalRequests(), 1u);
}

} // namespace
} // namespace ConnectionTests
